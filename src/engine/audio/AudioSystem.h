#pragma once
// AudioSystem: the per-world software mixer: owns the mixer groups and the clip library, mixes
// every playing audio source (pitch, volume, group gain, 3-D attenuation and pan) into the
// sound device. Without a device playback time still runs, but nothing is mixed unless asked for.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecipe.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;

// Playback state of one source; shared with the audio thread under the system's lock.
struct AudioVoice {
    const AudioClip* clip = nullptr;
    double position = 0;  // in clip samples
    float volume = 1, pitch = 1, spatialBlend = 0;
    bool loop = false, playing = false, paused = false, mute = false;
    bool ignoreListenerVolume = false;  // sounds of their own, such as an advert's, over a muted game
    AudioMixerGroup* group = nullptr;
    float gain3d = 1, pan = 0;  // from the listener, updated each frame
};

class AudioSystem {
public:
    static AudioSystem& Of(World& world);

    explicit AudioSystem(World& world);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    AudioMixer& Mixer() { return _mixer; }

    // ---- clips ----
    // Checks every *.json recipe in `dir`; a bad recipe is logged and skipped. Returns how many
    // clips loaded. A clip is synthesised (or read from the clip cache) when first asked for.
    int LoadClips(const std::filesystem::path& dir);
    const AudioClip& AddClip(AudioClip clip);
    const AudioClip* Clip(const std::string& name) const;
    // Where synthesised clips are kept between runs, by recipe hash; empty (the default) keeps none.
    // A damaged cache file is ignored and written anew.
    void SetClipCache(const std::filesystem::path& dir) { _cacheDir = dir; }

    // ---- listener ----
    // The listener's pose (the main camera when the renderer sets it); none = at the origin.
    void SetListener(Transform* t);
    // Global volume 0..1 (muted while adverts play).
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float v) { _listenerVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }

    // ---- output ----
    // A real device pulls samples through Mix from its own thread; without one the frame hook
    // only moves playback on. With a device, sources make their clips' samples before they play.
    void AttachDevice(int sampleRate, int channels);
    void DetachDevice();
    bool HasDevice() const { return _deviceRate > 0; }
    int OutputRate() const { return _deviceRate > 0 ? _deviceRate : AudioClip::kSampleRate; }
    // Interleaved float output (channels 1 or 2), overwriting `out`.
    void Mix(float* out, int frames, int channels);
    // Peak absolute sample of what the last frame without a device would have sounded like
    // (tests listen with it); mixed only when asked.
    float LastPeak() const;

    // ---- sources (used by AudioSource) ----
    void AddVoice(AudioVoice* v);
    void RemoveVoice(AudioVoice* v);
    std::mutex& Lock() { return _mutex; }
    // Updates one voice's 3-D gain and pan from a world position (under the lock).
    void Spatialise(AudioVoice& v, const Vec3& position, float minDistance, float maxDistance) const;

private:
    // A voice as it stood when the last silent frame began, with its group's gain then.
    struct SilentVoice {
        AudioVoice voice;
        float groupGain;
    };
    void NullSinkStep();
    // Puts the recipe's clip in the library; its samples come from the cache or the synthesiser
    // when first needed.
    const AudioClip& Install(const std::string& name, AudioRecipe recipe) const;

    World& _world;
    AudioMixer _mixer;
    // Clips are synthesised on first use, so the library fills from const lookups.
    mutable std::map<std::string, std::unique_ptr<AudioClip>> _clips;
    mutable std::map<std::string, AudioRecipe> _recipes;  // loaded, not yet synthesised
    std::filesystem::path _cacheDir;
    std::vector<AudioVoice*> _voices;
    mutable std::mutex _mutex;
    GameObject* _listener = nullptr;  // checked for life before use
    float _listenerVolume = 1;
    int _deviceRate = 0;
    double _pendingFrames = 0;
    std::vector<SilentVoice> _lastSilent;  // the last silent frame's voices, for LastPeak
    int _lastSilentFrames = 0;
    float _lastSilentMaster = 1;
    mutable std::vector<float> _scratch;
    mutable float _lastPeak = 0;
    mutable bool _peakStale = false;
    EventToken _hook = 0;
};

}  // namespace engine
