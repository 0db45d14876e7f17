/*
 * Creates and owns the application-wide objects behind adverts, purchases and consent, and binds
 * them for the rest of the game. InstallBindings sets up two tagged analytics writers and a hook
 * that flushes them at the end of each frame, then installs purchases, adverts and the publisher
 * glue. The glue is initialised later, in OnContainerStarted, once save data and purchases can be
 * resolved. The container is given references to objects held here, so this installer must outlive
 * their use.
 */
#include "monetization/MonetizationServicesInstaller.h"

#include "core/save/IDataProvider.h"
#include "core/utils/IDelayedCallbackService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "monetization/AdsHelper.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/PurchaseDataContainer.h"
#include "monetization/TavikConsts.h"
#include "monetization/TavikController.h"
#include "platform/LocalAdsNetwork.h"
#include "platform/LocalPublisherServices.h"
#include "platform/LocalPurchaseStore.h"
#include "platform/TaggedAnalyticsWriter.h"

namespace game {

namespace {
constexpr const char* AdsAppKeyPreference = "AdsAppKey";
}

MonetizationServicesInstaller::MonetizationServicesInstaller(Options options) : _options(std::move(options)) {}

MonetizationServicesInstaller::~MonetizationServicesInstaller() {
    // The hook calls into this object, so it is removed before the writers go. The world pointer
    // is not cleared when the world is destroyed, which is why the flag is tested too: a world
    // already gone must not be touched.
    if (_world && _worldAlive) _world->RemoveHook(_flushHook);
    // The glue and the helper use the stand-ins: they go first.
    _tavik.reset();
    _adsHelper.reset();
}

void MonetizationServicesInstaller::InstallBindings(engine::Container& container) {
    _world = container.TryResolve<engine::World>();
    // Returning here leaves the owned objects null; OnContainerStarted and the destructor both
    // allow for that.
    if (!_world || !_options.preferences) {
        engine::Log::Error("[MonetizationServicesInstaller] No world or preferences; no ads or purchases");
        return;
    }
    // Both writers share one analytics client, and the tag tells their entries apart. They are
    // made first because the adverts helper and the publisher services take references to them.
    _tracker = std::make_unique<platform::TaggedAnalyticsWriter>(_options.analytics, "attribution_tracker");
    _revenueAnalytics = std::make_unique<platform::TaggedAnalyticsWriter>(_options.analytics, "ad_revenue_analytics");
    _worldAlive = true;
    _worldDestroying = _world->Destroying.Connect([this] { _worldAlive = false; });
    _flushHook = _world->AddHook(engine::LoopPhase::EndOfFrame, [this] {
        _tracker->FlushHeld();
        _revenueAnalytics->FlushHeld();
    });
    // Purchases are bound before adverts although their controller needs IAdsService. That works
    // because only a factory is registered here, so the controller must not be resolved until
    // InstallAdsService has finished.
    InstallPurchaseController(container);
    InstallAdsService(container);
    InstallTavik(container);
}

void MonetizationServicesInstaller::InstallPurchaseController(engine::Container& container) {
    _purchaseDataContainer = std::make_unique<PurchaseDataContainer>();
    // Loading can throw. The catalogue is then replaced with an empty one, so the binding below
    // exists in both cases and the controller can still be made.
    try {
        *_purchaseDataContainer = PurchaseDataContainer::Load(_options.assetsDir / PurchaseDataContainer::FileName);
    } catch (const std::exception& ex) {
        // A broken catalogue is reported; the game plays on with no purchases.
        engine::Log::Error("[MonetizationServicesInstaller] {}", ex.what());
        *_purchaseDataContainer = PurchaseDataContainer();
    }
    container.BindInstance<PurchaseDataContainer>(*_purchaseDataContainer);
    _store = std::make_unique<platform::LocalPurchaseStore>();
    // The factory captures this installer and passes on a plain pointer to the store, which stays
    // owned here.
    container.BindSingle<PremPurchaseController>([this](engine::Container& c) {
        return std::make_unique<PremPurchaseController>(c.Resolve<IDataProvider>(), c.Resolve<PurchaseDataContainer>(),
                                                        c.Resolve<IAdsService>(), c.Resolve<IPlayerResourceService>(),
                                                        c.Resolve<engine::World>().Clock(), _store.get());
    });
}

void MonetizationServicesInstaller::InstallAdsService(engine::Container& container) {
    // The outcome comes from the options, then the preference, then "ok". With an empty option and
    // a preference of "none" the name is "none"; a name that cannot be parsed is logged and
    // treated as Ok.
    std::string name = _options.adsOutcome;
    if (name.empty()) name = _options.preferences->GetString(platform::LocalAdsNetwork::OutcomePreference, "ok");
    auto outcome = platform::ParseAdsOutcome(name);
    if (!outcome) {
        engine::Log::Warning("[MonetizationServicesInstaller] Unknown ads outcome \"{}\" in the preferences; adverts play", name);
        outcome = platform::AdsOutcome::Ok;
    }
    _adsNetwork = std::make_unique<platform::LocalAdsNetwork>(*_world, *outcome);
    AdsHelper::Settings settings;
    settings.appKey = _options.preferences->GetString(AdsAppKeyPreference);
    // Only a stored value of 1 counts as consent. A missing preference reads as 0, so a first run
    // starts as not accepted.
    settings.accepted = _options.preferences->GetInt(platform::LocalPublisherServices::ConsentPreference, 0) == 1;
    _adsHelper = std::make_unique<AdsHelper>(*_world, *_adsNetwork, container.Resolve<IDelayedCallbackService>(), *_tracker,
                                             *_revenueAnalytics, settings);
    _adsHelper->InitAds();
    // One helper is bound under two types, so users of the interface and of the class share the
    // same state.
    container.BindInstance<IAdsService>(*_adsHelper);
    container.BindInstance<AdsHelper>(*_adsHelper);
}

void MonetizationServicesInstaller::InstallTavik(engine::Container& container) {
    // The mode follows from whether a player is present, and a readable option overrides it: a
    // non-interactive run with "decline" declines. An unreadable option is ignored without a
    // message and the first choice stands.
    platform::ConsentMode mode = _options.interactive ? platform::ConsentMode::Ask : platform::ConsentMode::Accept;
    if (!_options.consentMode.empty()) {
        if (auto m = platform::ParseConsentMode(_options.consentMode)) mode = *m;
    }
    _publisher = std::make_unique<platform::LocalPublisherServices>(*_world, *_options.preferences, *_tracker, mode);
    _tavik = std::make_unique<TavikController>(*_publisher, TavikConsts::FromPreferences(*_options.preferences));
    container.BindInstance<TavikController>(*_tavik);
}

void MonetizationServicesInstaller::OnContainerStarted(engine::Container& container) {
    if (!_tavik) return;
    auto* data = container.TryResolve<IDataProvider>();
    auto* purchases = container.TryResolve<PremPurchaseController>();
    // The glue needs both the save data and the purchases; if either is missing it is left
    // uninitialised.
    if (data && purchases) _tavik->Initialize(*data, *purchases);
}

}  // namespace game
