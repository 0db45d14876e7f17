# Files of src/ui (paths relative to src/).
# Dialog system and the reset-progress dialog (boot helper).
list(APPEND JH_GAME_SOURCES
  ui/Dialog.cpp
  ui/DialogCaller.cpp
  ui/DialogConfig.cpp
  ui/DialogController.cpp
  ui/DialogInfo.cpp
  ui/DialogType.cpp
  ui/ResetProgressDialog.cpp
)
# World transfer animations and the money/storage read-out (truck helper).
list(APPEND JH_GAME_SOURCES
  ui/TransferAnimationObject.cpp
  ui/TransferAnimationController.cpp
)
# Truck upgrade dialog rows (world helper).
list(APPEND JH_GAME_SOURCES
  ui/TruckUpgradeItemModel.cpp
)
# Truck upgrade dialog (world helper).
list(APPEND JH_GAME_SOURCES
  ui/TruckUpgradeDialogItem.cpp
  ui/TruckUpgradeDialogSkinPanel.cpp
  ui/TruckUpgradeDialog.cpp
)
