jh_test_suite(jh_tests_trash LIBS jh_game SOURCES
  trash/SpawnerTimerTest.cpp
  trash/SpawnerUnitTest.cpp
  trash/TrashTest.cpp
)
