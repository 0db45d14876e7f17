set(JH_ENGINE_SOURCES engine/Log.cpp)
