list(APPEND JH_GAME_SOURCES
  core/save/DataHelper.cpp
  core/save/DataHelperValues.cpp
  core/save/DateText.cpp
  core/save/Md5.cpp
  core/save/SaveStateBanner.cpp
  core/save/SqlManager.cpp
  core/save/SqliteDataContainer.cpp
  core/save/ValueRanges.cpp
  core/save/ValueText.cpp
)
# Delayed callbacks, database reset, authored-content reader (economy helper).
list(APPEND JH_GAME_SOURCES
  core/utils/DelayedCallback.cpp
)
# Pools, asset loading and shared utilities (boot helper).
list(APPEND JH_GAME_SOURCES
  core/utils/AssetsService.cpp
  core/utils/ColliderEventsHandler.cpp
  core/utils/MathA.cpp
  core/pools/SceneObjectsPool.cpp
  core/utils/TextLabelExtensions.cpp
  core/utils/TextUtils.cpp
  core/utils/TimeSpanFormat.cpp
  core/utils/TweenExtensions.cpp
  core/utils/VectorExtensions.cpp
)
# Scene components, render and audio readers, the audio installer (boot helper, round 2).
list(APPEND JH_GAME_SOURCES
  core/components/AtlasImageSetter.cpp
  core/components/CanvasResizer.cpp
  core/components/ComponentsInstaller.cpp
  core/components/ComposedModel.cpp
  core/components/CustomScrollRect.cpp
  core/components/CustomToggleExtension.cpp
  core/components/ForwardToCameraRotator.cpp
  core/components/ModelLibrary.cpp
  core/components/MoveYoYoAnimator.cpp
  core/components/OffsetMaterialAnimator.cpp
  core/components/Rotator.cpp
  core/components/SaveArea.cpp
  core/components/ScaleAppearing.cpp
  core/components/Scaler.cpp
  core/components/SceneLight.cpp
)
# Localisation: term tables and the label binding (dialogs helper).
list(APPEND JH_GAME_SOURCES
  core/utils/Localization.cpp
  core/components/LocalizedText.cpp
)
# A world the boot did not fill (tests, tools) builds its models from the source tree's assets.
set_source_files_properties(core/components/ModelLibrary.cpp PROPERTIES COMPILE_DEFINITIONS JH_MODELS_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
