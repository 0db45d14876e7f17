#pragma once
// AudioSystem: the per-world software mixer: owns the mixer groups and the clip library, mixes
// every playing audio source (pitch, volume, group gain, 3-D attenuation and pan) into the
// sound device, or into a null sink headless so playback time still runs.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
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
    // Synthesises every *.json recipe in `dir`; a bad recipe is logged and skipped. Returns
    // how many clips loaded.
    int LoadClips(const std::filesystem::path& dir);
    const AudioClip& AddClip(AudioClip clip);
    const AudioClip* Clip(const std::string& name) const;

    // ---- listener ----
    // The listener's pose (the main camera when the renderer sets it); none = at the origin.
    void SetListener(Transform* t);
    // Global volume 0..1 (muted while adverts play).
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float v) { _listenerVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }

    // ---- output ----
    // A real device pulls samples through Mix from its own thread; without one the frame hook
    // mixes into a null sink.
    void AttachDevice(int sampleRate, int channels);
    void DetachDevice();
    bool HasDevice() const { return _deviceRate > 0; }
    int OutputRate() const { return _deviceRate > 0 ? _deviceRate : AudioClip::kSampleRate; }
    // Interleaved float output (channels 1 or 2), overwriting `out`.
    void Mix(float* out, int frames, int channels);
    // Peak absolute sample of the last null-sink mix (tests listen with it).
    float LastPeak() const { return _lastPeak; }

    // ---- sources (used by AudioSource) ----
    void AddVoice(AudioVoice* v);
    void RemoveVoice(AudioVoice* v);
    std::mutex& Lock() { return _mutex; }
    // Updates one voice's 3-D gain and pan from a world position (under the lock).
    void Spatialise(AudioVoice& v, const Vec3& position, float minDistance, float maxDistance) const;

private:
    void NullSinkStep();

    World& _world;
    AudioMixer _mixer;
    std::map<std::string, std::unique_ptr<AudioClip>> _clips;
    std::vector<AudioVoice*> _voices;
    std::mutex _mutex;
    GameObject* _listener = nullptr;  // checked for life before use
    float _listenerVolume = 1;
    int _deviceRate = 0;
    double _pendingFrames = 0;
    std::vector<float> _scratch;
    float _lastPeak = 0;
    EventToken _hook = 0;
};

}  // namespace engine
