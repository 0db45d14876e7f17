set(JH_PLATFORM_SOURCES
  platform/AnalyticsSettings.cpp
  platform/LocalAnalyticsClient.cpp
)
# social SDK and haptics stand-ins (boot helper)
list(APPEND JH_PLATFORM_SOURCES
  platform/LocalHaptics.cpp
  platform/LocalSocialService.cpp
)
# ads network, publisher services, purchases store and the tagged analytics (monetization helper)
list(APPEND JH_PLATFORM_SOURCES
  platform/LocalAdsNetwork.cpp
  platform/LocalPublisherServices.cpp
  platform/LocalPurchaseStore.cpp
  platform/OverlayWidgets.cpp
  platform/TaggedAnalyticsWriter.cpp
)
# link opener and device description (dialogs helper)
list(APPEND JH_PLATFORM_SOURCES
  platform/DesktopUrlOpener.cpp
  platform/DeviceInfo.cpp
)
