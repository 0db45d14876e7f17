# The window backend: the renderer's part and the UI/audio/input part list their own files.
set(JH_WINDOW_SOURCES window/WindowBackend.cpp)
include(window/render.cmake)
include(window/ui.cmake)
