#include "boot/GameBootstrap.h"

#include "boot/Bootloader.h"
#include "boot/CodeAssetNames.h"
#include "boot/ContentRules.h"

#include "engine/physics/NavMesh.h"

#include "analytics/MetricsHub.h"
#include "audio/SoundPlayer.h"
#include "boot/AnalyticsListeners.h"
#include "boot/BootComponents.h"
#include "boot/DialogInstaller.h"
#include "boot/ProjectContext.h"
#include "boot/ServicesInstaller.h"
#include "boot/UiServicesInstaller.h"
#include "bots/EnemyModels.h"
#include "core/components/ModelLibrary.h"
#include "core/save/DataHelper.h"
#include "core/save/SaveStateBanner.h"
#include "core/utils/ContentReader.h"
#include "core/utils/DelayedCallback.h"
#include "economy/ExperienceData.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/FrameRateSettings.h"
#include "engine/ui/ShapeArt.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"
#include "monetization/MonetizationServicesInstaller.h"
#include "monetization/PremPurchaseController.h"
#include "platform/LocalHaptics.h"
#include "platform/LocalSocialService.h"
#include "skins/SkinShop.h"
#include "trash/TrashCatalog.h"
#include "trash/TrashModels.h"
#include "truck/TruckModels.h"
#include "tutorial/TutorPortraits.h"
#include "uikit/DialogConfig.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <stdexcept>

