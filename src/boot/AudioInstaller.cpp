/*
 * Binds a single AudioController built from the mixer, the sound player and two container
 * services. Binding settles the mixer first, and the factory fetches the player when it runs. Once
 * the container has started, the controller is resolved and told to apply its stored volumes.
 */
#include "boot/AudioInstaller.h"

#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "uikit/IDialogController.h"

namespace game {

void AudioInstaller::InstallBindings(engine::Container& container) {
    // A mixer set beforehand wins; otherwise the world's is taken, because the factory below
    // dereferences this pointer.
    if (!_audioMixer) _audioMixer = &engine::AudioSystem::Of(GetWorld()).Mixer();
    // CreateAudioController: the constructor applies the stored volumes.
    container.BindSingle<AudioController>([this](engine::Container& c) {
        return std::make_unique<AudioController>(*_audioMixer, SoundPlayerOrFallback(), c.Resolve<IDialogController>(),
                                                 c.Resolve<engine::Preferences>());
    });
}

void AudioInstaller::OnContainerStarted(engine::Container& container) {
    container.Resolve<AudioController>().ApplyStoredVolumes();
}

// A scene authored without a sound player still gets one (silent until it has sounds).
SoundPlayer& AudioInstaller::SoundPlayerOrFallback() {
    if (!_soundPlayer) {
        engine::Log::Warning("[AudioInstaller] No sound player authored on {}; the game plays no interface sounds",
                             gameObject().Name());
        // Kept in the member, so a second call returns this component instead of adding another.
        _soundPlayer = &gameObject().AddComponent<SoundPlayer>();
    }
    return *_soundPlayer;
}

}  // namespace game
