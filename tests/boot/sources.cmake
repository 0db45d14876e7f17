jh_test_suite(jh_tests_boot LIBS jh_game SOURCES
  boot/AnalyticsListenersTest.cpp
  boot/BootTest.cpp
  boot/PurchasesGlueTest.cpp
  boot/ContentRulesTest.cpp
  boot/SavedEnumNamesTest.cpp
  boot/SavedValueRangesTest.cpp
)
