#pragma once
// GameBootstrap: the composition root. Builds the application-wide container (store at
// <dataDir>/save.db, database reset, delayed callbacks, vibration, resources, experience, dialogs),
// plugs the asset store into the loop, registers the catalogue's scenes and loads the loading
// scene; from there the boot runs itself.
//
// Teardown order, the one every service and component may rely on:
//   scene change: the old scene's objects (all their OnDisable, then all OnDestroy, then freed),
//                 then its scene container and the services bound in it, then the new scene;
//   exit:         ApplicationQuit, then the world (every object as above, then its systems),
//                 then this bootstrap: the scene container, the application container, the
//                 installers and the services they own, the save (flushed), the asset store;
//                 then analytics and preferences (the application).
// So scene objects never outlive a service or container they use. Handles to the asset store,
// the world and services (asset handles, scoped event connections, tween and routine handles)
// may still be released after their owner is gone: they know it is.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetStore;
class ComponentRegistry;
class Container;
class PrefabLibrary;
class Preferences;
class SceneLoader;
class World;
struct FrameRateSettings;
}  // namespace engine
namespace platform {
class LocalAnalyticsClient;
class LocalHaptics;
class LocalSocialService;
}  // namespace platform

namespace game {

class AnalyticsListeners;
class DataHelper;
class DelayedCallback;
class DialogConfig;
class DialogInstaller;
class ExperienceData;
class MonetizationServicesInstaller;
class ServicesInstaller;
class UiServicesInstaller;

struct BootOptions {
    std::filesystem::path dataDir;               // save.db goes here; empty keeps the save in memory
    std::filesystem::path assetsDir;             // the installed assets folder (catalog.json)
    engine::Preferences* preferences = nullptr;  // device settings; required
    int assetLatencyMs = 0;                      // simulated asset-store latency
    std::string firstScene = "loading";
    std::string appVersion = "dev";  // shown in support mails
    // Registers the component types of the other subsystems (truck, world, ...) next to the boot's.
    std::function<void(engine::ComponentRegistry&)> registerComponents;
    // Ads, purchases and the publisher services.
    platform::LocalAnalyticsClient* analytics = nullptr;  // the file the tracker and ad revenue share
    std::string adsOutcome;                               // --ads
    std::string consentMode;                              // --consent
    bool interactive = false;                             // a window: the privacy agreement is asked on screen
    bool reload = false;                                  // the game starts again on reloaded content (see ProjectContext)
};

class GameBootstrap {
public:
    GameBootstrap();
    ~GameBootstrap();
    GameBootstrap(const GameBootstrap&) = delete;
    GameBootstrap& operator=(const GameBootstrap&) = delete;

    // Composes the services and loads the first scene. Returns false (with the reason logged)
    // when the catalogue or the first scene is unusable.
    bool Start(engine::World& world, const BootOptions& options);

    engine::Container& AppContainer() { return *_appContainer; }
    engine::AssetStore& Store() { return *_store; }
    engine::ComponentRegistry& Registry() { return *_registry; }
    DataHelper& Data() { return *_dataHelper; }
    // Writes what is pending and closes the save (after the world is gone); returns the number of
    // changes that could not be written.
    std::size_t CloseSave();

    // --check-data: the catalogue, every scene and prefab document and the dialog table, with the
    // boot's component types plus those `registerComponents` adds. Appends one line per problem;
    // true when there were none.
    static bool CheckData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems,
                          const std::function<void(engine::ComponentRegistry&)>& registerComponents = {});

private:
    // First, so it ends last: the services' start and teardown are reported too.
    std::unique_ptr<AnalyticsListeners> _analyticsListeners;
    std::unique_ptr<engine::ComponentRegistry> _registry;
    std::unique_ptr<engine::AssetStore> _store;
    std::unique_ptr<engine::PrefabLibrary> _prefabs;
    std::unique_ptr<engine::FrameRateSettings> _frameRate;
    std::unique_ptr<DataHelper> _dataHelper;
    std::unique_ptr<DelayedCallback> _delayedCallback;
    std::unique_ptr<ExperienceData> _expData;
    std::unique_ptr<DialogConfig> _dialogConfig;
    std::unique_ptr<platform::LocalHaptics> _haptics;
    std::unique_ptr<platform::LocalSocialService> _social;
    std::unique_ptr<ServicesInstaller> _servicesInstaller;
    std::unique_ptr<DialogInstaller> _dialogInstaller;
    std::unique_ptr<MonetizationServicesInstaller> _monetizationInstaller;
    std::unique_ptr<UiServicesInstaller> _uiServicesInstaller;
    std::unique_ptr<engine::Container> _appContainer;
    std::unique_ptr<engine::SceneLoader> _sceneLoader;
};

}  // namespace game
