# Delayed callbacks, authored-content reader.
list(APPEND JH_GAME_SOURCES
  core/DelayedCallback.cpp
  core/ContentReader.cpp
)
