/*
 * Plays a HUD sound; a null controller or a std::out_of_range ends the call silently, while other
 * exceptions still reach the caller.
 */
#include "hud/HudSound.h"

#include "audio/AudioController.h"

#include <stdexcept>

namespace game {

void PlayHudSound(AudioController* audio, SoundPlayer::SoundType type, float volume) {
    if (!audio) return;
    try {
        audio->GetSoundPlayer().PlaySoundByType(type, volume);
    } catch (const std::out_of_range&) {
    }
}

}  // namespace game
