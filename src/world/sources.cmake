# Files of src/world (paths relative to src/).
list(APPEND JH_GAME_SOURCES)
list(APPEND JH_GAME_SOURCES
  world/LocationType.cpp
  world/GameLocation.cpp
  world/GameLocationLinks.cpp
  world/GlacierLocation.cpp
  world/CollidersLocationResolver.cpp
  world/LocationController.cpp
  world/GatesPopUp.cpp
  world/TruckClearance.cpp
  world/HitFeedback.cpp
  world/LocationGatesController.cpp
)
# Interactive objects: exchanger, health operators (truck helper).
list(APPEND JH_GAME_SOURCES
  world/InteractiveObject.cpp
  world/ExchangerInteractiveObject.cpp
  world/ExchangerSaleEffects.cpp
  world/HealthOperator.cpp
)
list(APPEND JH_GAME_SOURCES
  world/HomeArea.cpp
  world/HomeAreaDataCheck.cpp
)
# World layout as data: decor, registry, spawner plans, installer, data check, ambient sound.
list(APPEND JH_GAME_SOURCES
  world/WorldShape.cpp
  world/WorldComponents.cpp
  world/SpawnerConfigs.cpp
  world/LocationInstaller.cpp
  world/EnvironmentSoundController.cpp
)
# Automatic doors.
list(APPEND JH_GAME_SOURCES
  world/InteractableDoorData.cpp
  world/DoorsDetector.cpp
  world/DoorComponents.cpp
)
# How the world looks: place atmosphere and ground, water, damage flash.
list(APPEND JH_GAME_SOURCES
  world/LookComponents.cpp
  world/PlaceLook.cpp
  world/PostProcessingController.cpp
)
# Object references of the layout documents; the volcano's glow.
list(APPEND JH_GAME_SOURCES
  world/WorldRefs.cpp
  world/VolcanoEruptionController.cpp
)
list(APPEND JH_GAME_SOURCES
  world/MomentEffects.cpp
)
# Trees that sway on screen and shed leaves when hit.
list(APPEND JH_GAME_SOURCES
  world/TreeAnimationController.cpp
  world/TreeAnimationSetup.cpp
)
