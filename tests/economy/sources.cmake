jh_test_suite(jh_tests_economy LIBS jh_game SOURCES
  economy/PlayerResourceServiceTest.cpp
  economy/DataBaseResetterTest.cpp
  economy/ExperienceServiceTest.cpp
  economy/TruckCharacteristicsManagerTest.cpp
  economy/EconomyDataTest.cpp
)
