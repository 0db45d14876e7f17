jh_test_suite(jh_tests_audio LIBS jh_game SOURCES
  audio/AudioTest.cpp
)
