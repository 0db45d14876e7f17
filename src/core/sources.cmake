list(APPEND JH_GAME_SOURCES core/GameAnchor.cpp)
