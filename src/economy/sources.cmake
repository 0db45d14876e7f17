# Files of src/economy (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
