# Files of src/uikit (paths relative to src/).
# Moved here from ui/.
list(APPEND JH_GAME_SOURCES
  uikit/Dialog.cpp
  uikit/DialogCaller.cpp
  uikit/DialogConfig.cpp
  uikit/DialogController.cpp
  uikit/DialogInfo.cpp
  uikit/DialogType.cpp
  uikit/PlayPause.cpp
  uikit/TransferAnimationObject.cpp
  uikit/TransferAnimationController.cpp
  uikit/UiKitInstaller.cpp
)
# Reward icon flights to the HUD counters (tasks, dialogs, the shop).
list(APPEND JH_GAME_SOURCES
  uikit/AnimationSource.cpp
)
