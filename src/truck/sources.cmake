# Files of src/truck (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  truck/UpgradeableTruckModule.cpp
  truck/TrashStorage.cpp
  truck/TrashCollector.cpp
  truck/TruckInstaller.cpp
  truck/TrashCollectorAgent.cpp
  truck/TrashCollectorRadiusView.cpp
)
list(APPEND JH_GAME_SOURCES
  truck/MovementCoreConfig.cpp
  truck/TruckTuning.cpp
  truck/TruckDataCheck.cpp
  truck/MovementCoreConfigAbstract.cpp
  truck/SciFiMovementCoreConfig.cpp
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
# Navigation pointers (world helper).
list(APPEND JH_GAME_SOURCES
  truck/Pointer.cpp
  truck/TrashPointer.cpp
  truck/HomePointer.cpp
  truck/Navigation.cpp
)
# Truck models, skins and the truck's visual effects.
list(APPEND JH_GAME_SOURCES
  truck/TruckModel.cpp
  truck/TruckModels.cpp
  truck/TruckModelPool.cpp
  truck/ModelControllerConfig.cpp
  truck/TruckModelController.cpp
  truck/DriftEffect.cpp
)
list(APPEND JH_GAME_SOURCES
  truck/CameraShaker.cpp
  truck/PlayerReadout.cpp
  truck/TruckSoundsController.cpp
  truck/TruckComponents.cpp
)
list(APPEND JH_GAME_SOURCES
  truck/TruckFastEffectController.cpp
  truck/TruckObjectsDetector.cpp
  truck/TruckEffects.cpp
  truck/SpawnerCleaner.cpp
  truck/SciFiCollectorScanner.cpp
  truck/SciFiCollectorScannerController.cpp
  truck/SciFiTruckModel.cpp
)
list(APPEND JH_GAME_SOURCES
  truck/SciFiMovementCore.cpp
  truck/ModelAnimator.cpp
)
