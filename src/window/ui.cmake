# UI, input and audio side of the window backend.
list(APPEND JH_WINDOW_SOURCES
  window/SdlAudio.cpp
  window/GamepadInput.cpp
  window/SdlInput.cpp
  window/WindowModeKeys.cpp
  window/UiRenderer.cpp
)
