/*
 * Covers the curves that turn an upgrade count into a value and a price, and how counts are stored
 * and announced. A value is the base plus the add times the count raised to a coefficient, then
 * come the modifiers and last the cap; a price has the same curve without the cap. Counts live in
 * the store, so a second manager built on it picks them up.
 */
#include "economy/TruckCharacteristicsManager.h"

#include "support/EconomyTestSupport.h"
#include "support/UpgradeCurve.h"

#include <gtest/gtest.h>

using namespace game;
using economy_test::FakeDataProvider;
using T = TruckCharacteristicType;

namespace {
// The numbers come as base, add and coefficient, first for the value and then for the price. A max
// of 0 means no cap, as HEALTH below grows well past it.
TruckUpgradeData Curve(T type, float vBase, float vAdd, float vCoef, float pBase, float pAdd, float pCoef, float max) {
    return UpgradeCurve(type).Value(vBase, vAdd, vCoef).Price(pBase, pAdd, pCoef).Max(max).Icon("icon");
}
struct Truck : ::testing::Test {
    FakeDataProvider store;
    TruckUpgradesData data{{Curve(T::STORAGE_VOLUME, 10, 2, 1, 100, 50, 2, 15), Curve(T::MAX_SPEED, 10, 1, 0, 100, 50, 2, 12),
                            Curve(T::HEALTH, 100, 20, 1.5f, 200, 10, 1, 0)}};
    std::unique_ptr<TruckCharacteristicsManager> manager;
    void SetUp() override {
        economy_test::HubRecorder().events.clear();
        manager = std::make_unique<TruckCharacteristicsManager>(store, data);
    }
};
}  // namespace

TEST_F(Truck, ValuesAndPricesAtFirstMiddleAndLastCount) {
    // STORAGE_VOLUME at 5 has the value 10 + 2 * 5 = 20, capped at 15, and the price 100 + 50 * 25
    // = 1350. HEALTH at 4 uses 4 to the power 1.5, which is 8, so its value is 100 + 20 * 8 = 260.
    const struct {
        T type;
        std::int64_t count;
        float value;
        double price;
    } cases[] = {
        {T::STORAGE_VOLUME, 0, 10, 100}, {T::STORAGE_VOLUME, 1, 12, 150},
        {T::STORAGE_VOLUME, 2, 14, 300}, {T::STORAGE_VOLUME, 5, 15, 1350},  // capped value, price unaffected by the cap
        {T::MAX_SPEED, 0, 11, 100},                                         // coefficient 0: 0^0 = 1 already at count 0
        {T::HEALTH, 4, 260, 240},        {T::HEALTH, 100, 100 + 20 * 1000, 1200},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(manager->GetValueByUpgradeCount(c.type, c.count, false), c.value) << ToString(c.type) << " " << c.count;
        EXPECT_DOUBLE_EQ(manager->GetUpgradePriceByCount(c.type, c.count), c.price) << ToString(c.type) << " " << c.count;
    }
    // The fixture's data has no curve for this characteristic.
    EXPECT_THROW(manager->GetValue(T::COLLECTING_TIME, true), std::out_of_range);
}

TEST_F(Truck, CapAppliesAfterModifiers) {
    int boost = 0;
    Modifier* m = manager->Modifiers().SetVariableModifier(&boost, static_cast<int>(T::MAX_SPEED), 0.5);
    EXPECT_FLOAT_EQ(manager->GetValue(T::MAX_SPEED, true), 12.0f);   // 11 + 5.5, capped
    EXPECT_FLOAT_EQ(manager->GetValue(T::MAX_SPEED, false), 11.0f);  // no modifiers, cap still applies
    // IsMaxed looks at the value with modifiers: 11 alone is under the cap of 12, so taking the
    // boost away makes it false again.
    EXPECT_TRUE(manager->IsMaxed(T::MAX_SPEED));
    manager->Modifiers().RemoveModifier(m, static_cast<int>(T::MAX_SPEED));
    EXPECT_FALSE(manager->IsMaxed(T::MAX_SPEED));
    manager->Modifiers().SetConstantModifier(&boost, static_cast<int>(T::HEALTH), 7);
    EXPECT_FLOAT_EQ(manager->GetValue(T::HEALTH, true), 107.0f);
}

