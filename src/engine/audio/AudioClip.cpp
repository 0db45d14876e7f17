#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioRecipe.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace engine {

using nlohmann::json;

AudioClip AudioClip::FromRecipe(const std::string& name, const json& recipe) {
    return AudioClip(name, AudioRecipe::Parse(recipe).Synthesise());
}

AudioClip AudioClip::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument(file.string() + ": cannot be opened");
    try {
        const json j = json::parse(in);
        return FromRecipe(file.stem().string(), j);
    } catch (const json::exception& e) {
        throw std::invalid_argument(file.string() + ": " + e.what());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(file.string() + ": " + e.what());
    }
}

}  // namespace engine
