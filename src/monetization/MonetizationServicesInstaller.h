#pragma once
// MonetizationServicesInstaller: the application-wide part of ads and purchases: the local ads
// network, purchases store and publisher services, the ad-revenue analytics and the attribution
// tracker (both written to the analytics file), the purchase catalogue, the ads helper, the
// purchase controller and the publisher glue. The ads helper is made first and needs nothing of
// purchases; the purchase controller is made with it, so the container sees no cycle.
#include "engine/base/Event.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Container;
class Preferences;
class World;
}  // namespace engine
namespace platform {
class LocalAdsNetwork;
class LocalAnalyticsClient;
class LocalPublisherServices;
class LocalPurchaseStore;
class TaggedAnalyticsWriter;
enum class AdsOutcome;
enum class ConsentMode;
}  // namespace platform

namespace game {

class AdsHelper;
class PurchaseDataContainer;
class TavikController;

class MonetizationServicesInstaller {
public:
    struct Options {
        std::filesystem::path assetsDir;
        engine::Preferences* preferences = nullptr;
        platform::LocalAnalyticsClient* analytics = nullptr;  // may be null (no file)
        std::string adsOutcome;                               // "ok", "none", "fail", "cancel"; empty: the preference, else "ok"
        std::string consentMode;                              // "ask", "accept", "decline"; empty: ask in a window, else accept
        bool interactive = false;                             // a window with a player in front of it
    };

    explicit MonetizationServicesInstaller(Options options);
    ~MonetizationServicesInstaller();

    // InstallPurchaseController, InstallAdsService, InstallTavik, in that order.
    void InstallBindings(engine::Container& container);
    // After the container's start: the publisher glue asks for consent.
    void OnContainerStarted(engine::Container& container);

    platform::LocalAdsNetwork* AdsNetwork() const { return _adsNetwork.get(); }
    platform::LocalPublisherServices* Publisher() const { return _publisher.get(); }

private:
    void InstallPurchaseController(engine::Container& container);
    void InstallAdsService(engine::Container& container);
    void InstallTavik(engine::Container& container);

    Options _options;
    std::unique_ptr<PurchaseDataContainer> _purchaseDataContainer;
    std::unique_ptr<platform::TaggedAnalyticsWriter> _tracker, _revenueAnalytics;
    std::unique_ptr<platform::LocalAdsNetwork> _adsNetwork;
    std::unique_ptr<platform::LocalPurchaseStore> _store;
    std::unique_ptr<platform::LocalPublisherServices> _publisher;
    std::unique_ptr<AdsHelper> _adsHelper;
    std::unique_ptr<TavikController> _tavik;
    engine::World* _world = nullptr;
    std::uint64_t _flushHook = 0;
    bool _worldAlive = false;
    engine::ScopedConnection _worldDestroying;
};

}  // namespace game
