# Files of src/economy (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  economy/ModifiersHandler.cpp
  economy/PlayerResourceService.cpp
  economy/ResourceRewardConfig.cpp
  economy/ExperienceData.cpp
  economy/ExperienceService.cpp
  economy/TruckUpgradesData.cpp
  economy/TruckCharacteristicsManager.cpp
  economy/EconomyDataCheck.cpp
  economy/DataBaseResetter.cpp
)
