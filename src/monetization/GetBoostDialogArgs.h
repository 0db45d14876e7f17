#pragma once
// GetBoostDialogArgs: what the get-boost dialog is opened with: the boost on offer, who buys it,
// the pacing asked when the offer is declined, whether a success animation flies, and whether the
// player asked for it (a boost's button in the world) or it was offered unasked.
#include "uikit/DialogInitArgs.h"

namespace game {

class IPurchaseData;
class InterstitialPlayer;
class PremPurchaseController;
class TransferAnimationController;

class GetBoostDialogArgs final : public DialogInitArgs {
public:
    GetBoostDialogArgs(game::InterstitialPlayer* interstitialPlayer, game::PremPurchaseController& purchaseController,
                       IPurchaseData& purchase, bool needAnimationOnSuccess, TransferAnimationController* animationSource)
        : InterstitialPlayer(interstitialPlayer),
          PremPurchaseController(&purchaseController),
          Purchase(&purchase),
          NeedAnimationOnSuccess(needAnimationOnSuccess),
          AnimationSource(animationSource) {}

    game::InterstitialPlayer* InterstitialPlayer;
    game::PremPurchaseController* PremPurchaseController;
    IPurchaseData* Purchase;
    bool NeedAnimationOnSuccess;
    TransferAnimationController* AnimationSource;
    bool AskedByPlayer = false;
};

}  // namespace game
