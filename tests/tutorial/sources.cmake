jh_test_suite(jh_tests_tutorial LIBS jh_game SOURCES
  tutorial/TutorEngineTest.cpp
  tutorial/TutorViewAidsTest.cpp
  tutorial/TutorDataTest.cpp
  tutorial/TutorGameTest.cpp
)
