/*
 * Builds the bonus groups, quest builders and speech panel from the authored content and connects
 * them to the container. InstallBindings registers the injectors, finds or loads a trash
 * catalogue, calls Build, then creates the pool and binds the results. Groups are built inactive,
 * and OnContainerStarted later hands the pool and the save store to their points before showing
 * them. Problems met while reading and building gather in one list that Build logs at its end.
 */
#include "bonuses/BonusesInstaller.h"

#include "bonuses/BonusContent.h"
#include "bonuses/BonusObjectsPool.h"
#include "bonuses/BonusSpawner.h"
#include "bonuses/BonusSpawnersController.h"
#include "bonuses/BoxBonus.h"
#include "bonuses/CharacterSpeechView.h"
#include "bonuses/DumpBonus.h"
#include "bonuses/ICharactersView.h"
#include "bonuses/NpcQuest.h"
#include "bonuses/QuestBuilder.h"
#include "bonuses/TornadoBonus.h"
#include "core/save/IDataProvider.h"
#include "core/utils/AssetsService.h"
#include "core/utils/Localization.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/ITrashPool.h"
#include "trash/TrashCatalog.h"
#include "truck/Navigation.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/IDialogController.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"

#include <fstream>

namespace game {

BonusesInstaller::BonusesInstaller() = default;
BonusesInstaller::~BonusesInstaller() = default;

namespace {
// World position of the location's centre; without a controller or such a location the content is
// laid out around the world origin.
engine::Vec3 CentreOf(LocationController* locations, LocationType type) {
    if (!locations) return {0, 0, 0};
    GameLocation* l = locations->GetLocation(type);
    return l ? l->transform().Position() : engine::Vec3(0, 0, 0);
}

engine::Transform& Spot(engine::World& world, engine::Transform& parent, const std::string& name, engine::Vec3 local) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetParent(&parent, false);
    o.transform().SetLocalPosition(local);
    return o.transform();
}
}  // namespace

