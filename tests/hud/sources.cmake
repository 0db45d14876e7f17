jh_test_suite(jh_tests_hud LIBS jh_game SOURCES
  hud/HudBarsTest.cpp
  hud/WorldViewsTest.cpp
  hud/LevelUpDialogTest.cpp
  hud/BoostIndicatorsTest.cpp
)
