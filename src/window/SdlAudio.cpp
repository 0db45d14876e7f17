#include "window/SdlAudio.h"

#include "engine/AudioSystem.h"
#include "engine/Log.h"

#include <SDL.h>

namespace engine::window {

SdlAudio::SdlAudio(AudioSystem& system) : _system(system) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info("[Audio] No sound device ({}); playing into a silent device", SDL_GetError());
            return;
        }
        _initialisedSubsystem = true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (_device == 0) {
        Log::Info("[Audio] No sound device ({}); playing into a silent device", SDL_GetError());
        return;
    }
    // Mix fills the first two channels of a wider layout; the others stay silent.
    _channels = have.channels;
    _system.AttachDevice(have.freq, _channels);
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudio::~SdlAudio() {
    if (_device) {
        SDL_CloseAudioDevice(_device);  // waits for a running callback
        _system.DetachDevice();
    }
    if (_initialisedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* user, unsigned char* stream, int bytes) {
    auto* self = static_cast<SdlAudio*>(user);
    const int frames = bytes / static_cast<int>(sizeof(float) * self->_channels);
    self->_system.Mix(reinterpret_cast<float*>(stream), frames, self->_channels);
}

}  // namespace engine::window
