jh_test_suite(jh_tests_uikit LIBS jh_game SOURCES
  uikit/DialogTest.cpp
)
