#pragma once
// AudioClip: mono float samples at a sample rate, synthesised from a recipe (tones, noise,
// envelopes, sweeps, note sequences) so the game has sound without recorded files.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate)
        : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate) {}

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    int SampleCount() const { return static_cast<int>(_samples.size()); }
    float Length() const { return _sampleRate > 0 ? static_cast<float>(_samples.size()) / _sampleRate : 0.0f; }

    // Synthesises a recipe (format: assets/audio/README.md). Throws std::invalid_argument
    // naming the JSON path of the first problem.
    static AudioClip FromRecipe(const std::string& name, const nlohmann::json& recipe);
    // Loads and synthesises one recipe file; a bad file throws with the file name in front.
    static AudioClip FromFile(const std::filesystem::path& file);

private:
    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
};

}  // namespace engine
