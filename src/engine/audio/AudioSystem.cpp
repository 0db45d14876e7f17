/*
 * Keeps the game's clips and mixes the registered voices. Loaded recipes wait until Clip asks for
 * them by name, and Install then wraps one in an AudioClip whose samples are read from the disk
 * cache or synthesised on first need. With a device, Mix produces the sound; without one,
 * NullSinkStep only moves playback on with the world's clock, and LastPeak works out afterwards
 * how loud it would have been. The mutex covers the voice list and the replacing of clips, since
 * Mix reads both.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/base/DataFile.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace engine {

// The system is created on first request and handed to the world, so later calls for that world
// get the same one.
AudioSystem& AudioSystem::Of(World& world) {
    if (AudioSystem* s = world.GetSystem<AudioSystem>()) return *s;
    return world.OwnSystem(std::make_unique<AudioSystem>(world));
}

AudioSystem::AudioSystem(World& world) : _world(world) {
    _hook = _world.AddHook(LoopPhase::Render, [this] { NullSinkStep(); });
}

// The hook captures this system, so it must be gone before the system is.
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
    // Directory order is unspecified; sorting makes loading and its log messages come in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& f : files) {
        // The try block is inside the loop, so one bad recipe is logged and the others still load.
        try {
            AudioRecipe recipe = AudioRecipe::FromFile(f);
            const std::string name = f.stem().string();
            // A clip already in use is replaced now, in place; the others wait for their first use.
            if (_clips.count(name))
                Install(name, std::move(recipe));
            else
                _recipes.insert_or_assign(name, std::move(recipe));
            ++loaded;
        } catch (const std::exception& e) {
            Log::Error("[Audio] Sound recipe skipped: {}", e.what());
        }
    }
    return loaded;
}

const AudioClip& AudioSystem::AddClip(AudioClip clip) {
    std::lock_guard lock(_mutex);
    // Keeps a name in at most one of the two maps: either as a waiting recipe or as a clip.
    _recipes.erase(clip.Name());
    auto& slot = _clips[clip.Name()];
    if (slot) {
        // Replacing in place keeps the pointers of sources using it valid.
        *slot = std::move(clip);
    } else {
        slot = std::make_unique<AudioClip>(std::move(clip));
    }
    return *slot;
}

// Returns null for an unknown name. Asking for a waiting recipe turns it into a clip but does not
// synthesise it yet. The pointer stays valid as further clips are added, because the map holds
// each clip through its own heap allocation.
const AudioClip* AudioSystem::Clip(const std::string& name) const {
    if (auto it = _clips.find(name); it != _clips.end()) return it->second.get();
    auto r = _recipes.find(name);
    if (r == _recipes.end()) return nullptr;
    // Moved out before the erase, which destroys the map's entry.
    AudioRecipe recipe = std::move(r->second);
    _recipes.erase(r);
    return &Install(name, std::move(recipe));
}

namespace {
// Cached clip file: magic, recipe hash, sample rate, sample count, checksum of the samples, samples.
constexpr char kCacheMagic[8] = {'J', 'H', 'C', 'L', 'I', 'P', '1', '\n'};
// Written and read as raw memory, so field order, sizes and byte order are the file format. A
// change of layout needs a new magic value, or old files would be misread.
struct CacheHeader {
    char magic[8];
    std::uint64_t hash;
    std::uint32_t rate;
    std::uint32_t count;
    std::uint64_t checksum;
};

// Runs over the raw bytes of the floats, so a single changed bit in a cached file shows up.
std::uint64_t Checksum(const std::vector<float>& samples) {
    std::uint64_t h = 1469598103934665603ull;
    const auto* p = reinterpret_cast<const unsigned char*>(samples.data());
    for (std::size_t i = 0, n = samples.size() * sizeof(float); i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Any mismatch returns false and leaves `out` untouched; the caller then synthesises the clip as
// if no file existed.
bool ReadCached(const std::filesystem::path& file, std::uint64_t hash, std::vector<float>& out) {
    // Bounded by the longest clip, never through a link or from a FIFO.
    const DataFileRead read = ReadDataFile(file, sizeof(CacheHeader) + (120u * AudioClip::kSampleRate + 1) * sizeof(float));
    if (!read.Ok()) return false;
    std::istringstream in(read.bytes);
    CacheHeader h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    // The count is checked before the vector is sized, so a damaged header cannot ask for
    // gigabytes of memory.
    if (std::memcmp(h.magic, kCacheMagic, sizeof kCacheMagic) != 0 || h.hash != hash || h.rate != AudioClip::kSampleRate ||
        h.count > 120u * AudioClip::kSampleRate + 1)
        return false;
    std::vector<float> samples(h.count);
    if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(h.count * sizeof(float)))) return false;
    // The peek rejects files with bytes left over after the samples.
    if (in.peek() != std::char_traits<char>::eof() || Checksum(samples) != h.checksum) return false;
    out = std::move(samples);
    return true;
}

// Failure costs only a warning: the caller already has its samples, and the clip is synthesised
// again next time.
void WriteCached(const std::filesystem::path& file, std::uint64_t hash, const std::vector<float>& samples) {
    // Written aside and renamed, so a reader never sees half a file.
    std::ostringstream out;
    CacheHeader h{};
    std::memcpy(h.magic, kCacheMagic, sizeof kCacheMagic);
    h.hash = hash;
    h.rate = AudioClip::kSampleRate;
    h.count = static_cast<std::uint32_t>(samples.size());
    h.checksum = Checksum(samples);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    std::string error;
    if (!EnsureDataFolder(file.parent_path(), &error) || !WriteDataFileAtomically(file, out.str(), &error))
        Log::Warning("[Audio] Clip cache not written: {} ({})", file.string(), error);
}
}  // namespace

const AudioClip& AudioSystem::Install(const std::string& name, AudioRecipe recipe) const {
    // Read before the recipe is moved into the lambda below.
    const int count = recipe.SampleCount();
    // std::function needs a copyable callable and AudioRecipe can only be moved, hence the shared
    // pointer. The cache folder is copied, so the lambda does not depend on this system when it
    // runs.
    auto make = [recipe = std::make_shared<AudioRecipe>(std::move(recipe)), cacheDir = _cacheDir] {
        std::vector<float> samples;
        if (cacheDir.empty()) return recipe->Synthesise();
        // The name comes from the content: an edited recipe gets a new file, and two recipes with
        // equal content share one. A hash of 255 gives "00000000000000ff.clip".
        const std::filesystem::path file = cacheDir / fmt::format("{:016x}.clip", recipe->Hash());
        // The size must match too, because the clip has already announced its count and MixVoice
        // indexes the samples up to it.
        if (ReadCached(file, recipe->Hash(), samples) && static_cast<int>(samples.size()) == recipe->SampleCount())
            return samples;
        samples = recipe->Synthesise();
        WriteCached(file, recipe->Hash(), samples);
        return samples;
    };
    AudioClip clip(name, count, std::move(make));
    // Taken only for the swap, since Mix may be reading the clip that is being replaced.
    std::lock_guard lock(_mutex);
    auto& slot = _clips[name];
    // Replacing in place keeps the pointers of sources using it valid.
    if (slot)
        *slot = std::move(clip);
    else
        slot = std::make_unique<AudioClip>(std::move(clip));
    return *slot;
}

// Keeps the object rather than the transform, so that Spatialise can ask the world whether it is
// still alive.
void AudioSystem::SetListener(Transform* t) { _listener = t ? &t->gameObject() : nullptr; }

void AudioSystem::AttachDevice(int sampleRate, int) {
    // Sources already playing are heard from now on: their samples are made before the device pulls.
    for (AudioVoice* v : _voices)
        if (v->clip) v->clip->Samples();
    std::lock_guard lock(_mutex);
    _deviceRate = sampleRate;
}

void AudioSystem::DetachDevice() {
    std::lock_guard lock(_mutex);
    _deviceRate = 0;
    // Drops the leftover fraction, so silent playback starts counting afresh.
    _pendingFrames = 0;
}

void AudioSystem::AddVoice(AudioVoice* v) {
    std::lock_guard lock(_mutex);
    // A voice listed twice would be mixed twice and move at double speed.
    if (std::find(_voices.begin(), _voices.end(), v) == _voices.end()) _voices.push_back(v);
}

// The lock waits for a running Mix to finish, so once this returns the mixer no longer touches the
// voice and its owner may destroy it.
void AudioSystem::RemoveVoice(AudioVoice* v) {
    std::lock_guard lock(_mutex);
    std::erase(_voices, v);
}

// With distances 10 and 300, a source 20 away gets 10 / 20 * 280 / 290, about 0.48. Without a
// living listener, the origin with +x as its right stands in. If the maximum is not above the
// minimum, the fade is skipped and only the roll-off applies.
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
    if (maxDistance > minDistance && d > minDistance)
        g *= std::clamp((maxDistance - d) / (maxDistance - minDistance), 0.0f, 1.0f);
    v.gain3d = g;
    // Pan is the cosine of the angle between the source's direction and the listener's right: 1 is
    // fully right, 0 is straight ahead or behind. At almost no distance there is no direction, so
    // the sound is centred.
    v.pan = d > 1e-4f ? std::clamp(glm::dot(to / d, right), -1.0f, 1.0f) : 0.0f;
}

namespace {
// Past the clip's end a looping voice wraps round and a one-shot stops; false once it stopped.
bool WrapAtEnd(AudioVoice& v, int count) {
    // Callers pass only counts above zero, which Audible checks; fmod by zero would make the
    // position NaN. The remainder keeps its fraction: position 102.5 in a clip of 100 becomes 2.5,
    // so a loop does not drift.
    if (v.position < count) return true;
    if (v.loop) {
        v.position = std::fmod(v.position, static_cast<double>(count));
        return true;
    }
    v.playing = false;
    v.position = 0;
    return false;
}

// Mixes one voice into `out` from its position on, moving the position as playback does.
void MixVoice(AudioVoice& v, float gainNoPan, float* out, int frames, int channels, int outRate) {
    const auto& samples = v.clip->Samples();
    const int count = v.clip->SampleCount();
    // Clip samples per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz device moves 0.91875
    // each frame, hence the interpolation below.
    const double step = static_cast<double>(v.pitch) * v.clip->SampleRate() / outRate;
    const float blend = std::clamp(v.spatialBlend, 0.0f, 1.0f);
    // Blends between no 3-D effect and the full one: a 3-D gain of 0.5 at blend 0.5 gives 0.75.
    const float gain = gainNoPan * (1 + (v.gain3d - 1) * blend);
    const float pan = v.pan * blend;
    // Panning only lowers the far side: pan 0.5 gives left 0.5 and right 1, and a centred sound is
    // full on both.
    const float left = gain * std::min(1.0f, 1.0f - pan), right = gain * std::min(1.0f, 1.0f + pan);
    for (int i = 0; i < frames; ++i) {
        if (!WrapAtEnd(v, count)) break;
        const int idx = static_cast<int>(v.position);
        const float frac = static_cast<float>(v.position - idx);
        // The last sample interpolates towards the first in a loop, and towards itself in a
        // one-shot, so the index never passes the end.
        const int next = idx + 1 < count ? idx + 1 : (v.loop ? 0 : idx);
        const float s = samples[idx] + (samples[next] - samples[idx]) * frac;
        // Only the first two channels receive sound; mono output ignores the pan.
        if (channels >= 2) {
            out[i * channels] += s * left;
            out[i * channels + 1] += s * right;
        } else {
            out[i * channels] += s * gain;
        }
        v.position += step;
    }
}

// Moves a voice's position exactly as MixVoice would, without producing samples.
void AdvanceVoice(AudioVoice& v, int frames, int outRate) {
    const int count = v.clip->SampleCount();
    const double step = static_cast<double>(v.pitch) * v.clip->SampleRate() / outRate;
    // Adds step by step instead of multiplying, so rounding and wrapping match MixVoice exactly.
    // Only the clip's count is needed, so nothing is synthesised.
    for (int i = 0; i < frames; ++i) {
        if (!WrapAtEnd(v, count)) return;
        v.position += step;
    }
}

bool Audible(const AudioVoice& v) { return v.playing && !v.paused && v.clip && v.clip->SampleCount() > 0; }
// The device's thread never makes samples: a clip without them yet stays silent.
bool Mixable(const AudioVoice& v) { return Audible(v) && v.clip->HasSamples(); }
// A muted voice is still mixed at gain 0, so its position moves on and unmuting joins the sound
// where it would have been.
float VoiceGain(const AudioVoice& v, float groupGain, float master) {
    return v.mute ? 0.0f : v.volume * groupGain * (v.ignoreListenerVolume ? 1.0f : master);
}
}  // namespace

void AudioSystem::Mix(float* out, int frames, int channels) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
    std::lock_guard lock(_mutex);
    const int outRate = OutputRate();
    for (AudioVoice* v : _voices) {
        if (!Mixable(*v)) continue;
        const AudioMixerGroup* group = v->group ? v->group : &_mixer.Master();
        MixVoice(*v, VoiceGain(*v, group->Gain(), _listenerVolume), out, frames, channels, outRate);
    }
    // Clamped after all voices are added, so loud voices may still cancel each other out before
    // the limit applies.
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::NullSinkStep() {
    // With a device, Mix moves the positions; doing it here too would play everything too fast.
    if (HasDevice()) return;
    _pendingFrames += _world.GetTime().unscaledDeltaTime * AudioClip::kSampleRate;
    const int frames = static_cast<int>(_pendingFrames);
    if (frames <= 0) return;
    // The fraction is carried to the next step: 1 ms is 44.1 frames, so 44 are played now and 0.1
    // is kept.
    _pendingFrames -= frames;
    // No one hears this: playback only moves on. What it would have sounded like is kept for LastPeak.
    std::lock_guard lock(_mutex);
    _lastSilent.clear();
    for (AudioVoice* v : _voices) {
        if (!Audible(*v)) continue;
        const AudioMixerGroup* group = v->group ? v->group : &_mixer.Master();
        // Copied before AdvanceVoice moves the position, so LastPeak mixes the same stretch from
        // its beginning.
        _lastSilent.push_back({*v, group->Gain()});
        AdvanceVoice(*v, frames, AudioClip::kSampleRate);
    }
    _lastSilentFrames = frames;
    _lastSilentMaster = _listenerVolume;
    _peakStale = true;
}

// The first call after a silent step does the mixing and later calls return the stored result, so
// synthesis is paid for only if someone asks for the peak.
float AudioSystem::LastPeak() const {
    if (!_peakStale) return _lastPeak;
    _peakStale = false;
    const int channels = 2;
    _scratch.assign(static_cast<std::size_t>(_lastSilentFrames) * channels, 0.0f);
    for (SilentVoice s : _lastSilent) {  // a copy: mixing moves its position
        s.voice.clip->Samples();
        MixVoice(s.voice, VoiceGain(s.voice, s.groupGain, _lastSilentMaster), _scratch.data(), _lastSilentFrames, channels,
                 AudioClip::kSampleRate);
    }
    float peak = 0;
    // Capped at 1 to match the clamp at the end of Mix.
    for (float x : _scratch) peak = std::max(peak, std::min(std::abs(x), 1.0f));
    return _lastPeak = peak;
}

}  // namespace engine
