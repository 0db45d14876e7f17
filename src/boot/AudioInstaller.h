#pragma once
// AudioInstaller: the game scene's audio controller, over the world's mixer and the authored sound
// player; the stored volumes are applied when it is made and again once the scene's services start.
#include "engine/scene/Installer.h"

namespace engine {
class AudioMixer;
}

namespace game {

class SoundPlayer;

class AudioInstaller : public engine::Installer {
public:
    // Authored: the scene's sound player. The mixer is the world's own unless set.
    void SetSoundPlayer(SoundPlayer* soundPlayer) { _soundPlayer = soundPlayer; }
    void SetAudioMixer(engine::AudioMixer* mixer) { _audioMixer = mixer; }

    void InstallBindings(engine::Container& container) override;
    void OnContainerStarted(engine::Container& container) override;

private:
    SoundPlayer& SoundPlayerOrFallback();

    engine::AudioMixer* _audioMixer = nullptr;
    SoundPlayer* _soundPlayer = nullptr;
};

}  // namespace game
