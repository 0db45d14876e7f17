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
# Reward icon flights (used by tasks, dialogs and the shop).
list(APPEND JH_GAME_SOURCES
  uikit/AnimationSource.cpp
)
# Settings, rate-us, level-up, new-truck, get-boost and bonus reward dialogs; the premium shop;
# the debug panel (dialogs helper).
list(APPEND JH_GAME_SOURCES
  ui/ExternalLinks.cpp
  ui/UiSound.cpp
  ui/SettingsDialog.cpp
  ui/RateUsShower.cpp
  ui/RateUsDialog.cpp
  ui/LevelUpDialog.cpp
  ui/NewTruckDialog.cpp
)
list(APPEND JH_GAME_SOURCES
  ui/GetBoostDialog.cpp
  ui/CollectingBonusDialog.cpp
  ui/TimeLimitTimer.cpp
  ui/PurchaseView.cpp
  ui/PurchaseViews.cpp
  ui/NavigationBar.cpp
  ui/PremShopDialog.cpp
)
list(APPEND JH_GAME_SOURCES
  ui/DebugWidgets.cpp
  ui/DebugPanel.cpp
)
