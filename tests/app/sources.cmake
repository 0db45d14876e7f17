jh_test_suite(jh_tests_app LIBS jh_engine jh_core_save CLI11::CLI11 SOURCES
  app/CommandLineTest.cpp
  app/CrashReportTest.cpp
  app/DataDirLockTest.cpp
  app/LiveReloadTest.cpp
  app/RunRecordingTest.cpp
  app/SaveClockTest.cpp
  ${PROJECT_SOURCE_DIR}/src/app/CommandLine.cpp
  ${PROJECT_SOURCE_DIR}/src/app/CrashReportWriter.cpp
  ${PROJECT_SOURCE_DIR}/src/app/ProvokedFault.cpp
  ${PROJECT_SOURCE_DIR}/src/app/DataDirLock.cpp
  ${PROJECT_SOURCE_DIR}/src/app/LiveReload.cpp
  ${PROJECT_SOURCE_DIR}/src/app/RunRecording.cpp
  ${PROJECT_SOURCE_DIR}/src/app/SessionRecording.cpp
  ${PROJECT_SOURCE_DIR}/src/app/SaveClock.cpp
)
