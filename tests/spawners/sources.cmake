jh_test_suite(jh_tests_spawners LIBS jh_game SOURCES
  spawners/LocationsTest.cpp
  spawners/SpawnerTimerTest.cpp
  spawners/SpawnerUnitTest.cpp
  spawners/TruckUpgradeItemTest.cpp
  spawners/WorldLayoutTest.cpp
  spawners/WorldViewsTest.cpp
  spawners/ProgressionTest.cpp
)
