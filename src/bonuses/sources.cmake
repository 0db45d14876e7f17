# Files of src/bonuses (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
