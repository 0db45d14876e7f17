jh_test_suite(jh_tests_ui LIBS jh_game SOURCES
  ui/TruckUpgradeItemTest.cpp
  ui/LocalizationTest.cpp
  ui/DialogsTest.cpp
  ui/DebugPanelTest.cpp
  ui/TouchPadTest.cpp
  ui/DesktopMenusTest.cpp
)
