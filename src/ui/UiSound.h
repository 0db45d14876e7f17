#pragma once
// UiSound: plays a sound of the scene's sound player for a dialog or card; a scene whose player
// lacks the sound (or has no audio at all) stays silent instead of failing the click.
#include "audio/SoundPlayer.h"

namespace game {

class AudioController;

void PlayUiSound(AudioController* audio, SoundPlayer::SoundType type, float volume);
inline void PlayClick(AudioController* audio) { PlayUiSound(audio, SoundPlayer::SoundType::CLICK, 0.1f); }

}  // namespace game
