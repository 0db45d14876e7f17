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
  ui/DebugPanelLoader.cpp
  ui/TouchPadStates.cpp
  ui/UITouchPad.cpp
  ui/DialogsComponents.cpp
  ui/UiTerms.cpp
)
# The desktop: pause menu and controller, controls screen, display and accessibility settings,
# captions.
list(APPEND JH_GAME_SOURCES
  ui/CaptionsView.cpp
  ui/ControlsDialog.cpp
  ui/DesktopComponents.cpp
  ui/DesktopInstaller.cpp
  ui/DesktopSettings.cpp
  ui/DialogSwitchButton.cpp
  ui/DisplaySettingsDialog.cpp
  ui/PauseController.cpp
  ui/PauseMenuDialog.cpp
)
# The views' injectors, bound by the composition root.
list(APPEND JH_GAME_SOURCES
  ui/UiInstaller.cpp
)
