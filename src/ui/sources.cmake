# Files of src/ui (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
