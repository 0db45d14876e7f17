#include "engine/audio/AudioSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem& AudioSystem::Of(World& world) {
    if (AudioSystem* s = world.GetSystem<AudioSystem>()) return *s;
    return world.OwnSystem(std::make_unique<AudioSystem>(world));
}

AudioSystem::AudioSystem(World& world) : _world(world) {
    _hook = _world.AddHook(LoopPhase::Render, [this] { NullSinkStep(); });
}

AudioSystem::~AudioSystem() { _world.RemoveHook(_hook); }

int AudioSystem::LoadClips(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        Log::Warning("[Audio] No sound recipes at {}; the game plays silent", dir.string());
        return 0;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& f : files) {
        try {
            AddClip(AudioClip::FromFile(f));
            ++loaded;
        } catch (const std::exception& e) {
            Log::Error("[Audio] Sound recipe skipped: {}", e.what());
        }
    }
    return loaded;
}

const AudioClip& AudioSystem::AddClip(AudioClip clip) {
    std::lock_guard lock(_mutex);
    auto& slot = _clips[clip.Name()];
    if (slot) {
        // Replacing in place keeps the pointers of sources using it valid.
        *slot = std::move(clip);
    } else {
        slot = std::make_unique<AudioClip>(std::move(clip));
    }
    return *slot;
}

const AudioClip* AudioSystem::Clip(const std::string& name) const {
    auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second.get();
}

void AudioSystem::SetListener(Transform* t) { _listener = t ? &t->gameObject() : nullptr; }

void AudioSystem::AttachDevice(int sampleRate, int) {
    std::lock_guard lock(_mutex);
    _deviceRate = sampleRate;
}

void AudioSystem::DetachDevice() {
    std::lock_guard lock(_mutex);
    _deviceRate = 0;
    _pendingFrames = 0;
}

void AudioSystem::AddVoice(AudioVoice* v) {
    std::lock_guard lock(_mutex);
    if (std::find(_voices.begin(), _voices.end(), v) == _voices.end()) _voices.push_back(v);
}

void AudioSystem::RemoveVoice(AudioVoice* v) {
    std::lock_guard lock(_mutex);
    std::erase(_voices, v);
}

void AudioSystem::Spatialise(AudioVoice& v, const Vec3& position, float minDistance, float maxDistance) const {
    Vec3 listenerPos{0, 0, 0}, right{1, 0, 0};
    if (_listener && _world.IsAlive(_listener)) {
        listenerPos = _listener->transform().Position();
        right = _listener->transform().Right();
    }
    const Vec3 to = position - listenerPos;
    const float d = glm::length(to);
    // Inverse-distance roll-off from the minimum distance, faded out to silence at the maximum.
    float g = d <= minDistance ? 1.0f : minDistance / d;
    if (maxDistance > minDistance && d > minDistance) g *= std::clamp((maxDistance - d) / (maxDistance - minDistance), 0.0f, 1.0f);
    v.gain3d = g;
    v.pan = d > 1e-4f ? std::clamp(glm::dot(to / d, right), -1.0f, 1.0f) : 0.0f;
}

void AudioSystem::Mix(float* out, int frames, int channels) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
    std::lock_guard lock(_mutex);
    const int outRate = OutputRate();
    const float master = _listenerVolume;
    for (AudioVoice* v : _voices) {
        if (!v->playing || v->paused || !v->clip || v->clip->SampleCount() == 0) continue;
        const auto& samples = v->clip->Samples();
        const int count = v->clip->SampleCount();
        const double step = static_cast<double>(v->pitch) * v->clip->SampleRate() / outRate;
        const AudioMixerGroup* group = v->group ? v->group : &_mixer.Master();
        const float blend = std::clamp(v->spatialBlend, 0.0f, 1.0f);
        const float gain = v->mute ? 0.0f : v->volume * group->Gain() * master * (1 + (v->gain3d - 1) * blend);
        const float pan = v->pan * blend;
        const float left = gain * std::min(1.0f, 1.0f - pan), right = gain * std::min(1.0f, 1.0f + pan);
        for (int i = 0; i < frames; ++i) {
            if (v->position >= count) {
                if (v->loop) v->position = std::fmod(v->position, static_cast<double>(count));
                else {
                    v->playing = false;
                    v->position = 0;
                    break;
                }
            }
            const int idx = static_cast<int>(v->position);
            const float frac = static_cast<float>(v->position - idx);
            const int next = idx + 1 < count ? idx + 1 : (v->loop ? 0 : idx);
            const float s = samples[idx] + (samples[next] - samples[idx]) * frac;
            if (channels >= 2) {
                out[i * channels] += s * left;
                out[i * channels + 1] += s * right;
            } else {
                out[i * channels] += s * gain;
            }
            v->position += step;
        }
    }
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::NullSinkStep() {
    if (HasDevice()) return;
    _pendingFrames += _world.GetTime().unscaledDeltaTime * AudioClip::kSampleRate;
    const int frames = static_cast<int>(_pendingFrames);
    if (frames <= 0) return;
    _pendingFrames -= frames;
    _scratch.resize(static_cast<std::size_t>(frames) * 2);
    Mix(_scratch.data(), frames, 2);
    float peak = 0;
    for (float s : _scratch) peak = std::max(peak, std::abs(s));
    _lastPeak = peak;
}

}  // namespace engine
