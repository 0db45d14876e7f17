# Files of src/analytics (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  analytics/MetricsEvent.cpp
  analytics/MetricsHub.cpp
)