namespace game {

namespace {

// Every clip a sound player names has a recipe, and every sound type has a record.
void CheckSoundNames(engine::World& world, const std::string& file, const std::set<std::string>& clips,
                     std::vector<std::string>& problems) {
    for (SoundPlayer* p : world.FindObjectsOfType<SoundPlayer>()) {
        for (const auto& s : p->Sounds())
            if (!clips.count(s.ClipName))
                problems.push_back(file + ": " + p->gameObject().Name() + ": SoundPlayer: " + SoundPlayer::SoundTypeName(s.Type) +
                                   ": no sound recipe \"" + s.ClipName + "\" in audio/");
        for (SoundPlayer::SoundType t : SoundPlayer::AllSoundTypes) {
            bool found = false;
            for (const auto& s : p->Sounds()) found = found || s.Type == t;
            if (!found)
                problems.push_back(file + ": " + p->gameObject().Name() + ": SoundPlayer: no sound for " +
                                   SoundPlayer::SoundTypeName(t));
        }
    }
}

}  // namespace

GameBootstrap::GameBootstrap() = default;

// Members go in reverse order: the scene loader and the containers (services) first, the store last.
GameBootstrap::~GameBootstrap() {
    // The loader was built with a reference to the container, and the container's bindings come
    // from the installers, so each goes before what it depends on.
    _sceneLoader.reset();
    _appContainer.reset();
    _monetizationInstaller.reset();
}

bool GameBootstrap::Start(engine::World& world, const BootOptions& options) {
    if (!options.preferences) throw std::invalid_argument("BootOptions.preferences is required");
    _analyticsListeners = std::make_unique<AnalyticsListeners>(MetricsHub::Instance());
    // The icons and portraits are drawn from the shape lists when the atlas is first uploaded. First:
    // the atlas takes its icons when the UI is made; one made before the boot gets this content's.
    engine::ShapeArtLibrary& art = engine::ShapeArtLibrary::Of(world);
    for (const std::string& p : art.Load(options.assetsDir)) engine::Log::Error("[GameBootstrap] {}", p);
    if (auto* ui = world.GetSystem<engine::UiSystem>()) engine::AddIcons(ui->Atlas(), art, ui->Atlas().IconSize());
    _registry = std::make_unique<engine::ComponentRegistry>();
    RegisterBootComponents(*_registry);
    if (options.registerComponents) options.registerComponents(*_registry);
    _store = std::make_unique<engine::AssetStore>(options.assetsDir);
    _store->SetLatency(options.assetLatencyMs);
    bool catalogOk = _store->LoadCatalog();
    _store->Attach(world);
    // Clips first: scene documents name them in their audio sources and sound players.
    engine::AudioSystem& audio = engine::AudioSystem::Of(world);
    // Clips synthesised once are kept by recipe for later runs (an in-memory save keeps none).
    if (!options.dataDir.empty()) audio.SetClipCache(options.dataDir / "cache" / "audio");
    // Baked navigation likewise, by geometry: a location opened before bakes no mesh again.
    // The build bakes the mesh of a fresh start and puts it next to the executable.
    if (!options.dataDir.empty()) {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        world.OwnSystem(std::make_unique<engine::NavMeshCachePlace>(engine::NavMeshCachePlace{
            options.dataDir / "cache" / "navmesh", ec ? std::filesystem::path() : exe.parent_path() / "navmesh"}));
    }
    audio.LoadClips(options.assetsDir / "audio");
    // Before any truck or trash is built: their effects take their settings from the presets.
    for (const std::string& p : engine::ParticlePresets::Of(world).Load(options.assetsDir / engine::ParticlePresets::FileName))
        engine::Log::Error("[GameBootstrap] {}", p);
    for (const std::string& p : ModelLibrary::Of(world).Load(options.assetsDir)) engine::Log::Error("[GameBootstrap] {}", p);
    _prefabs = std::make_unique<engine::PrefabLibrary>(world, *_registry);
    _frameRate = std::make_unique<engine::FrameRateSettings>();
    world.SetSystem<engine::FrameRateSettings>(_frameRate.get());

    // Authored content with a safe fallback: a broken table is reported and the game goes on.
    _expData = std::make_unique<ExperienceData>();
    try {
        *_expData = ExperienceData::Load(options.assetsDir / ExperienceData::FileName);
    } catch (const std::exception& ex) {
        engine::Log::Error("[GameBootstrap] {}", ex.what());
        *_expData = ExperienceData(std::vector<std::int64_t>(ExperienceData::MinEntries, 100));
    }
    _dialogConfig = std::make_unique<DialogConfig>();
    try {
        *_dialogConfig = DialogConfig::Load(options.assetsDir / DialogConfig::FileName);
    } catch (const std::exception& ex) {
        engine::Log::Error("[GameBootstrap] {}", ex.what());
    }

    _dataHelper = std::make_unique<DataHelper>(options.dataDir.empty() ? std::filesystem::path() : options.dataDir / "save.db");
    _delayedCallback = std::make_unique<DelayedCallback>(world.Clock());
    _haptics = std::make_unique<platform::LocalHaptics>();
    _social = std::make_unique<platform::LocalSocialService>();

    DataHelper* data = _dataHelper.get();
    DelayedCallback* delayed = _delayedCallback.get();
    world.AddHook(engine::LoopPhase::FixedLate, [delayed] { delayed->FixedUpdate(); });
    world.ApplicationPause.Subscribe([data](bool paused) { data->OnApplicationPause(paused); });
    world.ApplicationQuit.Subscribe([data] { data->Flush(); });

    // The application-wide container, in the installers' order; its eager services (the
    // database reset) run as it starts, before anything else reads the store.
    _appContainer = std::make_unique<engine::Container>(nullptr, "Project");
    engine::Container& app = *_appContainer;
    app.BindInstance<engine::World>(world);
    app.BindInstance<engine::AssetStore>(*_store);
    app.BindInstance<engine::PrefabLibrary>(*_prefabs);
    app.BindInstance<engine::ComponentRegistry>(*_registry);
    app.BindInstance<engine::Preferences>(*options.preferences);
    app.BindInstance<platform::ISocialService>(*_social);
    app.BindInstance<platform::IHaptics>(*_haptics);
    app.BindSingle<ProjectContext>([reload = options.reload](engine::Container& c) {
        return std::make_unique<ProjectContext>(ProjectContext{c, reload});
    });
    _servicesInstaller =
        std::make_unique<ServicesInstaller>(*_dataHelper, *_delayedCallback, *_expData, *options.preferences, *_haptics);
    _servicesInstaller->InstallBindings(app);
    _dialogInstaller = std::make_unique<DialogInstaller>(*_dialogConfig);
    _dialogInstaller->InstallBindings(app);
    MonetizationServicesInstaller::Options money;
    money.assetsDir = options.assetsDir;
    money.preferences = options.preferences;
    money.analytics = options.analytics;
    money.adsOutcome = options.adsOutcome;
    money.consentMode = options.consentMode;
    money.interactive = options.interactive;
    _monetizationInstaller = std::make_unique<MonetizationServicesInstaller>(money);
    _monetizationInstaller->InstallBindings(app);
    app.BindSingle<ISkinShop, SkinShop>(
        [](engine::Container& c) { return std::make_unique<SkinShop>(c.Resolve<PremPurchaseController>()); });
    _uiServicesInstaller =
        std::make_unique<UiServicesInstaller>(world, *options.preferences, options.assetsDir, options.appVersion);
    _uiServicesInstaller->InstallBindings(app);
    app.Start();
    engine::World::Guard("MonetizationServicesInstaller.OnContainerStarted",
                         [&] { _monetizationInstaller->OnContainerStarted(app); });
    SaveStateBanner::Create(world, *_dataHelper);

    _sceneLoader = std::make_unique<engine::SceneLoader>(world, *_store, *_registry, app);
    _sceneLoader->RegisterAllScenes();
    if (!world.Scenes().Has(options.firstScene)) {
        engine::Log::Error("[GameBootstrap] The catalogue has no scene \"{}\"; nothing to start", options.firstScene);
        return false;
    }
    world.Scenes().LoadScene(options.firstScene);
    return catalogOk;
}

// Gives 0 when Start has not yet created the save.
std::size_t GameBootstrap::CloseSave() { return _dataHelper ? _dataHelper->Close() : 0; }

bool GameBootstrap::CheckData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems,
                              const std::function<void(engine::ComponentRegistry&)>& registerComponents) {
    std::size_t before = problems.size();
    engine::AssetStore store(assetsDir);
    store.LoadCatalog(&problems);
    {
        ContentReader reader(assetsDir / DialogConfig::FileName);
        DialogConfig config = DialogConfig::Read(reader);
        problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
        for (const auto& p : config.Dialogs) {
            const engine::CatalogEntry* e = store.Find(p.Value.AssetGUID);
            if (!e || e->kind != engine::AssetKind::Prefab)
                problems.push_back(std::string(DialogConfig::FileName) + ": " + DialogTypeName(p.Key) + ": no prefab with id \"" +
                                   p.Value.AssetGUID + "\" in the catalogue");
        }
    }
    {
        engine::World scratch;
        std::vector<std::string> presets =
            engine::ParticlePresets::Of(scratch).Load(assetsDir / engine::ParticlePresets::FileName);
        problems.insert(problems.end(), presets.begin(), presets.end());
    }
    {
        ModelLibrary models;
        std::vector<std::string> modelProblems = models.Load(assetsDir);
        problems.insert(problems.end(), modelProblems.begin(), modelProblems.end());
        CheckTruckModels(models, problems);
        CheckTrashModels(models, TrashCatalog::KnownModels(), problems);
        CheckEnemyModels(models, problems);
    }
    {
        engine::ShapeArtLibrary art;
        std::vector<std::string> artProblems = art.Load(assetsDir);
        problems.insert(problems.end(), artProblems.begin(), artProblems.end());
        CheckTutorArt(art, problems);
        // Every sprite an atlas names is an icon of the shape list.
        for (const auto& e : store.Entries()) {
            if (e->kind != engine::AssetKind::SpriteAtlas) continue;
            nlohmann::json doc;
            std::string error;
            if (!store.ReadAsset(*e, doc, error) || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array())
                continue;  // reported by the atlases' own check
            for (std::size_t i = 0; i < doc["sprites"].size(); ++i)
                if (const auto& s = doc["sprites"][i]; s.is_string() && !art.Find(s.get<std::string>()))
                    problems.push_back(fmt::format("{}: sprites[{}]: no picture \"{}\" in {}/{}.json", e->file.string(), i,
                                                   s.get<std::string>(), engine::ShapeArtLibrary::Folder, engine::IconSet));
        }
    }
    // Every scene and prefab is built in a scratch world, so unknown components and fields and
    // dangling references are found as the game would meet them.
    engine::ComponentRegistry registry;
    RegisterBootComponents(registry);
    if (registerComponents) registerComponents(registry);
    // Sounds are named by their recipe files; the clips themselves are not synthesised here.
    std::set<std::string> clips;
    {
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(assetsDir / "audio", ec))
            if (f.path().extension() == ".json") clips.insert(f.path().stem().string());
    }
    // The chain the start walks: the first scene, its Bootloader, the scene that one loads. Each
    // link missing would leave the start waiting on the loading screen for good.
    const std::string firstScene = BootOptions{}.firstScene;
    std::optional<std::string> nextScene;
    auto sceneFile = [&](const std::string& address) -> const engine::CatalogEntry* {
        for (const auto& e : store.Entries())
            if (e->kind == engine::AssetKind::Scene && e->address == address) return e.get();
        return nullptr;
    };
    for (const auto& e : store.Entries()) {
        nlohmann::json doc;
        std::string error;
        if (!store.ReadAsset(*e, doc, error)) {
            problems.push_back(error);
            continue;
        }
        if (e->kind != engine::AssetKind::Scene && e->kind != engine::AssetKind::Prefab) continue;
        engine::World scratch;
        // Silent stand-ins under the recipes' names, so audio sources resolve as in the game.
        for (const auto& name : clips) engine::AudioSystem::Of(scratch).AddClip(engine::AudioClip(name, {}));
        engine::Log::SetQuiet(true);
        try {
            if (e->kind == engine::AssetKind::Scene) {
                engine::Scene& scene = scratch.Scenes().CreateScene("check");
                engine::SceneDocument::BuildScene(scratch, registry, doc, e->file.string(), scene, problems);
                if (e->address == firstScene) {
                    if (auto* boot = scratch.FindObjectOfType<Bootloader>())
                        nextScene = boot->LoadingSceneName();
                    else
                        problems.push_back(e->file.string() + ": no Bootloader: the start would never leave the loading screen");
                }
            } else {
                engine::SceneDocument::BuildPrefab(scratch, registry, doc, e->file.string(), nullptr, nullptr, problems);
            }
        } catch (const std::exception& ex) {
            problems.push_back(e->file.string() + ": " + ex.what());
        }
        engine::Log::SetQuiet(false);
        CheckSoundNames(scratch, e->file.string(), clips, problems);
    }
    if (!sceneFile(firstScene))
        problems.push_back(fmt::format("catalog.json: no scene \"{}\", the first scene of the start", firstScene));
    else if (nextScene && !sceneFile(*nextScene))
        problems.push_back(
            fmt::format("catalog.json: no scene \"{}\", which the Bootloader of \"{}\" loads", *nextScene, firstScene));
    CheckContentRanges(assetsDir, problems);
    CheckContentReferences(assetsDir, problems);
    CheckCodeAssetNames(assetsDir, problems);
    return problems.size() == before;
}

}  // namespace game
