set(JH_PLATFORM_SOURCES
  platform/AnalyticsSettings.cpp
  platform/LocalAnalyticsClient.cpp
)
