jh_test_suite(jh_tests_analytics LIBS jh_game SOURCES
  analytics/MetricsHubTest.cpp
)
