#pragma once
// CodeAssetNames: the particle presets and sound recipes that code asks for by name (the ones no
// scene or prefab names), so the content check can say which one the data lacks before a player
// meets a silent effect.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct CodeAssetName {
    std::string name;
    std::string askedBy;  // who asks, for the problem line
};

const std::vector<CodeAssetName>& ParticlePresetsAskedByCode();
const std::vector<CodeAssetName>& SoundsAskedByCode();

// One problem per name missing from effects/particles.json or audio/ ("file: name: problem").
void CheckCodeAssetNames(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
