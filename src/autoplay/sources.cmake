# Files of src/autoplay (paths relative to src/).
# Moved here from truck/.
list(APPEND JH_GAME_SOURCES
  autoplay/AutoplayPolicy.cpp
)
# Moved here from world/.
list(APPEND JH_GAME_SOURCES
  autoplay/ProgressionAutoplay.cpp
)
# The decision both drivers share.
list(APPEND JH_GAME_SOURCES
  autoplay/AutoplayDecision.cpp
  autoplay/AutoplaySteering.cpp
)
# Bonuses and quests on top of the progression driver.
list(APPEND JH_GAME_SOURCES
  autoplay/BonusAutoplay.cpp
)
# Following the tutorial from a fresh save.
list(APPEND JH_GAME_SOURCES
  autoplay/TutorialAutoplay.cpp
)
# Answering windows and the stuck detector.
list(APPEND JH_GAME_SOURCES
  autoplay/DialogAutoplay.cpp
  autoplay/StallWatch.cpp
)
# The scripted first session of tools/playtest.sh (--playtest): synthetic input only.
list(APPEND JH_GAME_SOURCES
  autoplay/PlaytestPlayer.cpp
)
# The drivers for the rivals, the task board and the boosts (moved here from their gameplay folders).
list(APPEND JH_GAME_SOURCES
  autoplay/BotsAutoplay.cpp
  autoplay/MonetizationAutoplay.cpp
  autoplay/TasksAutoplay.cpp
)
