#pragma once
// Game events of the shop and the settings, raised on GameEvents (core/utils/GameEvents.h).
#include "monetization/PurchaseId.h"

namespace game {

// The buy button of a card priced in real money was pressed.
struct ShopPurchaseClicked {
    PurchaseId Purchase = PurchaseId::NONE;
};

// A purchase shown on a shop card was bought.
struct ShopPurchaseBought {
    PurchaseId Purchase = PurchaseId::NONE;
};

// The player confirmed the reset of the progress.
struct ProgressResetConfirmed {};

}  // namespace game
