jh_test_suite(jh_tests_monetization LIBS jh_game SOURCES
  monetization/PurchasesTest.cpp
  monetization/PurchaseHandlerTest.cpp
  monetization/AdsTest.cpp
  monetization/BoostViewsTest.cpp
)
