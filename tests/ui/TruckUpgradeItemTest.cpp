/*
 * Checks the view model of one truck upgrade against a real money service and a real
 * characteristics manager, both working on the same fake data provider. Each test first gives the
 * player money, then builds the model, buys through it and reads its texts and flags back. The
 * model is not rebuilt after a purchase, so the texts must follow the level and the money as they
 * change.
 */
#include "support/SpawnersTestSupport.h"

#include "economy/PlayerResourceService.h"
#include "economy/TruckCharacteristicsManager.h"
#include "economy/TruckUpgradesData.h"
#include "support/UpgradeCurve.h"
#include "ui/TruckUpgradeItemModel.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TruckUpgradeData Curve(TruckCharacteristicType type, float maxValue) { return UpgradeCurve(type).Max(maxValue); }

struct TruckUpgradeItemTest : ::testing::Test {
    TruckUpgradeItemTest() {
        std::vector<TruckUpgradeData> all;
        // Only type 5 gets a ceiling, 15. The 0 given to the others sets none: storage volume
        // still shows a price after reaching 15.
        for (int t = 1; t <= 8; ++t) all.push_back(Curve(static_cast<TruckCharacteristicType>(t), t == 5 ? 15.0f : 0.0f));
        upgrades = TruckUpgradesData(all);
        // Built only once the table is filled, which is why it is a pointer and not a plain
        // member.
        characteristics = std::make_unique<TruckCharacteristicsManager>(data, upgrades);
    }
    spawners_test::FakeDataProvider data;
    TruckUpgradesData upgrades;
    std::unique_ptr<TruckCharacteristicsManager> characteristics;
    PlayerResourceService resources{data};
};

TEST_F(TruckUpgradeItemTest, RoundedMoneyEnablesTheButtonButTheSpendDecides) {
    resources.AppendResource(GameResourcesType::MONEY, 100, ResourceSupplierType::NONE, false);
    ASSERT_TRUE(resources.TrySpendResource(GameResourcesType::MONEY, 0.4, false));  // appends are whole
    TruckUpgradeItemModel item(upgrades[TruckCharacteristicType::STORAGE_VOLUME], *characteristics, resources);
    EXPECT_TRUE(item.IsInteractable());  // 99.6 and 100 both show as 100
    EXPECT_EQ(item.PriceText(), "100");
    // The spend compares the exact 99.6 with 100 and fails, leaving level and money untouched.
    EXPECT_FALSE(item.Buy());
    EXPECT_EQ(characteristics->GetUpgradeCount(TruckCharacteristicType::STORAGE_VOLUME), 0);
    EXPECT_NEAR(resources.GetResourceAmount(GameResourcesType::MONEY), 99.6, 1e-9);
}

TEST_F(TruckUpgradeItemTest, BuyingWithEnoughMoneyRaisesTheValue) {
    resources.AppendResource(GameResourcesType::MONEY, 120, ResourceSupplierType::NONE, false);
    TruckUpgradeItemModel item(upgrades[TruckCharacteristicType::STORAGE_VOLUME], *characteristics, resources);
    EXPECT_EQ(item.CurrentValueText(), "10");
    EXPECT_EQ(item.NextValueText(), "15");
    EXPECT_TRUE(item.Buy());
    EXPECT_EQ(item.LevelText(), "1");
    EXPECT_EQ(item.CurrentValueText(), "15");
    EXPECT_EQ(item.PriceText(), "150");
    EXPECT_FALSE(item.IsInteractable());  // 20 left
}

TEST_F(TruckUpgradeItemTest, CharacteristicAtItsMaximumShowsMax) {
    resources.AppendResource(GameResourcesType::MONEY, 1000, ResourceSupplierType::NONE, false);
    TruckUpgradeItemModel item(upgrades[TruckCharacteristicType::MAX_SPEED], *characteristics, resources);
    // About 900 money is left afterwards, so the button is off because of the ceiling and not for
    // lack of money.
    ASSERT_TRUE(item.Buy());  // 10 → 15, the cap
    EXPECT_FALSE(item.IsOpen());
    EXPECT_FALSE(item.ShowsNextValue());
    EXPECT_FALSE(item.IsInteractable());
    EXPECT_EQ(item.PriceText(), "MAX");
}

}  // namespace
