list(APPEND JH_GAME_SOURCES
  core/DataHelper.cpp
  core/DataHelperValues.cpp
  core/DateText.cpp
  core/Md5.cpp
  core/SqlManager.cpp
  core/SqliteDataContainer.cpp
  core/ValueText.cpp
)
# Delayed callbacks, database reset, authored-content reader (economy helper).
list(APPEND JH_GAME_SOURCES
  core/DelayedCallback.cpp
  core/ContentReader.cpp
)
# Pools, asset loading and shared utilities (boot helper).
list(APPEND JH_GAME_SOURCES
  core/AssetsService.cpp
  core/ColliderEventsHandler.cpp
  core/MathA.cpp
  core/SceneObjectsPool.cpp
  core/TextLabelExtensions.cpp
  core/TextUtils.cpp
  core/TimeSpanFormat.cpp
  core/TweenExtensions.cpp
  core/VectorExtensions.cpp
)
# Boot and composition (boot helper).
list(APPEND JH_GAME_SOURCES
  core/BootComponents.cpp
  core/Bootloader.cpp
  core/DialogInstaller.cpp
  core/DownloadProgressView.cpp
  core/GameBootstrap.cpp
  core/LoadingCurtain.cpp
  core/RemoteAssetPreloader.cpp
  core/ServicesInitiator.cpp
  core/ServicesInstaller.cpp
)
# Scene components, render and audio readers, the audio installer (boot helper, round 2).
list(APPEND JH_GAME_SOURCES
  core/AtlasImageSetter.cpp
  core/AudioInstaller.cpp
  core/CanvasResizer.cpp
  core/CommonComponents.cpp
  core/ComposedModel.cpp
  core/CustomScrollRect.cpp
  core/CustomToggleExtension.cpp
  core/ForwardToCameraRotator.cpp
  core/MoveYoYoAnimator.cpp
  core/OffsetMaterialAnimator.cpp
  core/RenderComponents.cpp
  core/Rotator.cpp
  core/SaveArea.cpp
  core/ScaleAppearing.cpp
  core/Scaler.cpp
  core/SceneLight.cpp
)
# Localisation: term tables and the label binding (dialogs helper).
list(APPEND JH_GAME_SOURCES
  core/utils/Localization.cpp
  core/components/LocalizedText.cpp
)
