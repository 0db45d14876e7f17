#pragma once
// HudSound: plays one of the UI sounds when an audio controller is there; a sound the authored
// player lacks is skipped, so a view never fails over its sound.
#include "audio/SoundPlayer.h"

namespace game {

class AudioController;

void PlayHudSound(AudioController* audio, SoundPlayer::SoundType type, float volume);

}  // namespace game
