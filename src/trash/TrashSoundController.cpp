/*
 * Gives a trash piece an audio source and plays its clip when a collection completes. Setup does
 * all the wiring and can be repeated: the source is created once, while the mixer group and the
 * event connection are set each time.
 */
#include "trash/TrashSoundController.h"

#include "audio/AudioController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "trash/Trash.h"

namespace game {

void TrashSoundController::Setup(AudioController* audioController, Trash& trash) {
    engine::AudioSystem& audio = engine::AudioSystem::Of(GetWorld());
    engine::AudioMixer& mixer = audioController ? audioController->GetAudioMixer() : audio.Mixer();
    if (!_source) {
        _source = &gameObject().AddComponent<engine::AudioSource>();
        _source->SetPlayOnAwake(false);
        // The clip name is read only when the source is created, so SetClipName must come before
        // the first Setup. A missing clip is logged and setup carries on.
        const engine::AudioClip* clip = audio.Clip(_clipName);
        if (!clip) engine::Log::Warning("[TrashSoundController] No clip \"{}\"; trash is collected silently", _clipName);
        _source->SetClip(clip);
        _source->SetPitch(1.0f);
        _source->SetSpatialBlend(SpatialBlend);
    }
    auto groups = mixer.FindMatchingGroups(MixerGroupName);
    // The first matching group is used; with no match the source gets no group.
    _source->SetOutputAudioMixerGroup(groups.empty() ? nullptr : groups.front());
    _stopped = trash.CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs& e) {
        if (e.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED && _source) _source->Play();
    });
}

}  // namespace game
