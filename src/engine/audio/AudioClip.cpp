/*
 * Holds sound samples that either exist from the start or are made by a stored function on the
 * first call to Samples. FromFile parses a recipe file and hands it to FromRecipe, which
 * synthesises at once, so clips made that way have their samples from the beginning.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioRecipe.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace engine {

using nlohmann::json;

AudioClip& AudioClip::operator=(AudioClip&& other) noexcept {
    _name = std::move(other._name);
    _samples = std::move(other._samples);
    _sampleRate = other._sampleRate;
    _count = other._count;
    _make = std::move(other._make);
    // An atomic cannot be moved, so its value is carried over by hand.
    _ready.store(other._ready.load(std::memory_order_acquire), std::memory_order_release);
    return *this;
}

const std::vector<float>& AudioClip::Samples() const {
    if (!_ready.load(std::memory_order_acquire)) {
        std::vector<float> made = _make ? _make() : std::vector<float>{};
        made.resize(static_cast<std::size_t>(_count));  // the length was promised before they existed
        _samples = std::move(made);
        // Dropping the maker releases what it captured. The flag is stored last, with release
        // order, so a thread that sees it true also sees the filled vector.
        _make = nullptr;
        _ready.store(true, std::memory_order_release);
    }
    return _samples;
}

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
