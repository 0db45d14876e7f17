#pragma once
// GetBoostDialogArgs: what the get-boost dialog is opened with: the boost on offer, who buys it,
// and whether reward icons fly when it is taken.
#include "monetization/PurchaseId.h"
#include "uikit/DialogInitArgs.h"

namespace game {

class AnimationSource;
class IDialogPurchases;

class GetBoostDialogArgs final : public DialogInitArgs {
public:
    GetBoostDialogArgs(IDialogPurchases& purchases, PurchaseId purchase, bool needAnimationOnSuccess,
                       game::AnimationSource* animationSource)
        : Purchases(&purchases), Purchase(purchase), NeedAnimationOnSuccess(needAnimationOnSuccess), AnimationSource(animationSource) {}

    IDialogPurchases* Purchases;
    PurchaseId Purchase;
    bool NeedAnimationOnSuccess;
    game::AnimationSource* AnimationSource;
};

}  // namespace game
