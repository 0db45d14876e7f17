# Files of src/audio (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  audio/AudioController.cpp
  audio/AudioSourceMixerInstaller.cpp
  audio/SoundPlayer.cpp
  audio/VibrationsUtility.cpp
)
