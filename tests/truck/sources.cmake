jh_test_suite(jh_tests_truck LIBS jh_game SOURCES
  truck/StorageCollectorTest.cpp
  truck/MovementHealthTest.cpp
  truck/PlayerSceneTest.cpp
  truck/TruckModelTest.cpp
  truck/TruckEffectsTest.cpp
  truck/SpawnerCleanerTest.cpp
  truck/MovementCoreChoiceTest.cpp
  truck/TruckTuningTest.cpp
)
