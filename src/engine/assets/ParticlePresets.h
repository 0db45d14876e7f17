#pragma once
// ParticlePresets: the settings of the effects that code builds (a truck's speed lines, sparks and
// smoke, the collecting swirl...), by name, read from an authored file in the field format of a
// prefab's ParticleSystem. One per world; the game loads it at boot.
#include "engine/render/ParticleSystem.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class World;

class ParticlePresets {
public:
    static constexpr const char* FileName = "effects/particles.json";  // under the assets folder

    static ParticlePresets& Of(World& world);

    // Reads every preset of the file and returns the problems (the file, the preset and the field).
    // A broken preset keeps what could be read; a missing or malformed file adds none.
    std::vector<std::string> Load(const std::filesystem::path& file);
    bool Has(const std::string& name) const { return _presets.count(name) != 0; }
    // The preset's settings; a preset that was never loaded is reported once and plays nothing.
    ParticleSettings Get(const std::string& name) const;
    // Every name asked for so far, found or not (the content check's list is held to it).
    const std::set<std::string>& Requested() const { return _requested; }

private:
    std::map<std::string, ParticleSettings> _presets;
    mutable std::set<std::string> _reported;
    mutable std::set<std::string> _requested;
};

}  // namespace engine
