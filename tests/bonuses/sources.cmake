jh_test_suite(jh_tests_bonuses LIBS jh_game SOURCES
  bonuses/BonusesTest.cpp
  bonuses/QuestsTest.cpp
)
