/*
 * Checks how resources are earned, spent and reported, and how modifiers add up. The store keeps a
 * received total, a spent total and a count of appends for a resource, and the balance is worked
 * out from the two totals. The fixture records the service's events and a shared recorder collects
 * the analytics, so one call can be checked in all three places. A wrapper around the store counts
 * writes, to show that a payment touches its records once.
 */
#include "economy/AddModifier.h"
#include "economy/PlayerResourceService.h"

#include "support/EconomyTestSupport.h"

#include <gtest/gtest.h>

using namespace game;
using economy_test::FakeDataProvider;

namespace {
// The service is built on the store, so the store must be declared first. SetUp subscribes before
// a test acts, and the vectors then hold the events in the order they were raised.
struct Resources : ::testing::Test {
    FakeDataProvider store;
    PlayerResourceService service{store};
    std::vector<ResourceAmountChangedEventArgs> appended, spent;
    std::vector<GameResourcesType> views;
    void SetUp() override {
        // The recorder outlives a single test, so events left by an earlier one would spoil the
        // counts.
        economy_test::HubRecorder().events.clear();
        service.ResourceAppended.Subscribe([this](ResourceAmountChangedEventArgs a) { appended.push_back(a); });
        service.ResourceSpent.Subscribe([this](ResourceAmountChangedEventArgs a) { spent.push_back(a); });
        service.ViewsUpdate.Subscribe([this](GameResourcesType t) { views.push_back(t); });
    }
};
}  // namespace

TEST_F(Resources, SellingBonusAppliesOnlyToTrashSalesAndIsFloored) {
    int owner = 0;
    service.Modifiers().SetVariableModifier(&owner, static_cast<int>(GameResourcesType::MONEY), 1.0);
    service.AppendResource(GameResourcesType::MONEY, 10.6, ResourceSupplierType::EXCHANGER_TRASH_SELL, true);
    // 10.6 doubled by the modifier is 21.2, floored to 21. Flooring before the bonus would give
    // 20.
    EXPECT_DOUBLE_EQ(service.GetResourceAmount(GameResourcesType::MONEY), 21.0);
    service.AppendResource(GameResourcesType::MONEY, 10.6, ResourceSupplierType::TASK_REWARD, false);
    // The task reward gets no bonus: 10.6 floors to 10, and 21 + 10 = 31.
    EXPECT_DOUBLE_EQ(service.GetResourceAmount(GameResourcesType::MONEY), 31.0);
    EXPECT_EQ(store.doubles.at("PlayerState.RESOURCES_RECEIVED_MONEY"), 31.0);
    EXPECT_EQ(store.longs.at("PlayerState.APPEND_AMOUNT_MONEY"), 2);

    ASSERT_EQ(appended.size(), 2u);
    EXPECT_EQ(appended[0].SupplierType, ResourceSupplierType::EXCHANGER_TRASH_SELL);
    EXPECT_DOUBLE_EQ(appended[1].CurrentValue, 31.0);
    EXPECT_DOUBLE_EQ(appended[1].AppendsAmount, 2.0);
    EXPECT_EQ(views, (std::vector<GameResourcesType>{GameResourcesType::MONEY}));  // second passed false

    auto& events = economy_test::HubRecorder().events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "resource_collect");
    EXPECT_EQ(events[0].properties, (platform::AnalyticsProperties{{"resource", "MONEY"}, {"source", "EXCHANGER_TRASH_SELL"}}));
    EXPECT_EQ(events[1].properties.at("source"), "TASK_REWARD");
}

TEST_F(Resources, SpendingChecksTheBalanceAndZeroAlwaysSucceeds) {
    service.AppendResource(GameResourcesType::MONEY, 99.5, ResourceSupplierType::DEBUG, false);  // floored to 99
    // 99 does not cover 100. A refused payment raises no event, even though a view update was
    // asked for.
    EXPECT_FALSE(service.TrySpendResource(GameResourcesType::MONEY, 100, true));
    EXPECT_TRUE(spent.empty());
    EXPECT_TRUE(views.empty());
    // No gold was added in this test, yet spending 0 succeeds and still raises the spent event.
    EXPECT_TRUE(service.TrySpendResource(GameResourcesType::GOLD, 0, false));
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].SupplierType, ResourceSupplierType::NONE);
    EXPECT_TRUE(service.TrySpendResource(GameResourcesType::MONEY, 40.25, true));
    EXPECT_DOUBLE_EQ(spent[1].CurrentValue, 40.25);  // spending is not rounded
    EXPECT_DOUBLE_EQ(spent[1].AppendsAmount, 1.0);
    EXPECT_DOUBLE_EQ(service.GetResourceAmount(GameResourcesType::MONEY), 58.75);
}

