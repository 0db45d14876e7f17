jh_test_suite(jh_tests_engine LIBS jh_engine SOURCES
  engine/EventTest.cpp
)
