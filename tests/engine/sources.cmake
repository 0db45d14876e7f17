jh_test_suite(jh_tests_engine LIBS jh_engine SOURCES
  engine/ContainerTest.cpp
  engine/EventTest.cpp
  engine/RoutineTest.cpp
  engine/WorldTest.cpp
)
