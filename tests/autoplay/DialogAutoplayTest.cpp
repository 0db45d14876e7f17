// What the autoplay buys with its gold.
#include "autoplay/DialogAutoplay.h"

#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

// ChooseCard sees the shop only through a price function. The cases fix its order: bonuses, then
// skins, then money packs, and a dearer goal still open holds the gold back from the cheaper
// tiers.
TEST(DialogAutoplay, ChoosesTheCardWorthItsGold) {
    // The shop as the autoplay sees it: a price per card, negative for one that cannot be bought.
    const std::map<PurchaseId, double> fresh = {
        {PurchaseId::BONUS_TRASH_SELL, 60}, {PurchaseId::BONUS_TRUCK_COLLECT_SPEED, 60},
        {PurchaseId::SKIN_1, 150},          {PurchaseId::SKIN_2, 300},
        {PurchaseId::SKIN_3, 500},          {PurchaseId::MONEY_1, 10},
        {PurchaseId::MONEY_6, 32},
    };
    // Each later shop is a copy of the one before with more cards marked -1, so allDone has
    // neither bonuses nor skins left.
    std::map<PurchaseId, double> bonusesDone = fresh;
    bonusesDone[PurchaseId::BONUS_TRASH_SELL] = bonusesDone[PurchaseId::BONUS_TRUCK_COLLECT_SPEED] = -1;
    std::map<PurchaseId, double> allDone = bonusesDone;
    allDone[PurchaseId::SKIN_1] = allDone[PurchaseId::SKIN_2] = allDone[PurchaseId::SKIN_3] = -1;
    struct Case {
        const char* what;
        const std::map<PurchaseId, double>* shop;
        double gold;
        PurchaseId expected;
    };
    // With 40 gold the 32 pack is within reach in the fresh shop, yet nothing is bought, because a
    // bonus at 60 is still open. Once all is done the same 40 buys that pack.
    const Case cases[] = {
        {"a lasting bonus as soon as it is affordable", &fresh, 60, PurchaseId::BONUS_TRASH_SELL},
        {"too little for anything: nothing", &fresh, 9, PurchaseId::NONE},
        {"saving for a bonus, no money pack", &fresh, 40, PurchaseId::NONE},
        {"the cheapest skin next", &bonusesDone, 160, PurchaseId::SKIN_1},
        {"saving for the skin", &bonusesDone, 140, PurchaseId::NONE},
        {"nothing left to save for: the largest pack paid for", &allDone, 40, PurchaseId::MONEY_6},
        {"only the small pack", &allDone, 12, PurchaseId::MONEY_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto* shop = c.shop;
        EXPECT_EQ(DialogAutoplay::ChooseCard(c.gold,
                                             [shop](PurchaseId id) {
                                                 auto it = shop->find(id);
                                                 // A card missing from the map counts as not for
                                                 // sale, the same as a negative price.
                                                 return it == shop->end() ? -1.0 : it->second;
                                             }),
                  c.expected);
    }
}

}  // namespace
}  // namespace game
