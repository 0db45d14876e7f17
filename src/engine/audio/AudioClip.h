#pragma once
// AudioClip: mono float samples at a sample rate, synthesised from a recipe (tones, noise,
// envelopes, sweeps, note sequences) so the game has sound without recorded files.
#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate)
        : _name(std::move(name)),
          _samples(std::move(samples)),
          _sampleRate(sampleRate),
          _count(static_cast<int>(_samples.size())),
          _ready(true) {}
    // A clip of `count` samples made by `make` when they are first needed: nothing is synthesised
    // for a clip that is never heard (headless runs hear nothing).
    AudioClip(std::string name, int count, std::function<std::vector<float>()> make)
        : _name(std::move(name)), _sampleRate(kSampleRate), _count(count), _make(std::move(make)), _ready(false) {}
    AudioClip(AudioClip&& other) noexcept { *this = std::move(other); }
    AudioClip& operator=(AudioClip&& other) noexcept;

    const std::string& Name() const { return _name; }
    // The samples, made now if they were not yet (on the main thread: the mixer never makes them).
    const std::vector<float>& Samples() const;
    // True once the samples exist; the mixer plays only clips that have them.
    bool HasSamples() const { return _ready.load(std::memory_order_acquire); }
    int SampleRate() const { return _sampleRate; }
    int SampleCount() const { return _count; }
    float Length() const { return _sampleRate > 0 ? static_cast<float>(_count) / _sampleRate : 0.0f; }

    // Synthesises a recipe (format: assets/audio/README.md). Throws std::invalid_argument
    // naming the JSON path of the first problem.
    static AudioClip FromRecipe(const std::string& name, const nlohmann::json& recipe);
    // Loads and synthesises one recipe file; a bad file throws with the file name in front.
    static AudioClip FromFile(const std::filesystem::path& file);

private:
    std::string _name;
    mutable std::vector<float> _samples;
    int _sampleRate = kSampleRate;
    int _count = 0;
    mutable std::function<std::vector<float>()> _make;
    mutable std::atomic<bool> _ready{true};
};

}  // namespace engine
