/*
 * Starts a location's ambient clip on an idle source while the other sources fade out. The player
 * controller's LocationChanged event drives it. Sources are kept in one list and reused once they
 * stop playing, so the list grows only when changes come faster than the fades finish.
 */
#include "world/EnvironmentSoundController.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "truck/PlayerInstanceController.h"
#include "world/GameLocation.h"

namespace game {

void EnvironmentSoundController::Initialize(PlayerInstanceController& playerInstanceController) {
    _playerInstanceController = &playerInstanceController;
    // The controller raises the change for whichever truck instance is current, so one
    // subscription survives the truck being rebuilt.
    _locationConnection = playerInstanceController.LocationChanged.Connect([this](GameLocation& l) { OnLocationChanged(l); });
}

engine::AudioSource& EnvironmentSoundController::FreeSource() {
    // A source that is still fading out counts as playing, so a second change within 1.5 seconds
    // gets another source.
    for (auto* s : _audioSources)
        if (!s->IsPlaying()) return *s;
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.SetLoop(true);
    source.SetPlayOnAwake(false);
    source.SetOutputAudioMixerGroup(engine::AudioSystem::Of(GetWorld()).Mixer().FindGroup("Effects"));
    _audioSources.push_back(&source);
    return source;
}

void EnvironmentSoundController::OnLocationChanged(GameLocation& location) {
    // Picked before the loop because FreeSource may append to the list being iterated.
    engine::AudioSource& chosen = FreeSource();
    auto& tweens = engine::TweenManager::Of(GetWorld());
    for (auto* s : _audioSources) {
        tweens.Kill(s);
        engine::DOFade(*s, 0.0f, SourceFadeDuration).OnComplete([s] { s->Stop(); });
    }
    // If that fade survived, its completion would stop the new clip after 1.5 seconds.
    tweens.Kill(&chosen);  // cancels the fade-out just given to it
    chosen.SetVolume(0.0f);
    const std::string& clipName = location.EnvironmentSoundEffect();
    chosen.SetClip(clipName.empty() ? nullptr : engine::AudioSystem::Of(GetWorld()).Clip(clipName));
    chosen.Play();
    engine::DOFade(chosen, location.EnvironmentSoundEffectMaxVolume(), SourceFadeDuration);
}

// Drops the subscription so that a later location change cannot call into this component.
void EnvironmentSoundController::OnDestroy() { _locationConnection = {}; }

}  // namespace game
