jh_test_suite(jh_tests_skins LIBS jh_game SOURCES
  skins/SkinOfferTest.cpp
)
