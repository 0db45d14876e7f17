set(JH_APP_SOURCES
  app/Application.cpp
  app/CommandLine.cpp
  app/main.cpp
)
