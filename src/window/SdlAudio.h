#pragma once
// SdlAudio: opens the SDL sound device and feeds it from the world's AudioSystem mixer; with
// no device the mixer keeps its silent null sink (one log line says so).
namespace engine {
class AudioSystem;
}

namespace engine::window {

class SdlAudio {
public:
    // Must be destroyed before the AudioSystem (and so the world) it plays.
    explicit SdlAudio(AudioSystem& system);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

    bool IsOpen() const { return _device != 0; }

private:
    static void Callback(void* user, unsigned char* stream, int bytes);

    AudioSystem& _system;
    unsigned _device = 0;
    int _channels = 2;
    bool _initialisedSubsystem = false;
};

}  // namespace engine::window
