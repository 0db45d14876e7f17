/*
 * Drives the purchase controller through TryBuy and checks what each purchase did: balances spent,
 * adverts requested, analytics events recorded, purchase counts and the bought or failed signals.
 * Each test describes its catalogue as JSON entries built by Entry, and most hand them to a
 * PurchaseRig, which supplies the controller, fake adverts, resources and a clock that is moved by
 * hand. Limits and cooldowns are tested by moving that clock between purchases. The last test
 * assembles the parts itself to look at the controller before and after Initialize.
 */
#include "monetization/MonetizationTestSupport.h"

#include "monetization/Purchase.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

using game::GameResourcesType;
using game::PurchaseId;
using money_test::PurchaseRig;

namespace {

// Builds one catalogue entry as JSON text. Nothing is escaped, so the arguments must be plain
// text, and extra is pasted in before the closing brace, so it has to start with its own comma.
std::string Entry(const std::string& id, const std::string& sku, const std::string& priceType, double price,
                  const std::string& extra = "") {
    // std::to_string writes six decimals, so 100 becomes 100.000000, which is still a valid JSON
    // number. Only REAL_MONEY entries also get a RealMoneyPrice.
    return "{\"ID\": \"" + id + "\", \"Sku\": \"" + sku + "\", \"PriceType\": \"" + priceType +
           "\", \"Price\": " + std::to_string(price) + (priceType == "REAL_MONEY" ? ", \"RealMoneyPrice\": \"$1\"" : "") + extra +
           "}";
}

// One row of the price table: what the player has, and what a single TryBuy must leave behind.
struct PriceCase {
    const char* name;
    const char* priceType;
    double price;
    GameResourcesType balanceType;
    double balance;
    bool bought;
    // Compared only when balanceType is not NONE; the other rows have no balance to read.
    double balanceAfter;
    int adverts;
    // Exact names in the order recorded, so an extra or missing event fails the row too.
    std::vector<std::string> events;
};

}  // namespace

