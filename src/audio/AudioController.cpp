/*
 * Keeps the volume of three groups in step between the preferences and the mixer, under one name
 * per group that serves as both preference key and mixer parameter. Construction pushes the stored
 * values into the mixer; a later change through SetGroupVolumeByName goes to the mixer first and
 * is then saved.
 */
#include "audio/AudioController.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Preferences.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr AudioController::MixerGroup kGroups[] = {
    AudioController::MixerGroup::EffectsVolume, AudioController::MixerGroup::UIVolume, AudioController::MixerGroup::MusicVolume};
}

// A value without an enum name falls back to its number as text.
std::string AudioController::MixerGroupName(MixerGroup group) {
    std::string_view name = engine::EnumName(group);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(group)) : std::string(name);
}

AudioController::AudioController(engine::AudioMixer& mixer, SoundPlayer& soundPlayer, IDialogController& dialogController,
                                 engine::Preferences& preferences)
    : _mixer(mixer), _soundPlayer(soundPlayer), _dialogController(dialogController), _preferences(preferences) {
    (void)_dialogController;
    ApplyStoredVolumes();
}

void AudioController::ApplyStoredVolumes() {
    for (MixerGroup g : kGroups) {
        const std::string name = MixerGroupName(g);
        float volume = 1.0f;
        // A missing key is stored as 1, because GetGroupVolume reads an absent one as 0.
        if (_preferences.HasKey(name))
            volume = _preferences.GetFloat(name, 1.0f);
        else
            _preferences.SetFloat(name, 1.0f);
        if (!std::isfinite(volume)) {
            // A hand-edited settings file; full volume is the safe reading.
            engine::Log::Warning("[AudioController] Stored volume \"{}\" is not a number; using 1", name);
            volume = 1.0f;
        }
        SetGroupVolumeByName(name, volume);
    }
}

void AudioController::SetGroupVolumeByName(const std::string& name, float v) {
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    SetGroupVolumeWithoutSaving(name, v);
    _preferences.SetFloat(name, v);
}

// Reads the saved value, so a change made through SetGroupVolumeWithoutSaving does not show here.
float AudioController::GetGroupVolume(MixerGroup group) const { return _preferences.GetFloat(MixerGroupName(group), 0.0f); }

void AudioController::SetGroupVolumeWithoutSaving(const std::string& name, float v) {
    if (!_mixer.SetFloat(name, GetVolume(v)))
        engine::Log::Warning("[AudioController] The mixer has no volume parameter \"{}\"", name);
}

// A straight line from 0..1 to -80..0: 0.5 gives -40 and 0.75 gives -20. Input that is not finite,
// even minus infinity, counts as full volume.
float AudioController::GetVolume(float v) {
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    return -80.0f + 80.0f * v;
}

}  // namespace game
