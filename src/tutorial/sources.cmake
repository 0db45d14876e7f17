# Files of src/tutorial (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
