list(APPEND JH_GAME_SOURCES
)
# Delayed callbacks, database reset, authored-content reader (economy helper).
list(APPEND JH_GAME_SOURCES
  core/DelayedCallback.cpp
  core/ContentReader.cpp
)
