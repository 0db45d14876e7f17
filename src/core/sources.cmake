list(APPEND JH_GAME_SOURCES
  core/DataHelper.cpp
  core/DataHelperValues.cpp
  core/DateText.cpp
  core/Md5.cpp
  core/SqlManager.cpp
  core/SqliteDataContainer.cpp
  core/ValueText.cpp
)
# Delayed callbacks, database reset, authored-content reader (economy helper).
list(APPEND JH_GAME_SOURCES
  core/DelayedCallback.cpp
  core/ContentReader.cpp
)
