# Files of src/world (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
