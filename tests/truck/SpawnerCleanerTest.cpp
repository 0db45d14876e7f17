// The instant spawner cleaning bonus: every waiting piece of a spawner is collected at once, each
// in the collecting time plus half a second; pieces another collector holds are left alone.
#include "support/TruckTestSupport.h"

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "trash/CompositeSpawner.h"
#include "trash/GarbageParent.h"
#include "trash/ITrashPool.h"
#include "truck/SpawnerCleaner.h"
#include "truck/TrashCollector.h"
#include "truck/TrashStorage.h"

#include <gtest/gtest.h>

using namespace game;
using namespace truck_test;

namespace {

// A pool that builds a bare piece for each request and ignores the asset name, so no models have
// to be loaded. Returned pieces are not reused; they stay in the world that made them.
class PlainTrashPool final : public ITrashPool {
public:
    explicit PlainTrashPool(engine::World& w) : world(w) {}
    bool PrepareAsset(const std::string&) override { return true; }
    Trash& NewTrash(const std::string&, engine::Transform* parent) override {
        auto& o = world.CreateObject("trash", parent);
        o.AddComponent<engine::BoxCollider>();
        auto& t = o.AddComponent<Trash>();
        // The piece is initialized before it is handed out, so the spawner receives it ready for
        // use.
        t.Initialize(nullptr);
        return t;
    }
    void ReturnTrash(const std::string&, Trash&) override {}
    engine::World& world;
};

// Characteristics whose modifiers count, as the real manager's do.
class ModifiedCharacteristics final : public ITruckCharacteristicManager {
public:
    // The handler works with plain int keys, so its change event is translated back into a
    // characteristic and passed on. The lambda captures this, which means the object must not be
    // copied.
    ModifiedCharacteristics() {
        modifiers.ModifiersChanged.Subscribe(
            [this](int key) { ModifiersChanged.Invoke(static_cast<TruckCharacteristicType>(key)); });
    }
    DictionaryModifiersHandler<int>& Modifiers() override { return modifiers; }
    void AppendUpgrade(TruckCharacteristicType, TruckUpgradePlacement) override {}
    double GetNextUpgradePrice(TruckCharacteristicType) override { return 0; }
    // The modifiers' total is worked out from the base and added to it: a collecting time of 1
    // with a total of 0.5 reads as 1.5. The map access creates a 0 entry for a characteristic not
    // listed below.
    float GetValue(TruckCharacteristicType t, bool withModifiers) override {
        float base = values[t];
        return withModifiers ? base + static_cast<float>(modifiers.GetModifiersTotalValue(static_cast<int>(t), base)) : base;
    }
    // The upgrade count is ignored, since upgrades play no part in this test.
    float GetValueByUpgradeCount(TruckCharacteristicType t, std::int64_t, bool m) override { return GetValue(t, m); }
    std::int64_t GetUpgradeCount(TruckCharacteristicType) override { return 0; }
    void ResetUpgrade(TruckCharacteristicType) override {}
    std::int64_t GetTotalUpgradesCount() override { return 0; }

    // The limit of one parallel collection matters: the cleaner has to start two pieces at once in
    // spite of it. The volume of 100 keeps the storage from filling up.
    std::map<TruckCharacteristicType, float> values{{TruckCharacteristicType::COLLECTING_PER_SECOND, 20},
                                                    {TruckCharacteristicType::COLLECTING_RADIUS_MULTIPLIER, 3},
                                                    {TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING, 1},
                                                    {TruckCharacteristicType::STORAGE_VOLUME, 100},
                                                    {TruckCharacteristicType::COLLECTING_TIME, 1}};
    DictionaryModifiersHandler<int> modifiers;
};

}  // namespace

