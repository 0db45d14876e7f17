jh_test_suite(jh_tests_bots LIBS jh_game SOURCES
  bots/BotBrainTest.cpp
  bots/BotsConfigTest.cpp
  bots/EnemiesTest.cpp
  bots/TruckBotsTest.cpp
)
