jh_test_suite(jh_tests_ui LIBS jh_game SOURCES
  ui/TruckUpgradeItemTest.cpp
)
