# Files of src/truck (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  truck/UpgradeableTruckModule.cpp
  truck/TrashStorage.cpp
  truck/TrashCollector.cpp
  truck/TrashCollectorAgent.cpp
  truck/TrashCollectorRadiusView.cpp
)
list(APPEND JH_GAME_SOURCES
  truck/MovementCoreConfig.cpp
  truck/MovementCore.cpp
  truck/MovementCoreAgent.cpp
  truck/HealthController.cpp
  truck/HealthAgent.cpp
)
list(APPEND JH_GAME_SOURCES
  truck/Zorbel.cpp
  truck/PlayerInstanceController.cpp
)
list(APPEND JH_GAME_SOURCES
  truck/WheelsAnimator.cpp
  truck/TruckFactory.cpp
)
list(APPEND JH_GAME_SOURCES
  truck/AutoplayPolicy.cpp
)
