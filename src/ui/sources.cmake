# Files of src/ui (paths relative to src/).
# Dialog system and the reset-progress dialog (boot helper).
list(APPEND JH_GAME_SOURCES
  ui/ResetProgressDialog.cpp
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
# Component registration of the dialogs and the HUD.
list(APPEND JH_GAME_SOURCES
  ui/UiComponents.cpp
)
