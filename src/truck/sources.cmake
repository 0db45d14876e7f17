# Files of src/truck (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