void BonusesInstaller::Build(engine::World& world, const engine::ComponentRegistry& registry,
                             const std::filesystem::path& assetsDir, const TrashCatalog& catalog, LocationController* locations) {
    // Objects are created only once; a second call would double every group and builder.
    if (_built) return;
    _built = true;
    ContentReader reader(assetsDir / BonusContent::FileName);
    // Spawners and prepared quests are given plain pointers into this content, so the installer
    // holds on to it after Build returns.
    _content = std::make_unique<BonusContent>(BonusContent::Read(reader, catalog));
    _problems.insert(_problems.end(), reader.Problems().begin(), reader.Problems().end());

    for (const BonusGroupContent& group : _content->Groups()) {
        engine::GameObject& root = world.CreateObject("BonusGroup_" + group.Name);
        // Inactive until its points have their services: the group starts spawning when shown.
        root.SetActive(false);
        root.transform().SetParent(&transform(), false);
        // A world position, set after parenting so the installer's own position does not shift the
        // group; the points below are offsets from it. With no rotation or scale above, a centre
        // at (100, 0, 50) and a point at (5, 0, 0) give (105, 0, 50).
        root.transform().SetPosition(CentreOf(locations, group.Location));
        auto& controller = root.AddComponent<BonusSpawnersController>();
        controller.SetConfig(GroupBonusSpawnerConfig{group.SpawnInterval});
        for (std::size_t i = 0; i < group.Points.size(); ++i) {
            const BonusPointContent& p = group.Points[i];
            engine::Transform& t = Spot(world, root.transform(), "BonusPoint" + std::to_string(i + 1), p.Position);
            t.SetLocalEulerAngles({0, p.RotationY, 0});
            auto& spawner = t.gameObject().AddComponent<BonusSpawner>();
            spawner.SetBonusConfig(p.Bonus);
            controller.AddSpawner(spawner);
        }
        _groups.push_back(&controller);
    }

    for (const QuestBuilderContent& content : _content->QuestBuilders()) {
        engine::GameObject& root = world.CreateObject(std::string("QuestBuilder_") + std::string(ToString(content.Location)));
        root.transform().SetParent(&transform(), false);
        root.transform().SetPosition(CentreOf(locations, content.Location));
        auto& builder = root.AddComponent<QuestBuilder>();
        builder.SetSpawnTimings(content.SpawnTimings);
        builder.SetMaxQuestsAmount(content.MaxQuestsAmount);
        // Null without a location controller; HomeQuestBuilder then passes over the builder in its
        // search and can only return it as the first of the list.
        builder.SetPlacementLocation(locations ? locations->GetLocation(content.Location) : nullptr);
        builder.SetQuestReference(ComponentReference<NpcQuest>(content.QuestTemplate));
        for (std::size_t i = 0; i < content.NpcPositions.size(); ++i)
            builder.AddNpcPosition(Spot(world, root.transform(), "NpcPosition" + std::to_string(i + 1), content.NpcPositions[i]));
        for (std::size_t i = 0; i < content.BonusPositions.size(); ++i)
            builder.AddBonusPosition(
                Spot(world, root.transform(), "QuestBonusPosition" + std::to_string(i + 1), content.BonusPositions[i]));
        for (const NpcQuestConfig* quest : content.RandomQuests) builder.AddQuestConfig(*quest);
        for (const PreparedQuestContent& prepared : content.PreparedQuests) {
            // A null quest has no id to name its spots by, so the entry is left out.
            if (!prepared.Quest) continue;
            std::string name(ToString(prepared.Quest->QuestId));
            PreparedQuestData data;
            data.QuestConfig = prepared.Quest;
            data.NpcPosition.Transform = &Spot(world, root.transform(), name + "_Npc", prepared.NpcPosition);
            data.BonusSpawnPosition.Transform = &Spot(world, root.transform(), name + "_Bonus", prepared.BonusPosition);
            builder.AddPreparedQuest(data);
        }
        _builders.push_back(&builder);
    }

    if (_speechCanvas) {
        std::ifstream in(assetsDir / SpeechPanelFile);
        // With exceptions turned off a broken file gives a discarded value, which the check below
        // reports together with a file that could not be opened.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        engine::GameObject* panel = nullptr;
        if (!in || doc.is_discarded())
            _problems.push_back(std::string(SpeechPanelFile) + ": missing or not valid JSON");
        else
            panel = engine::SceneDocument::BuildPrefab(world, registry, doc, SpeechPanelFile, _speechCanvas, nullptr, _problems);
        if (panel) _speechView = panel->GetComponentInChildren<CharacterSpeechView>(true);
    }
    // Also covers a catalogue failure that InstallBindings recorded before calling Build.
    for (const auto& p : _problems) engine::Log::Error("[BonusesInstaller] {}", p);
}

namespace {
// Gives one kind of bonus the trash pool, which must be bound, and the dialog controller, which
// may be missing.
template <typename T>
void BindBonusInjector(engine::Container& container) {
    container.BindInjector<T>(
        [](engine::Container& c, T& bonus) { bonus.Initialize(c.Resolve<ITrashPool>(), c.TryResolve<IDialogController>()); });
}
}  // namespace

void BonusesInstaller::BindInjectors(engine::Container& container) {
    // Matched on the exact type: every kind of bonus piece is listed.
    BindBonusInjector<DefaultBonus>(container);
    BindBonusInjector<BoxBonus>(container);
    BindBonusInjector<DumpBonus>(container);
    BindBonusInjector<TornadoBonus>(container);
    container.BindInjector<BonusSpawner>([](engine::Container& c, BonusSpawner& spawner) {
        spawner.Initialize(c.Resolve<BonusObjectsPool>(), c.Resolve<IDataProvider>());
    });
    container.BindInjector<QuestBuilder>(
        [](engine::Container& c, QuestBuilder& builder) { builder.Initialize(c.Resolve<BonusObjectsPool>()); });
    container.BindInjector<NpcQuest>([](engine::Container& c, NpcQuest& quest) {
        ITrashPool& trash = c.Resolve<ITrashPool>();
        BonusObjectsPool& pool = c.Resolve<BonusObjectsPool>();
        // The same pool fills two parameters; everything fetched with TryResolve may be null.
        quest.Initialize(c.TryResolve<ICharactersView>(), trash, c.TryResolve<PlayerInstanceController>(), pool, pool,
                         c.TryResolve<IDialogController>(), c.TryResolve<Navigation>());
    });
    container.BindInjector<CharacterSpeechView>([](engine::Container& c, CharacterSpeechView& view) {
        if (!view.GetLocalization()) view.SetLocalization(c.TryResolve<Localization>());
    });
}