TEST_F(Resources, LifetimeTotalsIgnoreSpending) {
    for (int i = 0; i < 3; ++i) service.AppendResource(GameResourcesType::MONEY, 50, ResourceSupplierType::TASK_REWARD, false);
    // Takes 120 of the 150 received. The count and the lifetime total stay as they were, and the
    // balance falls to 30.
    ASSERT_TRUE(service.TrySpendResource(GameResourcesType::MONEY, 120, false));
    EXPECT_EQ(service.GetAppendsAmount(GameResourcesType::MONEY), 3);
    EXPECT_DOUBLE_EQ(service.GetTotalReceivedResourcesAmount(GameResourcesType::MONEY), 150.0);
    // A second service over the same store sees the same balance.
    PlayerResourceService other(store);
    EXPECT_DOUBLE_EQ(other.GetResourceAmount(GameResourcesType::MONEY), 30.0);
}

TEST_F(Resources, AReceivedTotalBelowTheSpentOneReadsAsAnEmptyBalanceAndIncomeCountsFromThere) {
    // What a damaged received total leaves behind: it reads as 0 while 120 were spent.
    store.doubles["PlayerState.RESOURCES_SPENT_MONEY"] = 120;
    // 0 received less 120 spent would be -120; the balance is held at 0.
    EXPECT_DOUBLE_EQ(service.GetResourceAmount(GameResourcesType::MONEY), 0.0);
    EXPECT_FALSE(service.TrySpendResource(GameResourcesType::MONEY, 1, false));
    // The payment makes up the missing 120 in the received total as well as adding its own 25, so
    // the old shortfall does not swallow it.
    service.AppendResource(GameResourcesType::MONEY, 25, ResourceSupplierType::DEBUG, false);
    EXPECT_DOUBLE_EQ(service.GetResourceAmount(GameResourcesType::MONEY), 25.0);
}

// Counts the writes per key over the in-memory store: a payment writes each of its records once.
class WriteCountingStore final : public IDataProvider {
public:
    explicit WriteCountingStore(FakeDataProvider& inner) : _inner(inner) {}
    std::string GetString(const std::string& k) override { return _inner.GetString(k); }
    // A key seen for the first time starts at 0 in the map, so the increment makes its count 1.
    // Reads and AllClear pass through uncounted.
    void SetString(const std::string& k, const std::string& v) override { ++writes[k], _inner.SetString(k, v); }
    std::int64_t GetLong(const std::string& k) override { return _inner.GetLong(k); }
    void SetLong(const std::string& k, std::int64_t v) override { ++writes[k], _inner.SetLong(k, v); }
    // The comma runs the increment first and then returns what the inner store gives back.
    std::int64_t AppendLong(const std::string& k, std::int64_t v) override { return ++writes[k], _inner.AppendLong(k, v); }
    double GetDouble(const std::string& k) override { return _inner.GetDouble(k); }
    void SetDouble(const std::string& k, double v) override { ++writes[k], _inner.SetDouble(k, v); }
    double AppendDouble(const std::string& k, double v) override { return ++writes[k], _inner.AppendDouble(k, v); }
    engine::DateTime GetDateTime(const std::string& k) override { return _inner.GetDateTime(k); }
    void SetDateTime(const std::string& k, engine::DateTime v) override { ++writes[k], _inner.SetDateTime(k, v); }
    void AllClear() override { _inner.AllClear(); }
    std::map<std::string, int> writes;

private:
    FakeDataProvider& _inner;
};

