jh_test_suite(jh_tests_app LIBS jh_engine SOURCES
  app/CommandLineTest.cpp
  app/RunRecordingTest.cpp
  ${PROJECT_SOURCE_DIR}/src/app/CommandLine.cpp
  ${PROJECT_SOURCE_DIR}/src/app/RunRecording.cpp
)
