# Files of src/bots (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
