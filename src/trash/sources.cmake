# Files of src/trash (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
