jh_test_suite(jh_tests_world LIBS jh_game SOURCES
  world/ScenarioTest.cpp
  world/LocationsTest.cpp
  world/WorldLayoutTest.cpp
  world/WorldViewsTest.cpp
  world/DoorsTest.cpp
  world/LookTest.cpp
  world/MomentEffectsTest.cpp
  world/WorldEffectsTest.cpp
)
