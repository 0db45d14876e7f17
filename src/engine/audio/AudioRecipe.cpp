/*
 * Turns a JSON sound recipe into mono float samples in two separate stages. Parse checks keys,
 * types and ranges and reduces each layer to a list of notes, throwing at the first problem, so
 * that Synthesise can run much later without checks of its own. Synthesise goes through layers,
 * notes and samples, adding everything into one buffer that is scaled and clamped once at the end.
 * Parse also hashes the content, and AudioSystem names its cached clips by that hash.
 */
#include "engine/audio/AudioRecipe.h"

#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <set>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;
constexpr double kTau = 2.0 * std::numbers::pi;

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw std::invalid_argument(path + ": " + problem);
}

// Unknown keys are errors, so a misspelt optional key such as "lowpas" is reported with its path
// instead of quietly leaving the default in force.
void CheckKeys(const json& j, const std::string& path, const std::set<std::string>& allowed) {
    if (!j.is_object()) Fail(path, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!allowed.count(it.key())) Fail(path + "." + it.key(), "unknown key");
}

// The fallback is returned without a range check, so a caller may pass a value outside [lo, hi]; a
// required key never reaches it.
double Number(const json& j, const std::string& key, const std::string& path, double fallback, double lo, double hi,
              bool required = false) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) Fail(path + "." + key, "missing");
        return fallback;
    }
    if (!it->is_number()) Fail(path + "." + key, "expected a number");
    const double v = it->get<double>();
    // Written as a negated in-range test so that NaN, which fails both comparisons, is rejected
    // too.
    if (!(v >= lo && v <= hi)) Fail(path + "." + key, "out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    return v;
}

struct Envelope {
    double attack = 0.005, decay = 0.0, sustain = 1.0, release = 0.01;
    // Gain at time t of a note of length `len` (release happens inside the note's end).
    double At(double t, double len) const {
        // With attack 0.1, decay 0.2 and sustain 0.5, the gain at t = 0.2 is 1 - 0.5 * 0.1 / 0.2 =
        // 0.75. The decay branch is reached only when decay is above zero, so its division holds.
        double g;
        if (t < attack)
            g = attack > 0 ? t / attack : 1.0;
        else if (t < attack + decay)
            g = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        else
            g = sustain;
        // Release scales whatever gain the attack or decay has reached, so even a note shorter
        // than its envelope fades to zero: with length 0.1 and release 0.02, t = 0.09 gives a
        // factor of 0.5.
        const double untilEnd = len - t;
        if (release > 0 && untilEnd < release) g *= std::max(untilEnd, 0.0) / release;
        return g;
    }
};

// Without an "envelope" the struct's defaults apply, and each missing key inside one keeps its own
// default.
Envelope ReadEnvelope(const json& layer, const std::string& path) {
    Envelope e;
    auto it = layer.find("envelope");
    if (it == layer.end()) return e;
    const std::string p = path + ".envelope";
    CheckKeys(*it, p, {"attack", "decay", "sustain", "release"});
    e.attack = Number(*it, "attack", p, e.attack, 0, 60);
    e.decay = Number(*it, "decay", p, e.decay, 0, 60);
    e.sustain = Number(*it, "sustain", p, e.sustain, 0, 1);
    e.release = Number(*it, "release", p, e.release, 0, 60);
    return e;
}

// Times are in seconds from the clip's start, frequencies in Hz. A note without a sweep has
// frequencyEnd equal to frequency.
struct Note {
    double at, length, frequency, frequencyEnd, gain;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

Wave ReadWave(const json& layer, const std::string& path) {
    auto it = layer.find("wave");
    if (it == layer.end()) Fail(path + ".wave", "missing");
    if (!it->is_string()) Fail(path + ".wave", "expected a string");
    const std::string w = it->get<std::string>();
    if (w == "sine") return Wave::Sine;
    if (w == "square") return Wave::Square;
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    if (w == "noise") return Wave::Noise;
    Fail(path + ".wave", "unknown wave '" + w + "' (sine, square, triangle, saw, noise)");
}

// Phase counts whole cycles, not radians. The triangle starts at its peak: 1 at f = 0, 0 at 0.25,
// -1 at 0.5. Noise ignores the phase and advances the caller's state instead.
double Oscillator(Wave w, double phase, unsigned& noise) {
    const double f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTau * f);
        case Wave::Square:
            return f < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle:
            return 4.0 * std::abs(f - 0.5) - 1.0;
        case Wave::Saw:
            return 2.0 * f - 1.0;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // deterministic: same recipe, same clip
            // The upper 24 bits lie in 0..2^24-1; dividing by 2^23 and subtracting 1 maps them to
            // [-1, 1).
            return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    return 0;
}

// Changing this function changes every recipe's hash, and with it the names of the cached clip
// files.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace

struct AudioRecipe::Layer {
    Wave wave;
    Envelope env;
    double gain, lowpass, vibRate, vibDepth;
    std::vector<Note> notes;
};

// These are defaulted here because the header only declares Layer, and the vector of layers needs
// the full type to move or destroy its elements.
AudioRecipe::AudioRecipe() = default;
AudioRecipe::AudioRecipe(AudioRecipe&&) noexcept = default;
AudioRecipe& AudioRecipe::operator=(AudioRecipe&&) noexcept = default;
AudioRecipe::~AudioRecipe() = default;