void BonusesInstaller::InstallBindings(engine::Container& container) {
    // The injectors look services up only when they run, so they can be registered before the pool
    // they need is bound.
    BindInjectors(container);
    auto* world = container.TryResolve<engine::World>();
    auto* registry = container.TryResolve<engine::ComponentRegistry>();
    auto* store = container.TryResolve<engine::AssetStore>();
    // The prefab library is tested here because the asset service below resolves it without a
    // check of its own.
    if (!world || !registry || !store || !container.TryResolve<engine::PrefabLibrary>()) {
        engine::Log::Error("[BonusesInstaller] The container lacks the world, the registry or the asset store; no bonuses");
        return;
    }
    const TrashCatalog* catalog = container.TryResolve<TrashCatalog>();
    if (!catalog) {
        // The installer keeps a catalogue of its own when the container has none. If loading
        // throws, the message is recorded and Build goes on with the default-constructed
        // catalogue.
        _ownCatalog = std::make_unique<TrashCatalog>();
        try {
            *_ownCatalog = TrashCatalog::Load(store->AssetsDir() / TrashCatalog::FileName);
        } catch (const std::exception& ex) {
            _problems.push_back(ex.what());
        }
        catalog = _ownCatalog.get();
    }
    Build(*world, *registry, store->AssetsDir(), *catalog, container.TryResolve<LocationController>());
    // The pool is built on this service, so it comes second; being declared after it in the class,
    // it is also destroyed first.
    _assets = std::make_unique<AssetsService>(*store, container.Resolve<engine::PrefabLibrary>(), container);
    _pool = std::make_unique<BonusObjectsPool>(*_assets, &transform());
    container.BindInstance<BonusObjectsPool>(*_pool);
    // The view exists only if a canvas was set and its panel was built; the NpcQuest injector
    // accepts its absence.
    if (_speechView) container.BindInstance<ICharactersView>(*_speechView);
    if (QuestBuilder* home = HomeQuestBuilder()) container.BindInstance<QuestBuilder>(*home);
    container.BindInstance<BonusesInstaller>(*this);
}

void BonusesInstaller::OnContainerStarted(engine::Container& container) {
    auto* data = container.TryResolve<IDataProvider>();
    // The pool is missing when InstallBindings gave up early. The groups then keep the inactive
    // state Build left them in.
    if (!_pool || !data) {
        engine::Log::Error("[BonusesInstaller] No pool or store; bonuses stay hidden");
        return;
    }
    StartGroups(*_pool, *data);
    for (QuestBuilder* builder : _builders) builder->Initialize(*_pool);
}

void BonusesInstaller::StartGroups(BonusObjectsPool& pool, IDataProvider& data) {
    for (BonusSpawnersController* group : _groups) {
        // Services first, then activation: the cycle started by enabling skips points without
        // them, and with none usable it would end at once, with no collection to restart it.
        for (BonusSpawner* spawner : group->Spawners()) spawner->Initialize(pool, data);
        group->gameObject().SetActive(true);
    }
}

// Prefers the first builder placed at the POLYGON location and falls back to the first builder of
// all; null when there are none.
QuestBuilder* BonusesInstaller::HomeQuestBuilder() const {
    for (QuestBuilder* b : _builders)
        if (b->PlacementLocation() && b->PlacementLocation()->Type() == LocationType::POLYGON) return b;
    return _builders.empty() ? nullptr : _builders.front();
}

// Adds up the groups' counters, which start at zero and grow by one per collected bonus; they are
// not written to the save.
int BonusesInstaller::BonusesCompleted() const {
    int n = 0;
    for (auto* g : _groups) n += g->BonusesCompleted();
    return n;
}

int BonusesInstaller::QuestsCompleted() const {
    int n = 0;
    for (auto* b : _builders) n += b->QuestsCompleted();
    return n;
}

}  // namespace game
