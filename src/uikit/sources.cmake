# Files of src/uikit (paths relative to src/).
# Moved here from ui/.
list(APPEND JH_GAME_SOURCES
  uikit/Dialog.cpp
  uikit/DialogCaller.cpp
  uikit/DialogConfig.cpp
  uikit/DialogController.cpp
  uikit/DialogInfo.cpp
  uikit/DialogType.cpp
  uikit/TransferAnimationObject.cpp
  uikit/TransferAnimationController.cpp
)
