#include "ui/UiSound.h"

#include "audio/AudioController.h"

#include <stdexcept>

namespace game {

void PlayUiSound(AudioController* audio, SoundPlayer::SoundType type, float volume) {
    if (!audio) return;
    try {
        audio->GetSoundPlayer().PlaySoundByType(type, volume);
    } catch (const std::exception&) {
        // Not authored in this scene's sound player: a click stays silent rather than failing.
    }
}

}  // namespace game
