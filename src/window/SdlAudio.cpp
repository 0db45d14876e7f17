#include "window/SdlAudio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::window {

namespace {
// True when some sound server or device could exist. Without one, probing the drivers makes
// the ALSA library print a page of errors; one line of ours says it better.
bool SoundOutputMayExist() {
    if (const char* d = std::getenv("SDL_AUDIODRIVER"); d && *d) return true;  // the user chose
    std::error_code ec;
    if (std::getenv("PULSE_SERVER")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        if (std::filesystem::exists(std::filesystem::path(run) / "pulse" / "native", ec)) return true;
        if (std::filesystem::exists(std::filesystem::path(run) / "pipewire-0", ec)) return true;
    }
    return std::filesystem::exists("/dev/snd", ec) && !std::filesystem::is_empty("/dev/snd", ec);
}
}  // namespace

SdlAudio::SdlAudio(AudioSystem& system) : _system(system) {
    if (!SoundOutputMayExist()) {
        Log::Info("[Audio] No sound device found; playing into a silent device");
        return;
    }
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
