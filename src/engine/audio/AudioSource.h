#pragma once
// AudioSource: plays a clip on its object: volume, pitch, loop, 2-D/3-D blend, output group.
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClip* Clip() const { return _voice.clip; }
    void SetClip(const AudioClip* c);
    float Volume() const { return _voice.volume; }
    void SetVolume(float v);
    // Playback speed and pitch together, 0..3 (0 holds the sound).
    float Pitch() const { return _voice.pitch; }
    void SetPitch(float p);
    bool Loop() const { return _voice.loop; }
    void SetLoop(bool l);
    // 0 = plain 2-D, 1 = fully attenuated and panned by the listener's distance.
    float SpatialBlend() const { return _voice.spatialBlend; }
    void SetSpatialBlend(float b);
    bool Mute() const { return _voice.mute; }
    void SetMute(bool m);
    AudioMixerGroup* OutputAudioMixerGroup() const { return _voice.group; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* g);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool p) { _playOnAwake = p; }
    // Full volume within this distance; silent beyond the maximum (world units).
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float d) { _minDistance = d > 0.01f ? d : 0.01f; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float d) { _maxDistance = d; }

    // Starts the clip from the beginning (no clip: nothing happens).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // Playback position, seconds.
    float Time() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    AudioVoice _voice;
    AudioSystem* _system = nullptr;  // outlives every object (owned by the world)
    bool _playOnAwake = false;
    bool _registered = false;
    float _minDistance = 10.0f;
    float _maxDistance = 300.0f;
};

}  // namespace engine
