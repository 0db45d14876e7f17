#pragma once
// AudioRecipe: a checked sound recipe (tones, noise, envelopes, sweeps, note sequences; format:
// assets/audio/README.md). Checking is cheap and happens when recipes load; synthesis is paid for
// when a clip is first played.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class AudioRecipe {
public:
    // Throws std::invalid_argument naming the JSON path of the first problem.
    static AudioRecipe Parse(const nlohmann::json& recipe);
    // A bad or unreadable file throws with the file name in front.
    static AudioRecipe FromFile(const std::filesystem::path& file);

    AudioRecipe(AudioRecipe&&) noexcept;
    AudioRecipe& operator=(AudioRecipe&&) noexcept;
    ~AudioRecipe();

    // Mono samples at AudioClip::kSampleRate; the same recipe always gives the same samples.
    std::vector<float> Synthesise() const;
    // Hash of the recipe's content (not of its file's layout or name).
    std::uint64_t Hash() const { return _hash; }
    double Duration() const { return _duration; }
    // How many samples Synthesise gives.
    int SampleCount() const;

private:
    struct Layer;
    AudioRecipe();

    double _duration = 0;  // seconds
    double _volume = 1;
    std::vector<Layer> _layers;
    std::uint64_t _hash = 0;
};

}  // namespace engine
