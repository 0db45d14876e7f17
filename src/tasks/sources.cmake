# Files of src/tasks (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
