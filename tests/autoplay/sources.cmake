jh_test_suite(jh_tests_autoplay LIBS jh_game SOURCES
  autoplay/AutoplayDecisionTest.cpp
  autoplay/AutoplaySteeringTest.cpp
  autoplay/DialogAutoplayTest.cpp
  autoplay/ProgressionTest.cpp
)
