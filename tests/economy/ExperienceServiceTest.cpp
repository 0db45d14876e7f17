/*
 * Pins down how an experience total becomes a level and when a level change is announced. The
 * fixture joins the service to an in-memory store and a short table, so a test can plant a total
 * in the store and read the level at once. Appending stores the amount straight away, while the
 * level event waits for a refresh of the views.
 */
#include "economy/ExperienceService.h"

#include "support/EconomyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace game;
using economy_test::FakeDataProvider;

namespace {
// Members are built in declared order, and the service takes both the store and the table, so it
// must stay below them.
struct Experience : ::testing::Test {
    FakeDataProvider store;
    // The 999 is not counted: level 1 costs 0, and entry 1 is the price of level 2. The totals
    // therefore run 100, 300, 600 and so on up to 3600 for level 9.
    ExperienceData table{{999, 100, 200, 300, 400, 500, 600, 700, 800}};
    ExperienceService service{store, table};
    int levelChanges = 0;
    std::vector<bool> views;
    void SetUp() override {
        service.LevelChanged.Subscribe([this] { ++levelChanges; });
        service.ViewsUpdate.Subscribe([this](bool b) { views.push_back(b); });
    }
};
}  // namespace

TEST_F(Experience, LevelBoundariesOfTheTable) {
    const std::pair<std::int64_t, int> cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {3599, 8}, {3600, 9}};
    for (auto [total, level] : cases) EXPECT_EQ(service.GetLevelByExperience(total), level) << total;
    EXPECT_EQ(service.GetExperienceForSpecificLevel(1), 0);
    EXPECT_EQ(service.GetExperienceForSpecificLevel(2), 100);
    EXPECT_EQ(service.GetExperienceForSpecificLevel(9), 800);
    EXPECT_EQ(service.GetTotalExperienceForLevel(9), 3600);
    store.longs[ExperienceService::ExperienceKey] = 350;
    EXPECT_EQ(service.CurrentLevel(), 3);
    // 350 lies in level 3, which begins at 100 + 200 = 300, so 50 is the progress made inside it.
    EXPECT_EQ(service.GetReceivedExperienceForNextLevel(), 50);
}

TEST_F(Experience, LevelTenFollowsTheFormulaAndHugeTotalsStayFinite) {
    // Past the table the cost follows a formula: the power is floored first and only then
    // multiplied by 6. The long literal matters, since a plain 17.3 would move the power by about
    // 2,800.
    const std::int64_t term10 = 6 * static_cast<std::int64_t>(std::floor(std::pow(17.299999237060547, 8)));
    EXPECT_EQ(service.GetExperienceForSpecificLevel(10), term10);
    EXPECT_EQ(service.GetLevelByExperience(3600 + term10 - 1), 9);
    EXPECT_EQ(service.GetLevelByExperience(3600 + term10), 10);
    EXPECT_EQ(service.MaxLevel(), 16);
    constexpr auto Max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(service.GetLevelByExperience(Max), 16);
    EXPECT_EQ(service.GetLevelByExperience(service.GetTotalExperienceForLevel(16)), 16);
    EXPECT_EQ(service.GetLevelByExperience(service.GetTotalExperienceForLevel(16) - 1), 15);
    // Costs and totals beyond the top level stop at the largest 64-bit value instead of
    // overflowing.
    EXPECT_EQ(service.GetExperienceForSpecificLevel(17), Max);
    EXPECT_EQ(service.GetTotalExperienceForLevel(40), Max);
    EXPECT_EQ(service.GetLevelByExperience(-5), 1);
    store.longs[ExperienceService::ExperienceKey] = Max;
    EXPECT_EQ(service.CurrentLevel(), 16);
    EXPECT_GE(service.GetReceivedExperienceForNextLevel(), 0);
}

TEST_F(Experience, AppendAppliesModifiersAndRaisesLevelOnViewRefresh) {
    int boost = 0;
    Modifier* m = service.Modifiers().SetVariableModifier(&boost, 0.5);
    std::vector<ExperienceAppendedData> appended;
    service.ExperienceAppended.Subscribe([&](ExperienceAppendedData d) { appended.push_back(d); });
    service.AppendExperience(ExperienceAppendedData(50, ExpSupplierType::TrashCollecting), false);
    // The modifier adds half of the 50, so 75 is stored, and the event carries the extra 25
    // separately.
    EXPECT_EQ(store.longs.at(ExperienceService::ExperienceKey), 75);
    ASSERT_EQ(appended.size(), 1u);
    EXPECT_EQ(appended[0].ModifierValue, 25);
    EXPECT_EQ(appended[0].TotalAmount(), 75);
    service.Modifiers().RemoveModifier(m);

    service.AppendExperience(ExperienceAppendedData(30, ExpSupplierType::Debug), false);  // 105: level 2
    EXPECT_EQ(levelChanges, 0);                                                           // stored, not yet shown
    // The refresh sets the last append against the total before it: going from 75 to 105 crosses
    // 100.
    service.UpdateViews(true);
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(views, (std::vector<bool>{true}));
    service.AppendExperience(ExperienceAppendedData(5, ExpSupplierType::Debug), true);
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(views.back(), false);
}

TEST_F(Experience, OnlyTheLastAppendIsComparedWhenViewsRefresh) {
    store.longs[ExperienceService::ExperienceKey] = 50;
    service.AppendExperience(ExperienceAppendedData(60, ExpSupplierType::TaskReward), false);  // 110: crosses 100
    service.AppendExperience(ExperienceAppendedData(60, ExpSupplierType::TaskReward), false);  // 170: no boundary
    // Only the step from 110 to 170 is looked at, so the earlier crossing of 100 raises no event.
    // A caller that needs the event must refresh between appends.
    service.UpdateViews(false);
    EXPECT_EQ(levelChanges, 0);
}

TEST_F(Experience, UpdateViewsBeforeAnyAppendAndRefusedOrReset) {
    service.UpdateViews(false);
    EXPECT_EQ(levelChanges, 0);
    EXPECT_EQ(views.size(), 1u);
    try {
        service.AppendExperience(ExperienceAppendedData(-1, ExpSupplierType::Debug), true);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Appending experience value can`t be negative");
    }
    EXPECT_EQ(service.TotalExperienceAmount(), 0);
    store.longs[ExperienceService::ExperienceKey] = 400;
    service.ResetExperience();
    EXPECT_EQ(service.TotalExperienceAmount(), 0);
    // Still the one entry from the first refresh: neither the refused append nor the reset raised
    // a view update.
    EXPECT_EQ(views.size(), 1u);
}

TEST_F(Experience, StoredTotalNeverPassesTheTop) {
    constexpr auto Max = std::numeric_limits<std::int64_t>::max();
    store.longs[ExperienceService::ExperienceKey] = Max - 10;
    // The plain sum would not fit in 64 bits; the stored total stops at the maximum.
    service.AppendExperience(ExperienceAppendedData(Max, ExpSupplierType::Debug), true);
    EXPECT_EQ(service.TotalExperienceAmount(), Max);
    EXPECT_EQ(service.CurrentLevel(), 16);
}

TEST(ExperienceServiceTable, TooShortTableIsRefused) {
    FakeDataProvider store;
    EXPECT_THROW(ExperienceService(store, ExperienceData({0, 1, 2})), std::invalid_argument);
}
