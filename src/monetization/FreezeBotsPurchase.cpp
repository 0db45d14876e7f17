/*
 * Freezes the truck bots when the purchase is applied and releases them when it is withdrawn;
 * without a freezer, applying only logs and withdrawing does nothing.
 */
#include "monetization/FreezeBotsPurchase.h"

#include "bots/IBotsFreezeService.h"
#include "engine/base/Log.h"
#include "monetization/PurchaseActionArgs.h"

namespace game {

void FreezeBotsPurchase::ApplyPurchase(PurchaseActionArgs& args) {
    if (args.BotsFreezer)
        args.BotsFreezer->FreezeBots();
    else
        engine::Log::Info("[FreezeBotsPurchase] No truck bots in this scene to freeze");
}

void FreezeBotsPurchase::WithdrawPurchase(PurchaseActionArgs& args) {
    if (args.BotsFreezer) args.BotsFreezer->UnfreezeBots();
}

}  // namespace game
