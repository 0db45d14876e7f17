set(JH_APP_SOURCES
  app/Application.cpp
  app/BalanceReport.cpp
  app/CommandLine.cpp
  app/DataDirLock.cpp
  app/ContentDigest.cpp
  app/RunRecorder.cpp
  app/RunRecording.cpp
  app/SaveClock.cpp
  app/SaveSnapshot.cpp
  app/WorldBench.cpp
  app/main.cpp
)
if(JH_BUILD_WINDOW)
  list(APPEND JH_APP_SOURCES app/WindowRun.cpp app/TruckVisibilityProbe.cpp)
endif()
