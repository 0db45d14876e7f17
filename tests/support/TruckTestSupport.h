/*
 * Lets truck code run against services whose answers a test sets and whose calls it can read back.
 * The characteristics fake feeds values in and raises the upgrade event, while the experience and
 * resource fakes keep each grant with its arguments. ListAgent replaces the range query with a
 * list and raises the enter and exit events by hand. TrashWorld supplies the scene: it makes trash
 * from a config and steps frames until a condition holds. State lives in public members, so tests
 * can set or inspect it directly.
 */
#pragma once
// Test doubles for the truck tests: an in-memory store, settable characteristics, recording
// experience and resource services, and a collector agent whose range is a plain list.
#include "core/save/IDataProvider.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "economy/ITruckCharacteristicManager.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/FakeDataProvider.h"
#include "trash/Trash.h"
#include "trash/TrashCatalog.h"
#include "truck/TrashCollectorAgent.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace truck_test {

using FakeDataProvider = test_support::FakeDataProvider;

// Characteristic values set by the test; upgrades raise TruckUpgraded like the real manager.
class FakeCharacteristics final : public game::ITruckCharacteristicManager {
public:
    FakeCharacteristics() {
        using T = game::TruckCharacteristicType;
        values = {{T::COLLECTING_PER_SECOND, 20},
                  {T::COLLECTING_RADIUS_MULTIPLIER, 3},
                  {T::COUNT_OF_PARALLEL_COLLECTING, 1},
                  {T::HEALTH, 10},
                  {T::MAX_SPEED, 20},
                  {T::STORAGE_VOLUME, 10},
                  {T::DAMAGE_RESISTANCE, 1},
                  {T::COLLECTING_TIME, 0}};
    }
    // The value is written before the event goes out, so a handler that calls GetValue() gets the
    // new one. This does not count as an upgrade: total stays as it was.
    void Set(game::TruckCharacteristicType t, float v) {
        values[t] = v;
        TruckUpgraded.Invoke(t);
    }
    game::DictionaryModifiersHandler<int>& Modifiers() override { return modifiers; }
    // Only counts and announces: the value stays the same, so a test that needs a different number
    // after an upgrade calls Set().
    void AppendUpgrade(game::TruckCharacteristicType t, game::TruckUpgradePlacement) override {
        ++total;
        TruckUpgraded.Invoke(t);
    }
    double GetNextUpgradePrice(game::TruckCharacteristicType) override { return 100; }
    // A type erased from the map reads as 0, because operator[] inserts a zero entry for a missing
    // key.
    float GetValue(game::TruckCharacteristicType t, bool) override { return values[t]; }
    float GetValueByUpgradeCount(game::TruckCharacteristicType t, std::int64_t, bool) override { return values[t]; }
    std::int64_t GetUpgradeCount(game::TruckCharacteristicType) override { return 0; }
    void ResetUpgrade(game::TruckCharacteristicType) override {}
    std::int64_t GetTotalUpgradesCount() override { return total; }

    std::map<game::TruckCharacteristicType, float> values;
    game::DictionaryModifiersHandler<int> modifiers;
    std::int64_t total = 0;
};

class RecordingExperience final : public game::IExperienceService {
public:
    int CurrentLevel() override { return 1; }
    game::ModifiersHandler& Modifiers() override { return modifiers; }
    std::int64_t GetExperienceForSpecificLevel(int) const override { return 100; }
    std::int64_t GetReceivedExperienceForNextLevel() override { return total; }
    std::int64_t GetTotalExperienceForLevel(int) const override { return 100; }
    // Clears the sum only; grants keeps its history across a reset, so the two can differ
    // afterwards.
    void ResetExperience() override { total = 0; }
    void AppendExperience(game::ExperienceAppendedData data, bool updateView) override {
        total += data.Amount;
        grants.push_back(data);
        lastUpdateView = updateView;
    }
    void UpdateViews(bool) override {}

    game::ModifiersHandler modifiers;
    std::int64_t total = 0;
    std::vector<game::ExperienceAppendedData> grants;
    bool lastUpdateView = false;
};

// One AppendResource() call. The fields are filled by position there, so their order must match
// the braces in that push_back.
struct ResourceGrant {
    game::GameResourcesType type;
    double amount;
    game::ResourceSupplierType supplier;
    bool updateViews;
};

