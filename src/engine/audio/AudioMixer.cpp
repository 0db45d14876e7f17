/*
 * Keeps a small tree of volume groups and turns their decibel settings into linear gain. SetFloat
 * stores a clamped level on the group that owns the parameter, and Gain multiplies that group's
 * linear level by those of its parents. The levels are atomics, so Gain can run on one thread
 * while SetFloat runs on another.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixerGroup::Gain() const {
    float g = AudioMixer::DbToLinear(VolumeDb());
    // With Effects and Master both at -20 dB the result is 0.1 * 0.1 = 0.01. The walk ends early
    // once a silent group makes the product 0.
    for (const AudioMixerGroup* p = _parent; p && g > 0; p = p->Parent()) g *= AudioMixer::DbToLinear(p->VolumeDb());
    return g;
}

AudioMixer::AudioMixer() {
    // Master has to be first, because Master() returns the front element.
    _groups.push_back(std::make_unique<AudioMixerGroup>("Master", "MasterVolume", nullptr));
    AudioMixerGroup* master = _groups.front().get();
    _groups.push_back(std::make_unique<AudioMixerGroup>("Effects", "EffectsVolume", master));
    _groups.push_back(std::make_unique<AudioMixerGroup>("UI", "UIVolume", master));
    _groups.push_back(std::make_unique<AudioMixerGroup>("Music", "MusicVolume", master));
}

float AudioMixer::DbToLinear(float db) {
    if (!(db > kMinDb)) return 0.0f;  // also NaN
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float AudioMixer::LinearToDb(float gain) {
    if (!(gain > 0.0f)) return kMinDb;
    return std::clamp(20.0f * std::log10(gain), kMinDb, kMaxDb);
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
    for (auto& g : _groups)
        if (g->Parameter() == parameter) {
            g->SetVolumeDb(std::isnan(db) ? kMinDb : std::clamp(db, kMinDb, kMaxDb));
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
    for (auto& g : _groups)
        if (g->Parameter() == parameter) {
            db = g->VolumeDb();
            return true;
        }
    return false;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : _groups) {
        std::string path = g->Name();
        for (const AudioMixerGroup* p = g->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        // The last test accepts a tail of the path only where a name begins: "ster/Effects" fails
        // against "Master/Effects" because the character before it is 'a', not '/'.
        if (subPath.empty() || g->Name() == subPath || path == subPath ||
            (path.size() > subPath.size() && path.compare(path.size() - subPath.size(), subPath.size(), subPath) == 0 &&
             path[path.size() - subPath.size() - 1] == '/'))
            out.push_back(g.get());
    }
    return out;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (auto& g : _groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

}  // namespace engine
