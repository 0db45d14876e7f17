jh_test_suite(jh_tests_window WINDOWED LIBS jh_window jh_engine SOURCES
  window/RenderWindowTest.cpp
)
jh_test_suite(jh_tests_window_hud WINDOWED LIBS jh_game jh_window SOURCES
  window/HudWindowTest.cpp
)
# Controllers need no display: synthetic and virtual controller events through the input layer.
# SDL's own flags define _REENTRANT, which a header precompiled without it refuses (gcc).
jh_test_suite(jh_tests_window_input PCH_GROUP test_sdl LIBS jh_window jh_engine PkgConfig::SDL2 SOURCES
  window/GamepadInputTest.cpp
)