TEST_F(Truck, UpgradeStoresCountReportsThenRaises) {
    std::vector<std::string> order;
    auto& recorder = economy_test::HubRecorder();
    // The checks sit inside the handler to catch the order: by the time it runs, the count must be
    // stored and the report sent.
    manager->TruckUpgraded.Subscribe([&](T t) {
        order.push_back("upgraded " + std::string(ToString(t)));
        EXPECT_EQ(recorder.events.size(), 1u) << "the report comes first";
        EXPECT_EQ(store.longs.at("TruckCharacteristic.STORAGE_VOLUME"), 1);
    });
    manager->AppendUpgrade(T::STORAGE_VOLUME, TruckUpgradePlacement::HUD_SUGGESTION_BUTTON);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].name, "upgrade_truck");
    EXPECT_EQ(
        recorder.events[0].properties,
        (platform::AnalyticsProperties{{"type", "STORAGE_VOLUME"}, {"level", "1"}, {"placement", "HUD_SUGGESTION_BUTTON"}}));
    // Also proves that the handler ran; otherwise its checks would have been skipped without a
    // failure.
    EXPECT_EQ(order, (std::vector<std::string>{"upgraded STORAGE_VOLUME"}));
    EXPECT_EQ(manager->GetNextUpgradePrice(T::STORAGE_VOLUME), 150.0);
    EXPECT_FLOAT_EQ(manager->GetValue(T::STORAGE_VOLUME, true), 12.0f);
}

TEST_F(Truck, CountsSurviveAndResetRaisesUpgraded) {
    // Planted before the second manager is built, so that it starts from them: 3 + 1 = 4.
    store.longs["TruckCharacteristic.HEALTH"] = 3;
    store.longs["TruckCharacteristic.NONE"] = 1;  // read too, as the total counts every member
    TruckCharacteristicsManager reloaded(store, data);
    EXPECT_EQ(reloaded.GetTotalUpgradesCount(), 4);
    reloaded.AppendUpgrade(T::MAX_SPEED, TruckUpgradePlacement::DEBUG);
    EXPECT_EQ(reloaded.GetTotalUpgradesCount(), 5);
    int raised = 0;
    // Subscribed after the append, so only the reset is counted.
    reloaded.TruckUpgraded.Subscribe([&](T t) {
        EXPECT_EQ(t, T::HEALTH);
        ++raised;
    });
    reloaded.ResetUpgrade(T::HEALTH);
    EXPECT_EQ(raised, 1);
    // 5 less the 3 HEALTH upgrades leaves 2: the new one for MAX_SPEED and the planted NONE.
    EXPECT_EQ(reloaded.GetTotalUpgradesCount(), 2);
    EXPECT_EQ(reloaded.GetUpgradeCount(T::HEALTH), 0);
    EXPECT_FLOAT_EQ(reloaded.GetValue(T::HEALTH, false), 100.0f);
}

TEST_F(Truck, ModifierChangesAreForwardedWithTheCharacteristic) {
    std::vector<T> changed;
    manager->ModifiersChanged.Subscribe([&](T t) { changed.push_back(t); });
    int cleaner = 0;
    // This characteristic has no curve here, yet modifiers for it are accepted, and the event
    // comes once on setting and once on removal.
    Modifier* m = manager->Modifiers().SetConstantModifier(&cleaner, static_cast<int>(T::COLLECTING_TIME), 0.5);
    manager->Modifiers().RemoveModifier(m, static_cast<int>(T::COLLECTING_TIME));
    EXPECT_EQ(changed, (std::vector<T>{T::COLLECTING_TIME, T::COLLECTING_TIME}));
}
