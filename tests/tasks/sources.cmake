jh_test_suite(jh_tests_tasks LIBS jh_game SOURCES
  tasks/GameTasksTest.cpp
  tasks/TaskViewsTest.cpp
)
