# Files of src/monetization (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
