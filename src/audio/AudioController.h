#pragma once
// AudioController: owns the mixer's three volume groups (effects, interface, music), keeps their
// levels in the preference store, and hands out the scene's sound player.
#include <cstdint>
#include <string>

namespace engine {
class AudioMixer;
class Preferences;
}  // namespace engine

namespace game {

class IDialogController;
class SoundPlayer;

class AudioController {
public:
    // Each member's name is both the mixer's exposed volume parameter and the preference key of
    // the group's normalised volume (0..1).
    enum class MixerGroup : std::int32_t { EffectsVolume = 0, UIVolume = 1, MusicVolume = 2 };
    static std::string MixerGroupName(MixerGroup group);

    // Applies the stored volumes; a group never set is stored as 1 (full volume).
    AudioController(engine::AudioMixer& mixer, SoundPlayer& soundPlayer, IDialogController& dialogController,
                    engine::Preferences& preferences);
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    // Re-reads every group's stored volume and applies it to the mixer (at scene start).
    void ApplyStoredVolumes();

    // The mixer parameter gets lerp(-80, 0, v) dB and the preference `name` gets v (v in 0..1).
    void SetGroupVolumeByName(const std::string& name, float v);
    void SetGroupVolume(MixerGroup group, float v) { SetGroupVolumeByName(MixerGroupName(group), v); }
    // The stored volume (0 when never stored).
    float GetGroupVolume(MixerGroup group) const;
    void SetActiveGroup(MixerGroup group, bool active) { SetGroupVolume(group, active ? 1.0f : 0.0f); }
    bool IsGroupActive(MixerGroup group) const { return GetGroupVolume(group) > 0; }
    // Mixer only; the stored volume stays (temporary changes).
    void SetGroupVolumeWithoutSaving(const std::string& name, float v);
    // Decibels for a normalised volume: lerp(-80, 0, v).
    static float GetVolume(float v);

    SoundPlayer& GetSoundPlayer() const { return _soundPlayer; }
    engine::AudioMixer& GetAudioMixer() const { return _mixer; }
    // Dialogs do not duck the effects, so nothing is connected to the dialog service; kept for
    // the owner's tear-down order.
    void Dispose() {}

private:
    engine::AudioMixer& _mixer;
    SoundPlayer& _soundPlayer;
    IDialogController& _dialogController;
    engine::Preferences& _preferences;
};

}  // namespace game
