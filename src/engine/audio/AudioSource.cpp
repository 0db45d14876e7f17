/*
 * Plays a clip through a single AudioVoice that the world's AudioSystem mixes. OnEnable registers
 * the voice's address with the system, and OnDisable or the destructor withdraws it. While the
 * voice is registered the audio thread may be reading it, so setters and playback calls change it
 * under the system's lock.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {
// Edits a voice under the system's lock once the audio thread can see it.
template <typename F>
void Edit(AudioSystem* system, bool registered, F&& f) {
    if (system && registered) {
        std::lock_guard lock(system->Lock());
        f();
    } else {
        f();
    }
}
}  // namespace

// Covers a source destroyed while still enabled; the system would otherwise keep a pointer to a
// dead voice.
AudioSource::~AudioSource() {
    if (_registered) {
        if (AudioSystem* s = _system) s->RemoveVoice(&_voice);
    }
}

void AudioSource::SetClip(const AudioClip* c) {
    if (c && _system && _system->HasDevice()) c->Samples();  // made here, never on the device's thread
    // Clip and position change under one lock, so the mixer never reads the new clip at the old
    // clip's position. A source that is playing goes on with the new clip from its start.
    Edit(_system, _registered, [&] {
        _voice.clip = c;
        _voice.position = 0;
    });
}
void AudioSource::SetVolume(float v) {
    Edit(_system, _registered, [&] { _voice.volume = std::clamp(v, 0.0f, 1.0f); });
}
void AudioSource::SetPitch(float p) {
    Edit(_system, _registered, [&] { _voice.pitch = std::clamp(p, 0.0f, 3.0f); });
}
void AudioSource::SetLoop(bool l) {
    Edit(_system, _registered, [&] { _voice.loop = l; });
}
void AudioSource::SetSpatialBlend(float b) {
    Edit(_system, _registered, [&] { _voice.spatialBlend = std::clamp(b, 0.0f, 1.0f); });
}
void AudioSource::SetMute(bool m) {
    Edit(_system, _registered, [&] { _voice.mute = m; });
}
void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* g) {
    Edit(_system, _registered, [&] { _voice.group = g; });
}

void AudioSource::Play() {
    if (!_voice.clip) return;
    // Play can be called before the component's own OnEnable has run, so it registers the voice
    // itself.
    if (!_registered && IsActiveAndEnabled()) OnEnable();
    if (!_registered) return;  // a disabled source stays silent
    if (_system && _system->HasDevice()) _voice.clip->Samples();
    Edit(_system, _registered, [&] {
        _voice.position = 0;
        _voice.playing = true;
        _voice.paused = false;
    });
}

void AudioSource::Stop() {
    Edit(_system, _registered, [&] {
        _voice.playing = false;
        _voice.paused = false;
        _voice.position = 0;
    });
}

void AudioSource::Pause() {
    Edit(_system, _registered, [&] { _voice.paused = true; });
}
void AudioSource::UnPause() {
    Edit(_system, _registered, [&] { _voice.paused = false; });
}

// A paused source counts as not playing. The lock is needed because mixing clears the playing flag
// itself when a one-shot ends.
bool AudioSource::IsPlaying() const {
    if (_system && _registered) {
        std::lock_guard lock(_system->Lock());
        return _voice.playing && !_voice.paused;
    }
    return _voice.playing && !_voice.paused;
}

// Position counts the clip's samples, so this is time within the clip, not time elapsed: 66150
// samples at 44100 Hz are 1.5 s, reached in 0.75 s at pitch 2.
float AudioSource::Time() const {
    if (!_voice.clip || _voice.clip->SampleRate() <= 0) return 0;
    if (_system && _registered) {
        std::lock_guard lock(_system->Lock());
        return static_cast<float>(_voice.position / _voice.clip->SampleRate());
    }
    return static_cast<float>(_voice.position / _voice.clip->SampleRate());
}

void AudioSource::OnEnable() {
    if (_registered) return;
    _system = &AudioSystem::Of(GetWorld());
    _system->AddVoice(&_voice);
    // Set before Play, which would otherwise find the source unregistered and call OnEnable again.
    _registered = true;
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    if (!_registered) return;
    // Rewinds as well, so enabling the source again does not resume the old sound; only Play or
    // play-on-awake starts it.
    Stop();
    _system->RemoveVoice(&_voice);
    _registered = false;
}

void AudioSource::LateUpdate() {
    // With a blend of 0 the mixer gives the 3-D gain and pan no weight, so there is nothing to
    // refresh.
    if (!_registered || _voice.spatialBlend <= 0 || !_voice.playing) return;
    std::lock_guard lock(_system->Lock());
    _system->Spatialise(_voice, transform().Position(), _minDistance, _maxDistance);
}

}  // namespace engine
