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
# The checks of the authored content (--check-data) that need the whole game's component
# registration or folders above their data's: the rest sit beside their data.
list(APPEND JH_GAME_SOURCES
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
# The content check of the bonuses and quests.
list(APPEND JH_GAME_SOURCES
  boot/BonusDataCheck.cpp
)
# The purchases' reach into the bots and the HUD.
list(APPEND JH_GAME_SOURCES
  boot/PurchasesGlueInstaller.cpp
)