TEST_F(Resources, APaymentWritesItsTotalAndItsCountOnceEvenAfterADamagedTotal) {
    // Wraps the fixture's store, so the test can seed and inspect store.doubles directly without
    // adding to the counts.
    WriteCountingStore counted(store);
    PlayerResourceService paying(counted);
    const std::string received = PlayerResourceService::ReceivedKey(GameResourcesType::MONEY);
    const std::string appends = PlayerResourceService::AppendAmountKey(GameResourcesType::MONEY);
    // In the healthy case 100 + 25 = 125 and the balance is 85. In the damaged one the total goes
    // from 0 to 120 + 25 = 145 and the balance is 25.
    struct Case {
        const char* what;
        double receivedBefore, spentBefore, receivedAfter;
    } cases[] = {
        {"healthy total", 100, 40, 125},
        {"damaged total (below the spent one)", 0, 120, 145},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.doubles[received] = c.receivedBefore;
        store.doubles[PlayerResourceService::SpentKey(GameResourcesType::MONEY)] = c.spentBefore;
        counted.writes.clear();
        paying.AppendResource(GameResourcesType::MONEY, 25, ResourceSupplierType::DEBUG, false);
        // Comparing the whole map also shows that no other key was written, such as the spent
        // total. Making up a damaged total and adding the income must therefore go out as one
        // write.
        EXPECT_EQ(counted.writes, (std::map<std::string, int>{{appends, 1}, {received, 1}}));
        EXPECT_DOUBLE_EQ(store.doubles[received], c.receivedAfter);
        EXPECT_DOUBLE_EQ(paying.GetResourceAmount(GameResourcesType::MONEY), c.receivedAfter - c.spentBefore);
    }
}

TEST_F(Resources, RefusedAmountsKeepTheOldValues) {
    service.AppendResource(GameResourcesType::MONEY, 10, ResourceSupplierType::DEBUG, false);
    // NaN is in the list because it compares as neither less nor greater than zero, so a plain
    // test for a negative amount would let it through.
    for (double bad : {-1.0, -0.001, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        try {
            service.AppendResource(GameResourcesType::MONEY, bad, ResourceSupplierType::DEBUG, true);
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Appending value can not be less than zero.");
        }
        try {
            service.TrySpendResource(GameResourcesType::MONEY, bad, true);
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Reducing value can not be less than zero.");
        }
    }
    EXPECT_DOUBLE_EQ(service.GetResourceAmount(GameResourcesType::MONEY), 10.0);
    EXPECT_EQ(service.GetAppendsAmount(GameResourcesType::MONEY), 1);
    EXPECT_EQ(appended.size(), 1u);
    EXPECT_TRUE(spent.empty());
}

TEST(Modifiers, StackAndExpire) {
    DictionaryModifiersHandler<int> mods;
    std::vector<int> changed;
    mods.ModifiersChanged.Subscribe([&](int k) { changed.push_back(k); });
    int a = 0, b = 0;
    Modifier* doubleIt = mods.SetVariableModifier(&a, 1, 1.0);
    Modifier* half = mods.SetVariableModifier(&b, 1, 0.5);
    Modifier* plus = mods.SetConstantModifier(&b, 1, 3.0);
    EXPECT_EQ(doubleIt->Setter, &a);
    // Each variable modifier is taken from the base of 10, not from the other's result: 10 + 5,
    // plus the constant 3. The sum is the bonus alone, without the base.
    EXPECT_DOUBLE_EQ(mods.GetModifiersTotalValue(1, 10.0), 10.0 + 5.0 + 3.0);
    EXPECT_DOUBLE_EQ(mods.GetModifiersTotalValue(2, 10.0), 0.0);
    EXPECT_TRUE(mods.RemoveModifier(half, 1));
    EXPECT_FALSE(mods.RemoveModifier(plus, 7));  // key never used: no event
    EXPECT_FALSE(mods.RemoveModifier(half, 1));  // already gone: no event
    EXPECT_DOUBLE_EQ(mods.GetModifiersTotalValue(1, 10.0), 13.0);
    EXPECT_EQ(changed, (std::vector<int>{1, 1, 1, 1}));
    // This is the handler that key 1 itself uses, so what is removed through it is also gone from
    // the total below.
    ModifiersHandler& h = mods.GetModifiersHandler(1);
    EXPECT_EQ(h.Count(), 2u);
    EXPECT_TRUE(h.RemoveModifier(doubleIt));
    EXPECT_TRUE(h.RemoveModifier(plus));
    EXPECT_DOUBLE_EQ(mods.GetModifiersTotalValue(1, 10.0), 0.0);
}
