/*
 * Sends one audio source's output to a named mixer group once two things have happened, in either
 * order: the component has started, and an audio controller has arrived by injection or by a
 * direct call. Whichever comes second triggers the routing, which ends with the component
 * destroying itself.
 */
#include "audio/AudioSourceMixerInstaller.h"

#include "audio/AudioController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"

namespace game {

void AudioSourceMixerInstaller::Inject(engine::Container& container) {
    if (auto* controller = container.TryResolve<AudioController>()) Initialize(*controller);
}

void AudioSourceMixerInstaller::Initialize(AudioController& audioController) {
    if (_audioController) return;
    _audioController = &audioController;
    Initialized.Invoke();
    // Started before the controller came: route now, as the start would have.
    if (_started) Route();
}

void AudioSourceMixerInstaller::Start() {
    _started = true;
    if (_audioController) Route();
}

void AudioSourceMixerInstaller::Route() {
    if (_done) return;
    // Set before the work, so a second call does nothing even when the source or the group was
    // missing: a failed route is logged, not retried.
    _done = true;
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    auto groups = _audioController->GetAudioMixer().FindMatchingGroups(MixerGroupName);
    if (!source)
        engine::Log::Warning("[AudioSourceMixerInstaller] {} has no audio source to route", gameObject().Name());
    else if (groups.empty())
        engine::Log::Warning("[AudioSourceMixerInstaller] The mixer has no group \"{}\"", MixerGroupName);
    else
        source->SetOutputAudioMixerGroup(groups.front());
    gameObject().DestroyComponent(*this);
}

void AudioSourceMixerInstaller::OnDestroy() { _audioController = nullptr; }

}  // namespace game
