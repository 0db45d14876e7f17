# Files of src/camera (paths relative to src/).
# The camera rig over the player's truck, the see-through decor between it and the truck, their
# installer and registration.
list(APPEND JH_GAME_SOURCES
  camera/CameraController.cpp
  camera/MeshTransparentController.cpp
  camera/OverlappingObjectsTransparencyAdjuster.cpp
  camera/CameraInstaller.cpp
  camera/CameraComponents.cpp
)
