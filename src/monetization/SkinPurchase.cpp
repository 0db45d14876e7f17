/*
 * Sets the truck's skin through the player's model controller, and does nothing but warn or return
 * when there is no player.
 */
#include "monetization/SkinPurchase.h"

#include "engine/base/Log.h"
#include "monetization/PurchaseActionArgs.h"
#include "truck/PlayerInstanceController.h"

namespace game {

void SkinPurchase::ApplyPurchase(PurchaseActionArgs& args) {
    if (!args.PlayerInstanceController) {
        engine::Log::Warning("[SkinPurchase] No player truck to paint");
        return;
    }
    args.PlayerInstanceController->ModelController().SetSkin(SkinType);
}

void SkinPurchase::WithdrawPurchase(PurchaseActionArgs& args) {
    // Sets DEFAULT whatever skin is on, even one applied by another purchase.
    if (args.PlayerInstanceController) args.PlayerInstanceController->ModelController().SetSkin(TruckSkinType::DEFAULT);
}

}  // namespace game
