set(JH_WINDOW_SOURCES window/WindowBackend.cpp)
