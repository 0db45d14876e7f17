# Files of src/audio (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  audio/VibrationsUtility.cpp
)
