jh_test_suite(jh_tests_core LIBS jh_game SOURCES
  core/ValueTextTest.cpp
  core/DataHelperTest.cpp
  core/TamperTest.cpp
  core/WriterTest.cpp
  core/CrashTest.cpp
  core/ComponentsTest.cpp
  core/ModelLibraryTest.cpp
  core/DelayedCallbackTest.cpp
  core/UtilsTest.cpp
  core/SaveFailureTest.cpp
)