class RecordingResources final : public game::IPlayerResourceService {
public:
    game::DictionaryModifiersHandler<int>& Modifiers() override { return modifiers; }
    double GetResourceAmount(game::GameResourcesType t) override { return amounts[t]; }
    std::int64_t GetAppendsAmount(game::GameResourcesType) override { return static_cast<std::int64_t>(grants.size()); }
    void AppendResource(game::GameResourcesType t, double a, game::ResourceSupplierType s, bool u) override {
        amounts[t] += a;
        grants.push_back({t, a, s, u});
    }
    // Refuses each purchase and leaves amounts untouched. As nothing is ever spent through this
    // service, the current amount and the total received are the same number, and both getters can
    // read one map.
    bool TrySpendResource(game::GameResourcesType, double, bool) override { return false; }
    void UpdateViews(game::GameResourcesType t) override { viewUpdates.push_back(t); }
    double GetTotalReceivedResourcesAmount(game::GameResourcesType t) override { return amounts[t]; }

    game::DictionaryModifiersHandler<int> modifiers;
    std::map<game::GameResourcesType, double> amounts;
    std::vector<ResourceGrant> grants;
    std::vector<game::GameResourcesType> viewUpdates;
};

// An agent whose range is whatever the test puts in `inRange` (no physics needed).
class ListAgent final : public game::TrashCollectorAgent {
public:
    using TrashCollectorAgent::TrashCollectorAgent;
    // Assignment replaces whatever the caller's vector held, so results from an earlier query do
    // not pile up.
    void QueryTrashInRange(std::vector<game::Trash*>& out) override { out = inRange; }
    // The list changes before the event, so a handler that queries the range already finds the
    // piece. The list holds plain pointers: the trash must stay alive until Exit() takes it out.
    void Enter(game::Trash& t) {
        inRange.push_back(&t);
        TrashEnter.Invoke(&t);
    }
    // Mirrors Enter(): the piece is gone from the list before handlers run. std::erase removes
    // each copy, so one Exit() undoes repeated Enter() calls for the same piece.
    void Exit(game::Trash& t) {
        std::erase(inRange, &t);
        TrashExit.Invoke(&t);
    }
    std::vector<game::Trash*> inRange;
};

inline game::TrashConfig MakeConfig(std::string name, float resistance, std::int64_t volume = 1, double cost = 10,
                                    std::int64_t exp = 5, game::TrashType type = game::TrashType::Polygon_S1_1) {
    game::TrashConfig c;
    c.Name = std::move(name);
    c.Type = type;
    c.CollectionResistance = resistance;
    c.OccupiedVolumeOfStorage = volume;
    c.BaseCost = cost;
    c.Experience = exp;
    return c;
}

// A world with trash pieces made from configs.
// The game's particle presets in a test world, as the boot loads them.
inline void LoadParticlePresets(engine::World& world) {
    engine::ParticlePresets::Of(world).Load(std::filesystem::path(JH_SOURCE_DIR) / "assets" / engine::ParticlePresets::FileName);
}

struct TrashWorld {
    TrashWorld() { LoadParticlePresets(world); }
    engine::World world;
    game::TrashCatalog catalog;

    // The pair receives the config's address, not a copy, so pass a named config that outlives the
    // use of the trash; a temporary from MakeConfig() would be destroyed at the end of the calling
    // statement.
    game::Trash& MakeTrash(const game::TrashConfig& config, engine::Vec3 position = {0, 0, 0}) {
        auto& go = world.CreateObject("trash");
        go.transform().SetPosition(position);
        auto& trash = go.AddComponent<game::Trash>();
        trash.Initialize(nullptr);
        const auto& pair = catalog.AddPair({config.Name, &config, "trash_bag"});
        trash.Setup(pair);
        return trash;
    }
    // Runs frames of 1/60 s until the predicate holds; returns seconds taken (or -1).
    double RunUntil(const std::function<bool()>& done, double maxSeconds = 120) {
        double t = 0;
        while (t < maxSeconds) {
            // Tested before each frame, so a condition that already holds returns 0 without
            // stepping the world; one that first holds after three frames returns 3/60 = 0.05.
            if (done()) return t;
            world.Frame(1.0 / 60.0);
            t += 1.0 / 60.0;
        }
        // The last frame may have met the condition after the loop's final check, so it is tested
        // once more before giving up with -1.
        return done() ? t : -1;
    }
};

}  // namespace truck_test
