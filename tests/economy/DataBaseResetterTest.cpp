/*
 * Follows the one-time wipe of an old save and the money paid for it. Constructing a
 * DataBaseResetter does the check: a store with a first-session mark but no mark for this reset is
 * cleared, and compensation stays owed until IssueCompensation is called. All of this is
 * remembered in the store, so a test plays a restart by building another resetter on the same
 * store.
 */
#include "economy/DataBaseResetter.h"
#include "economy/PlayerResourceService.h"

#include "support/EconomyTestSupport.h"

#include <gtest/gtest.h>

using namespace game;
using economy_test::FakeDataProvider;

namespace {
// The wipe and the payment have separate marks, so one can be done while the other is still owed.
const char* HappenedKey = "DBResetter.0.0.7";
const char* CompensationKey = "DBResetter.Compensation0.0.7";

double Money(FakeDataProvider& store) { return PlayerResourceService(store).GetResourceAmount(GameResourcesType::MONEY); }
}  // namespace

TEST(DataBaseResetter, FreshInstallationNeitherWipesNorCompensates) {
    FakeDataProvider store;
    DataBaseResetter resetter(store);
    EXPECT_EQ(store.clearCount, 0);
    EXPECT_FALSE(resetter.NeedToIssueCompensation());
    EXPECT_EQ(store.longs.at("IS_FIRST_SESSION"), 1);
    // A new store gets both marks at once, so the next start does not mistake it for an old save.
    EXPECT_EQ(store.longs.at(HappenedKey), 1);
    EXPECT_EQ(store.longs.at(CompensationKey), 1);
    EXPECT_FALSE(resetter.IsFirstSession());
}

TEST(DataBaseResetter, OldSaveIsWipedAndCompensatedOnce) {
    FakeDataProvider store;
    store.longs["IS_FIRST_SESSION"] = 1;
    store.doubles["PlayerState.RESOURCES_RECEIVED_MONEY"] = 777;
    {
        DataBaseResetter resetter(store);
        EXPECT_EQ(store.clearCount, 1);
        EXPECT_EQ(Money(store), 0.0);
        EXPECT_TRUE(resetter.IsLastCleaningHappened());
        ASSERT_TRUE(resetter.NeedToIssueCompensation());  // the boot opens the reset dialog
        PlayerResourceService dialogResources(store);
        std::vector<ResourceAmountChangedEventArgs> appended;
        dialogResources.ResourceAppended.Subscribe([&](ResourceAmountChangedEventArgs a) { appended.push_back(a); });
        resetter.IssueCompensation(dialogResources);  // dialog closed
        // The repeated call must do nothing: one event and 5000, not 10000.
        resetter.IssueCompensation(dialogResources);
        ASSERT_EQ(appended.size(), 1u);
        EXPECT_EQ(appended[0].SupplierType, ResourceSupplierType::RESET_DB_COMPENSATION);
        EXPECT_EQ(Money(store), 5000.0);
    }
    for (int start = 0; start < 2; ++start) {  // later starts: no wipe, no dialog
        DataBaseResetter resetter(store);
        EXPECT_EQ(store.clearCount, 1);
        EXPECT_FALSE(resetter.NeedToIssueCompensation());
    }
    EXPECT_EQ(Money(store), 5000.0);
}

TEST(DataBaseResetter, ClosingBeforeTheDialogKeepsTheCompensationOwed) {
    FakeDataProvider store;
    store.longs["IS_FIRST_SESSION"] = 1;
    { DataBaseResetter wiped(store); }  // game closed while the reset dialog was open
    DataBaseResetter next(store);
    EXPECT_EQ(store.clearCount, 1);               // not wiped again
    ASSERT_TRUE(next.NeedToIssueCompensation());  // the dialog opens again
    PlayerResourceService resources(store);
    next.IssueCompensation(resources);
    EXPECT_EQ(Money(store), 5000.0);
}
