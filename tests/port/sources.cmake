jh_test_suite(jh_tests_port LIBS jh_game SOURCES
  port/PortYardTest.cpp
)
