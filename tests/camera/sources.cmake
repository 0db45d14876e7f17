jh_test_suite(jh_tests_camera LIBS jh_game SOURCES
  camera/FramingTest.cpp
)