AudioRecipe AudioRecipe::Parse(const json& recipe) {
    CheckKeys(recipe, "$", {"description", "duration", "volume", "layers"});
    AudioRecipe r;
    // The lower bound also ensures that a clip is never empty: 0.001 s gives 45 samples.
    r._duration = Number(recipe, "duration", "$", 0, 0.001, 120, true);
    r._volume = Number(recipe, "volume", "$", 1, 0, 4);
    const double duration = r._duration;
    auto layers = recipe.find("layers");
    if (layers == recipe.end() || !layers->is_array() || layers->empty()) Fail("$.layers", "expected a non-empty array");
    for (std::size_t li = 0; li < layers->size(); ++li) {
        const json& layer = (*layers)[li];
        const std::string path = "$.layers[" + std::to_string(li) + "]";
        CheckKeys(layer, path,
                  {"wave", "frequency", "frequencyEnd", "gain", "start", "length", "envelope", "lowpass", "notes", "vibratoRate",
                   "vibratoDepth"});
        Layer l;
        l.wave = ReadWave(layer, path);
        l.env = ReadEnvelope(layer, path);
        l.gain = Number(layer, "gain", path, 1, 0, 4);
        l.lowpass = Number(layer, "lowpass", path, 0, 0, 22050);
        l.vibRate = Number(layer, "vibratoRate", path, 0, 0, 100);
        l.vibDepth = Number(layer, "vibratoDepth", path, 0, 0, 1);
        // When "notes" is present, the layer's own frequency, frequencyEnd, start and length are
        // accepted but not read. An empty array makes a silent layer.
        if (auto n = layer.find("notes"); n != layer.end()) {
            if (!n->is_array()) Fail(path + ".notes", "expected an array");
            for (std::size_t ni = 0; ni < n->size(); ++ni) {
                const std::string np = path + ".notes[" + std::to_string(ni) + "]";
                CheckKeys((*n)[ni], np, {"at", "length", "frequency", "frequencyEnd", "gain"});
                // Read first because it is the fallback for frequencyEnd. The minimum of 1 Hz
                // keeps the sweep's ratio in Synthesise finite.
                const double f = Number((*n)[ni], "frequency", np, 0, 1, 20000, true);
                l.notes.push_back({Number((*n)[ni], "at", np, 0, 0, duration, true),
                                   Number((*n)[ni], "length", np, 0, 0.001, 120, true), f,
                                   Number((*n)[ni], "frequencyEnd", np, f, 1, 20000), Number((*n)[ni], "gain", np, 1, 0, 4)});
            }
        } else {
            // Noise does not use its frequency, so the key is optional there; the fallback only
            // has to be non-zero for the sweep's division.
            const double f = Number(layer, "frequency", path, l.wave == Wave::Noise ? 440 : 0, 1, 20000, l.wave != Wave::Noise);
            const double start = Number(layer, "start", path, 0, 0, duration);
            // By default the note fills the rest of the clip: duration 2 and start 0.5 give 1.5 s.
            // A start equal to the duration gives length 0, and Synthesise then runs no samples
            // for it.
            l.notes.push_back({start, Number(layer, "length", path, duration - start, 0.001, 120), f,
                               Number(layer, "frequencyEnd", path, f, 1, 20000), 1});
        }
        r._layers.push_back(std::move(l));
    }
    // The dump has no layout and sorts object keys, so reformatting a file keeps its hash, while
    // editing any value, even the description, changes it.
    r._hash = Fnv1a(recipe.dump());
    return r;
}

int AudioRecipe::SampleCount() const { return static_cast<int>(std::ceil(_duration * AudioClip::kSampleRate)); }

std::vector<float> AudioRecipe::Synthesise() const {
    const int count = SampleCount();
    constexpr int kSampleRate = AudioClip::kSampleRate;
    std::vector<double> mix(count, 0.0);
    for (std::size_t li = 0; li < _layers.size(); ++li) {
        const Layer& l = _layers[li];
        // Each layer has its own seed, so two noise layers differ. The state runs on from note to
        // note, so repeated noise notes differ as well.
        unsigned noise = 0x1234567u + static_cast<unsigned>(li) * 7919u;
        for (const Note& note : l.notes) {
            const int first = static_cast<int>(note.at * kSampleRate);
            const int last = std::min(count, static_cast<int>((note.at + note.length) * kSampleRate));
            double phase = 0, filtered = 0;
            // Coefficient of a one-pole low-pass filter: 1000 Hz gives about 0.13, and 1.0 passes
            // the signal unchanged.
            const double alpha = l.lowpass > 0 ? 1.0 - std::exp(-kTau * l.lowpass / kSampleRate) : 1.0;
            for (int i = std::max(first, 0); i < last; ++i) {
                const double t = static_cast<double>(i - first) / kSampleRate;
                // Exponential sweeps sound even across octaves.
                double freq = note.frequency * std::pow(note.frequencyEnd / note.frequency, t / note.length);
                // Depth is a fraction of the frequency: 0.05 on 440 Hz swings between 418 and 462
                // Hz.
                if (l.vibRate > 0) freq *= 1.0 + l.vibDepth * std::sin(kTau * l.vibRate * t);
                // Phase is accumulated rather than computed as frequency times t, which keeps the
                // wave continuous while a sweep or vibrato changes the frequency.
                phase += freq / kSampleRate;
                double s = Oscillator(l.wave, phase, noise);
                filtered += alpha * (s - filtered);
                mix[i] += filtered * l.env.At(t, note.length) * l.gain * note.gain;
            }
        }
    }
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) samples[i] = static_cast<float>(std::clamp(mix[i] * _volume, -1.0, 1.0));
    return samples;
}

AudioRecipe AudioRecipe::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Thrown outside the try block, so the file name is not put in front twice.
    if (!in) throw std::invalid_argument(file.string() + ": cannot be opened");
    try {
        return Parse(json::parse(in));
    } catch (const json::exception& e) {
        // JSON errors are turned into the same exception type as recipe errors, so callers have
        // one type to catch.
        throw std::invalid_argument(file.string() + ": " + e.what());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(file.string() + ": " + e.what());
    }
}

}  // namespace engine
