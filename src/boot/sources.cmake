# Files of src/boot (paths relative to src/).
# Moved here from core/.
list(APPEND JH_GAME_SOURCES
  boot/AnalyticsListeners.cpp
  boot/BootComponents.cpp
  boot/ContentRules.cpp
  boot/Bootloader.cpp
  boot/DialogInstaller.cpp
  boot/DownloadProgressView.cpp
  boot/GameBootstrap.cpp
  boot/LoadingCurtain.cpp
  boot/RemoteAssetPreloader.cpp
  boot/ServicesInitiator.cpp
  boot/SavedValueRanges.cpp
  boot/ServicesInstaller.cpp
  boot/AudioInstaller.cpp
  boot/CommonComponents.cpp
  boot/RenderComponents.cpp
)
# Moved here from truck/.
list(APPEND JH_GAME_SOURCES
  boot/PlayerInstaller.cpp
)
# The checks of the authored content (--check-data): they assemble the whole world.
list(APPEND JH_GAME_SOURCES
  boot/TruckDataCheck.cpp
  boot/CodeAssetNames.cpp
  boot/EngineDataCheck.cpp
  boot/UiDataCheck.cpp
  boot/WorldDataCheck.cpp
)
# Localisation, links, device description and graphics quality for the dialogs (dialogs helper).
list(APPEND JH_GAME_SOURCES
  boot/UiServicesInstaller.cpp
  boot/LocalizationDataCheck.cpp
)
# The tutorial's step data and every lookup of its sequences.
list(APPEND JH_GAME_SOURCES
  boot/TutorialDataCheck.cpp
)
# The content check of the bonuses and quests.
list(APPEND JH_GAME_SOURCES
  boot/BonusDataCheck.cpp
)
# The purchases' reach into the bots and the HUD.
list(APPEND JH_GAME_SOURCES
  boot/PurchasesGlueInstaller.cpp
)
# The skin stands' view of the purchases.
list(APPEND JH_GAME_SOURCES
  boot/SkinShop.cpp
)
