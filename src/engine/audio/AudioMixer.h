#pragma once
// AudioMixer: the volume groups "Master" > "Effects", "UI", "Music", each with an exposed
// volume parameter in decibels ("EffectsVolume", "UIVolume", "MusicVolume", "MasterVolume").
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string parameter, AudioMixerGroup* parent)
        : _name(std::move(name)), _parameter(std::move(parameter)), _parent(parent) {}
    const std::string& Name() const { return _name; }
    const std::string& Parameter() const { return _parameter; }
    AudioMixerGroup* Parent() const { return _parent; }
    float VolumeDb() const { return _volumeDb.load(std::memory_order_relaxed); }
    void SetVolumeDb(float db) { _volumeDb.store(db, std::memory_order_relaxed); }
    // Linear gain of this group and its parents.
    float Gain() const;

private:
    std::string _name;
    std::string _parameter;
    AudioMixerGroup* _parent;
    std::atomic<float> _volumeDb{0.0f};  // read by the audio thread
};

class AudioMixer {
public:
    // Silence floor of the volume parameters.
    static constexpr float kMinDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixer();

    // Sets an exposed parameter (clamped to [-80, 20] dB); false when no such parameter.
    bool SetFloat(const std::string& parameter, float db);
    bool GetFloat(const std::string& parameter, float& db) const;
    // Groups whose name (or path "Master/Effects") matches, as the game looks them up.
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;
    AudioMixerGroup* FindGroup(const std::string& name) const;
    AudioMixerGroup& Master() const { return *_groups.front(); }
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // -80 dB and below is silence; otherwise 10^(dB/20).
    static float DbToLinear(float db);
    // Inverse of DbToLinear, floored at -80 dB.
    static float LinearToDb(float gain);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
};

}  // namespace engine