TEST(Purchases, EachPriceKindWithEnoughAndTooLittle) {
    // With 1 key against a price of 2, the purchase falls back to an advert: one request, the key
    // is kept and the purchase still goes through. An advert price of 0 requests no advert but
    // still records ad_reward_shown.
    const std::vector<PriceCase> cases = {
        {"money enough", "MONEY", 100, GameResourcesType::MONEY, 150, true, 50, 0, {}},
        {"money short", "MONEY", 100, GameResourcesType::MONEY, 50, false, 50, 0, {}},
        {"gold exact", "GOLD", 10, GameResourcesType::GOLD, 10, true, 0, 0, {}},
        {"keys enough", "ADS_KEY", 2, GameResourcesType::ADS_KEY, 3, true, 1, 0, {}},
        {"keys short: advert", "ADS_KEY", 2, GameResourcesType::ADS_KEY, 1, true, 1, 1, {"ad_reward_show", "ad_reward_shown"}},
        {"advert", "AD", 1, GameResourcesType::NONE, 0, true, 0, 1, {"ad_reward_show", "ad_reward_shown"}},
        {"free advert", "AD", 0, GameResourcesType::NONE, 0, true, 0, 0, {"ad_reward_shown"}},
        {"real money", "REAL_MONEY", 0, GameResourcesType::NONE, 0, true, 0, 0, {}},
        {"free", "NONE", 0, GameResourcesType::NONE, 0, true, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row, so the count and balance checks start from nothing bought or
        // credited.
        PurchaseRig rig(Entry("BOOST_GOLD", "gold", c.priceType, c.price));
        if (c.balance > 0) rig.resources.AppendResource(c.balanceType, c.balance, game::ResourceSupplierType::DEBUG, false);
        // The recorder is one static object for the whole process, so events of earlier rows and
        // tests stay in it. Clearing after the credit leaves only what TryBuy reports.
        economy_test::HubRecorder().events.clear();
        int bought = 0;
        auto token = rig.controller->PurchaseBought.Connect([&](game::Purchase&) { ++bought; });
        rig.controller->TryBuy(PurchaseId::BOOST_GOLD);
        EXPECT_EQ(bought, c.bought ? 1 : 0);
        EXPECT_EQ(rig.Get(PurchaseId::BOOST_GOLD).PurchaseCount(), c.bought ? 1 : 0);
        if (c.balanceType != GameResourcesType::NONE) {
            EXPECT_DOUBLE_EQ(rig.resources.GetResourceAmount(c.balanceType), c.balanceAfter);
        }
        EXPECT_EQ(rig.ads.requests, c.adverts);
        EXPECT_EQ(rig.Events(), c.events);
    }
}

// Both ways an advert can let the player down must raise PurchaseFailed once per attempt and leave
// the count at 0.
TEST(Purchases, AdvertThatFailsOrNeverComesBuysNothing) {
    PurchaseRig rig(Entry("BOOST_GOLD", "gold", "AD", 1));
    int failed = 0, bought = 0;
    auto f = rig.controller->PurchaseFailed.Connect([&](game::IPurchaseData&) { ++failed; });
    auto b = rig.controller->PurchaseBought.Connect([&](game::Purchase&) { ++bought; });
    // The result is checked straight after TryBuy with no frames run, so the fake has to answer
    // within the call.
    rig.ads.answer = money_test::FakeAds::Answer::Fail;
    rig.controller->TryBuy(PurchaseId::BOOST_GOLD);
    EXPECT_EQ(failed, 1);
    rig.ads.available = false;  // no video at all: a failure too, so the caller can say so
    rig.controller->TryBuy(PurchaseId::BOOST_GOLD);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(rig.Get(PurchaseId::BOOST_GOLD).PurchaseCount(), 0);
}

// The price grows by the coefficient times the purchases made so far: 100, then 100 + 10 = 110,
// 110 + 20 = 130 and 130 + 30 = 160.
TEST(Purchases, RisingPriceAndLimits) {
    PurchaseRig rig(Entry("MONEY_1", "m1", "MONEY", 100, ", \"IsPriceRising\": true, \"PriceCoefficient\": 10") + "," +
                    Entry("GOLD_1", "g1", "NONE", 0, ", \"HasPurchaseLimit\": true, \"PurchaseLimit\": 3") + "," +
                    Entry("GOLD_2", "g2", "NONE", 0, ", \"PurchaseLimit\": 3"));
    // The four purchases cost 500 together, so 1000 ensures that a short balance never gets in the
    // way.
    rig.resources.AppendResource(GameResourcesType::MONEY, 1000, game::ResourceSupplierType::DEBUG, false);
    std::vector<double> paid;
    for (int i = 0; i < 4; ++i) {
        // The price is taken from the drop in the balance, so the test sees what was really
        // charged; a refused purchase would show up as 0.
        double before = rig.resources.GetResourceAmount(GameResourcesType::MONEY);
        rig.controller->TryBuy(PurchaseId::MONEY_1);
        paid.push_back(before - rig.resources.GetResourceAmount(GameResourcesType::MONEY));
    }
    EXPECT_EQ(paid, (std::vector<double>{100, 110, 130, 160}));

    game::AvailabilityStatus status;
    // Four attempts against a limit of 3: the fourth must be refused without raising the count.
    for (int i = 0; i < 4; ++i) rig.controller->TryBuy(PurchaseId::GOLD_1);
    EXPECT_EQ(rig.Get(PurchaseId::GOLD_1).PurchaseCount(), 3);
    EXPECT_FALSE(rig.Get(PurchaseId::GOLD_1).IsPurchaseAvailable(status));
    EXPECT_EQ(status, game::AvailabilityStatus::PURCHASE_LIMIT_REACHED);
    // Without HasPurchaseLimit the limit is ignored.
    for (int i = 0; i < 4; ++i) rig.controller->TryBuy(PurchaseId::GOLD_2);
    EXPECT_EQ(rig.Get(PurchaseId::GOLD_2).PurchaseCount(), 4);
}

// Bought at 23:59, the daily purchase has 60 s left until midnight, while the 120 s cooldown runs
// on to 00:01. Two steps of 60 s therefore free first one and then the other.
TEST(Purchases, PerDayLimitAndCooldownAcrossUtcMidnight) {
    PurchaseRig rig(Entry("ADS_KEY_2", "daily", "NONE", 0, ", \"HasPurchaseLimit\": true, \"OnePurchasePerDay\": true") + "," +
                    Entry("BOOST_GOLD", "cool", "NONE", 0,
                          ", \"HasPurchaseLimit\": true, \"HasTimeBetweenPurchase\": true, \"TimeBetweenPurchase\": 120") +
                    "," + Entry("GOLD_1", "plain", "NONE", 0, ", \"HasPurchaseLimit\": true"));
    // Set before the purchases, because the waiting times are measured from the moment of buying.
    rig.clock.Set(money_test::Noon() + std::chrono::hours(11) + std::chrono::minutes(59));  // 23:59
    game::AvailabilityStatus status;
    game::Purchase& daily = rig.Get(PurchaseId::ADS_KEY_2);
    rig.controller->TryBuy(PurchaseId::ADS_KEY_2);
    rig.controller->TryBuy(PurchaseId::BOOST_GOLD);
    rig.controller->TryBuy(PurchaseId::GOLD_1);
    EXPECT_FALSE(daily.IsPurchaseAvailable(status));
    EXPECT_EQ(status, game::AvailabilityStatus::WAITING_FOR_TIME_LIMIT);
    EXPECT_NEAR(daily.TimeLeftToAvailableStatus(), 60.0, 0.01);
    // A purchase with no per-day limit and no cooldown is available again, and says so.
    EXPECT_TRUE(rig.Get(PurchaseId::GOLD_1).IsPurchaseAvailable(status));
    EXPECT_EQ(rig.Get(PurchaseId::GOLD_1).TimeLeftToAvailableStatus(), 0.0);

    rig.Advance(60);  // 00:00 the next day
    EXPECT_TRUE(daily.IsPurchaseAvailable(status));
    EXPECT_EQ(daily.TimeLeftToAvailableStatus(), 0.0);
    game::Purchase& cool = rig.Get(PurchaseId::BOOST_GOLD);
    EXPECT_FALSE(cool.IsPurchaseAvailable(status));  // the cooldown does not care about midnight
    EXPECT_NEAR(cool.TimeLeftToAvailableStatus(), 60.0, 0.01);
    // This makes exactly 120 s since the purchase, so the end of the cooldown already counts as
    // available.
    rig.Advance(60);
    EXPECT_TRUE(cool.IsPurchaseAvailable(status));
}

TEST(Purchases, BuyingAppliesThePurchaseThatWasBought) {
    // Called before the rig is built, since the catalogue below repeats a store id on purpose and
    // a test that logs errors fails without this call.
    jh::test::ExpectLoggedErrors();
    // Two purchases share a store id: each buy counts the one that was bought.
    PurchaseRig rig(Entry("GOLD_1", "same", "NONE", 0) + "," + Entry("GOLD_2", "same", "NONE", 0));
    std::vector<PurchaseId> applied;
    auto b = rig.controller->PurchaseBought.Connect([&](game::Purchase& p) { applied.push_back(p.Id()); });
    // GOLD_2 comes second in the catalogue, so a lookup by store id that stopped at the first
    // match would count GOLD_1 and fail the checks below.
    rig.controller->TryBuy(PurchaseId::GOLD_2);
    EXPECT_EQ(applied, std::vector<PurchaseId>{PurchaseId::GOLD_2});
    EXPECT_EQ(rig.Get(PurchaseId::GOLD_1).PurchaseCount(), 0);
    rig.controller->ApplyPurchase("");  // an empty store confirmation applies nothing
    EXPECT_EQ(applied.size(), 1u);

    // Reads a catalogue directly, without a controller, so that the problems the reader gathered
    // can be inspected. GOLD_3 adds an empty store id to the repeated one.
    game::ContentReader reader =
        game::ContentReader::FromText("{\"purchases\": [" + Entry("GOLD_1", "same", "NONE", 0) + "," +
                                          Entry("GOLD_2", "same", "NONE", 0) + "," + Entry("GOLD_3", "", "NONE", 0) + "]}",
                                      "purchases.json");
    game::PurchaseDataContainer::Read(reader);
    // Joined into one string so the order of the messages does not matter and a failure prints
    // them all.
    std::string all;
    for (auto& p : reader.Problems()) all += p + "\n";
    EXPECT_NE(all.find("store id \"same\" is used already"), std::string::npos) << all;
    EXPECT_NE(all.find("the store id must not be empty"), std::string::npos) << all;
}

// The parts are put together by hand because this test needs the controller in its state before
// Initialize, where lookups find nothing but saved counts can already be read.
TEST(Purchases, BeforeTheControllerStartsReadingsAreSafe) {
    // Declared ahead of the controller, as are the other parts it is given, so they are destroyed
    // after it.
    test_support::FakeDataProvider save;
    engine::ManualClock clock{money_test::Noon()};
    game::PlayerResourceService resources{save};
    money_test::FakeAds ads;
    game::PurchaseDataContainer container = money_test::Catalogue(Entry("NO_ADS", "noads", "REAL_MONEY", 0));
    game::PremPurchaseController controller(save, container, ads, resources, clock);
    // Stands for a purchase made in an earlier session. PurchaseCountOf reads it before
    // Initialize, and the Purchase object must show the same count afterwards.
    save.SetLong(game::Purchase::CountKey(PurchaseId::NO_ADS), 1);
    EXPECT_EQ(controller.FindPurchase(PurchaseId::NO_ADS), nullptr);
    EXPECT_EQ(controller.PurchaseCountOf(PurchaseId::NO_ADS), 1);
    EXPECT_THROW(controller.GetPurchase(PurchaseId::NO_ADS), std::logic_error);
    EXPECT_FALSE(controller.CanBuy(PurchaseId::NO_ADS));
    controller.TryBuy(PurchaseId::NO_ADS);  // ignored, no failure
    int ran = 0;
    // The callback is held back until Initialize and then runs once.
    controller.WhenInitialized([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    controller.Initialize();
    EXPECT_EQ(ran, 1);
    // Still 1, so the early TryBuy added nothing to the saved count.
    EXPECT_EQ(controller.GetPurchase(PurchaseId::NO_ADS).PurchaseCount(), 1);
}
