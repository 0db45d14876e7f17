/*
 * Wires an asset store, a prefab library, two pools and a container around a world that moves only
 * when a test steps it. Tests take a bonus config from the rig, give it to spawners together with
 * the pool and the store, and run frames until a bonus stands. Collect then plays the part of a
 * truck by raising a piece's own event, and the dialog recorder shows what the bonus asked for in
 * return. The rig mutes the log while it lives, so it should enclose everything built on it.
 */
#pragma once
// BonusRig: a headless world with the authored catalogue, prefabs and trash kinds, a recording
// dialog service, an in-memory store and the bonus pool, for the bonus and quest tests.
#include "support/FakeDataProvider.h"

#include "bonuses/BonusObjectsPool.h"
#include "bonuses/BonusesInstaller.h"
#include "bonuses/TrashBonusConfig.h"
#include "boot/BootComponents.h"
#include "core/utils/AssetsService.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "trash/ITrashPool.h"
#include "trash/Trash.h"
#include "trash/TrashCatalog.h"
#include "trash/TrashObjectPool.h"
#include "uikit/IDialogController.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace bonus_test {

// The source directory is fixed at compile time, so these tests do not depend on where they are
// run from.
inline std::filesystem::path Assets() { return std::filesystem::path(JH_SOURCE_DIR) / "assets"; }

// Keeps the requested dialog types in order and drops arguments and callbacks, so no callback is
// ever run. No dialog ever counts as open.
class RecordingDialogs final : public game::IDialogController {
public:
    void OpenDialog(game::DialogType type, std::unique_ptr<game::DialogInitArgs>) override { opened.push_back(type); }
    void AddCaller(const void*, game::DialogType type, std::function<void()>) override { callers.push_back(type); }
    void RemoveCaller(const void*, game::DialogType) override { ++removed; }
    bool IsDialogOpened(game::DialogType) const override { return false; }
    bool IsAnyDialogOpened() const override { return false; }
    std::vector<game::DialogType> opened, callers;
    int removed = 0;
};

struct BonusRig {
    // Services first: they outlive the world, whose objects still call them as they go.
    test_support::FakeDataProvider data;
    RecordingDialogs dialogs;
    game::TrashCatalog catalog = game::TrashCatalog::Load(Assets() / game::TrashCatalog::FileName);
    engine::ComponentRegistry registry;
    engine::Container container;
    engine::World world;
    engine::AssetStore store{Assets()};
    // Built from the world and the registry, so it has to be declared after both: members are
    // initialised in the order of their declaration.
    engine::PrefabLibrary prefabs{world, registry};
    std::unique_ptr<game::TrashObjectPool> trashPool;
    std::unique_ptr<game::AssetsService> assets;
    std::unique_ptr<game::BonusObjectsPool> pool;

    // Each step feeds the next. The assets service takes the container, and the bonus pool takes
    // the assets service, so the pool can be bound only near the end.
    BonusRig() {
        engine::Log::SetQuiet(true);
        engine::PhysicsWorld::Of(world).SetLayers(engine::PhysicsLayers::LoadFile(Assets() / "physics/layers.json"));
        game::RegisterBootComponents(registry);
        store.LoadCatalog();
        store.Attach(world);
        world.Scenes().CreateScene("test");
        trashPool = std::make_unique<game::TrashObjectPool>(world);
        container.BindInstance<engine::World>(world);
        container.BindInstance<engine::AssetStore>(store);
        container.BindInstance<engine::PrefabLibrary>(prefabs);
        container.BindInstance<game::ITrashPool>(*trashPool);
        container.BindInstance<game::IDialogController>(dialogs);
        container.BindInstance<game::IDataProvider>(data);
        assets = std::make_unique<game::AssetsService>(store, prefabs, container);
        pool = std::make_unique<game::BonusObjectsPool>(*assets, nullptr);
        container.BindInstance<game::BonusObjectsPool>(*pool);
        game::BonusesInstaller::BindInjectors(container);
    }
    // The store lets go of the world here, while both still exist; the members are destroyed only
    // after this body.
    ~BonusRig() {
        store.Detach();
        engine::Log::SetQuiet(false);
    }

    // Builds a config whose trash kinds keep the order of the given names. Every one-time config
    // gets the same save id, so two of them over one store would share their completed mark.
    // Spawners take the config by address, so the caller must keep the result alive.
    game::TrashBonusConfig Config(const char* templateId, std::vector<const char*> pairs, bool oneTime = false) {
        game::TrashBonusConfig c;
        c.Name = templateId;
        c.BonusTemplate = game::ComponentReference<game::DefaultBonus>(templateId);
        c._isOneTimeBonus = oneTime;
        c._saveId = oneTime ? "test_once" : "";
        for (const char* p : pairs) c._internalTrash.push_back(catalog.FindPair(p));
        return c;
    }
    void Run(double seconds) {
        // Rounds to the nearest frame: 0.31 s is 18.6 frames and runs 19.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) world.Frame(1.0 / 60.0);
    }
    // Runs frames until `done` holds (at most `maxSeconds`); the seconds it took, or -1.
    double RunUntil(const std::function<bool()>& done, double maxSeconds = 30) {
        // The condition is tested before the first frame, so 0 is a valid answer when it already
        // holds. Callers therefore compare with >= 0.
        for (double t = 0; t <= maxSeconds; t += 1.0 / 60.0) {
            if (done()) return t;
            world.Frame(1.0 / 60.0);
        }
        return -1;
    }
};

// What a collector's finished work looks like to the piece's listeners.
inline void Collect(game::Trash& t,
                    game::ReasonStoppingCollecting reason = game::ReasonStoppingCollecting::COLLECTING_COMPLETED) {
    // A finished piece changes state before its listeners hear of it; an interrupted one keeps its
    // state and can be collected later.
    if (reason == game::ReasonStoppingCollecting::COLLECTING_COMPLETED)
        t.SwitchState(game::TrashStateKind::AwaitingSetupTrashState);
    game::TrashCollectingStoppedEventArgs e;
    e.Reason = reason;
    e.Trash = &t;
    e.TrashConfig = t.TrashConfig();
    t.CollectingStopped.Invoke(e);
}

}  // namespace bonus_test
