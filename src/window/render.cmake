# Renderer side of the window backend.
list(APPEND JH_WINDOW_SOURCES
  window/GlEffectRenderer.cpp
  window/GlFrameTarget.cpp
  window/GlProgram.cpp
  window/GlRenderer.cpp
  window/VirtualDisplay.cpp
)
# ImGui's SDL and OpenGL 3 backends, built from the sources Debian ships; they are not our code,
# so their warnings are off, and the GL one loads its functions through libepoxy like we do.
set(JH_IMGUI_BACKENDS /usr/share/doc/libimgui-dev/examples/backends)
list(APPEND JH_WINDOW_SOURCES ${JH_IMGUI_BACKENDS}/imgui_impl_sdl.cpp ${JH_IMGUI_BACKENDS}/imgui_impl_opengl3.cpp)
set_source_files_properties(${JH_IMGUI_BACKENDS}/imgui_impl_sdl.cpp PROPERTIES COMPILE_OPTIONS "-w")
set_source_files_properties(${JH_IMGUI_BACKENDS}/imgui_impl_opengl3.cpp PROPERTIES
  COMPILE_OPTIONS "-w;-include;epoxy/gl.h" COMPILE_DEFINITIONS IMGUI_IMPL_OPENGL_LOADER_CUSTOM)
set_property(SOURCE ${JH_IMGUI_BACKENDS}/imgui_impl_sdl.cpp ${JH_IMGUI_BACKENDS}/imgui_impl_opengl3.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/window/WindowBackend.cpp APPEND PROPERTY INCLUDE_DIRECTORIES /usr/include/imgui/backends)