// Sets up a real spawner with three pieces, gives one to a second collector, and then cleans. The
// two remaining pieces must be collected side by side.
TEST(SpawnerCleaner, CollectsEveryWaitingPieceInCollectingTimePlusHalfASecond) {
    engine::Log::SetQuiet(true);
    TrashWorld w;
    FakeDataProvider data;
    RecordingExperience exp;
    RecordingResources res;
    ModifiedCharacteristics chars;
    TrashStorage storage{data, exp, res};
    // Collector and storage share one set of characteristics, and the cleaner gets the same set,
    // so a modifier it adds reaches the collector.
    storage.SetCharacteristicsManager(chars);
    TrashCollector collector{storage};
    collector.SetCharacteristicsManager(chars);
    // The bot has its own storage, so a piece finished by the wrong collector would show up in the
    // wrong place.
    TrashStorage botStorage{data, exp, res};
    TrashCollector bot{botStorage};
    bot.SetCollectingSpeed(0.001f);  // holds its piece for the whole test

    const TrashConfig& config = w.catalog.AddConfig(MakeConfig("bag", 5));
    const TrashModelPair& pair = w.catalog.AddPair({"bag_pair", &config, "trash_bag"});
    CompositeSpawnerData spawnerData;
    spawnerData.Type = SpawnerType::POLYGON_1;
    SpawnerUnitData unit;
    unit.TrashModelPair = &pair;
    unit.MaxObjectsAmount = 3;
    // A delay this long keeps replacements from appearing, so the spawner stays at its three
    // pieces for the rest of the test.
    unit.SpawnDelay = 1000;
    spawnerData.Units = {unit};
    PlainTrashPool pool(w.world);
    auto& o = w.world.CreateObject("spawner");
    auto& spawner = o.AddComponent<CompositeSpawner>();
    spawner.SetData(&spawnerData);
    CompositeSpawnerUnit::UnitViewItems view;
    view.GarbageParent = &w.world.CreateObject("area", &o.transform())
                              .AddComponent<GarbageParentShape>(GarbageParentShape::Shape::Circle, 3.0f, engine::Vec2(1, 1));
    view.TrashAppearingStartPoint = &o.transform();
    spawner.AddUnitViewItems(view);
    // Comes after the data and the view items, since the units are built from both.
    spawner.Initialize(data, storage, exp, pool);
    w.RunUntil([&] { return spawner.IsUnitsInitialized(); }, 5);
    // The condition is never true, so this simply runs the full two seconds.
    w.RunUntil([] { return false; }, 2);  // pieces land
    const auto& pieces = spawner.Units()[0]->InternalTrash();
    ASSERT_EQ(pieces.size(), 3u);
    // The cleaner takes waiting pieces, so a piece still in the air here would make the later
    // checks meaningless.
    for (Trash* t : pieces) ASSERT_EQ(t->CurrentState(), TrashStateKind::AwaitingCollectTrashState);
    // The bot takes its piece before the cleaning starts, which leaves pieces 1 and 2 for the
    // cleaner.
    pieces[0]->StartCollecting(bot);

    SpawnerCleaner cleaner(collector, chars);
    cleaner.CleanSpawner(&spawner);
    // The extra half second is on the collector just while the pieces are started. They keep the
    // 1.5 s they began with, and a later normal collection takes 1 s again.
    EXPECT_FLOAT_EQ(collector.CollectingTime(), 1.0f);  // the bonus is gone once they started
    EXPECT_EQ(pieces[1]->CurrentState(), TrashStateKind::CollectingTrashState);
    EXPECT_EQ(pieces[2]->CurrentState(), TrashStateKind::CollectingTrashState);
    // Returns the time until both pieces are stored. Side by side they take 1.0 + 0.5 = 1.5 s; one
    // after the other would take about 3 s.
    double seconds = w.RunUntil([&] { return storage.OccupiedVolume() == 2; }, 5);
    EXPECT_NEAR(seconds, 1.5, 0.05);
    EXPECT_EQ(pieces[0]->CurrentState(), TrashStateKind::CollectingTrashState);  // still the bot's
    // The bot's slow collection has not finished, so nothing has been stored for it.
    EXPECT_EQ(botStorage.OccupiedVolume(), 0);

    cleaner.CleanSpawner(nullptr);  // no spawner visited yet: nothing happens
    engine::Log::SetQuiet(false);
}
