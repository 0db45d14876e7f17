jh_test_suite(jh_tests_window WINDOWED LIBS jh_window jh_engine SOURCES
  window/RenderWindowTest.cpp
)
jh_test_suite(jh_tests_window_hud WINDOWED LIBS jh_game jh_window SOURCES
  window/HudWindowTest.cpp
)
# Controllers need no display: synthetic and virtual controller events through the input layer.
jh_test_suite(jh_tests_window_input LIBS jh_window jh_engine PkgConfig::SDL2 SOURCES
  window/GamepadInputTest.cpp
)
