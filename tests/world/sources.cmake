jh_test_suite(jh_tests_world LIBS jh_game SOURCES
  world/ScenarioTest.cpp
)
