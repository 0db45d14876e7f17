/*
 * Translates between purchase names and the purchase controller. Queries go through Find and fall
 * back to an empty or zero answer when it yields nothing, while the controller's events are passed
 * on with the purchase turned into its name.
 */
#include "skins/SkinShop.h"

#include "engine/base/Log.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/PurchaseData.h"
#include "monetization/SkinPurchase.h"

namespace game {

SkinShop::SkinShop(PremPurchaseController& purchases) : _purchases(purchases) {
    _initialized = purchases.Initialized.Connect([this] { Initialized.Invoke(); });
    // The name must match the authored id, because the displayed state compares the two as
    // strings.
    _bought = purchases.PurchaseBought.Connect([this](Purchase& p) { PurchaseBought.Invoke(std::string(ToString(p.Id()))); });
}

bool SkinShop::IsInitialized() const { return _purchases.IsInitialized(); }

// Null for an unknown name and also before the controller is initialised, so callers have to check
// it.
IPurchaseData* SkinShop::Find(const std::string& purchase) const {
    auto id = PurchaseIdFromName(purchase);
    if (!id || !_purchases.IsInitialized()) return nullptr;
    return _purchases.FindPurchase(*id);
}

std::optional<TruckSkinType> SkinShop::SkinOf(const std::string& purchase) const {
    IPurchaseData* p = Find(purchase);
    // A purchase without skin content gives null here and is reported as having no skin.
    const SkinPurchase* skin = p ? p->Dto().GetPurchaseContent<SkinPurchase>() : nullptr;
    if (!skin) return std::nullopt;
    return skin->SkinType;
}

std::int64_t SkinShop::PurchaseCount(const std::string& purchase) const {
    IPurchaseData* p = Find(purchase);
    return p ? p->PurchaseCount() : 0;
}

std::string SkinShop::PriceText(const std::string& purchase) const {
    std::string text;
    if (IPurchaseData* p = Find(purchase)) p->TryGetPriceString(text);
    return text;
}

void SkinShop::TryBuy(const std::string& purchase) {
    // An unknown name is dropped without a message, unlike in ApplyPurchase.
    if (auto id = PurchaseIdFromName(purchase)) _purchases.TryBuy(*id);
}

void SkinShop::ApplyPurchase(const std::string& purchase) {
    if (IPurchaseData* p = Find(purchase))
        p->ApplyPurchase();
    else
        engine::Log::Warning("[SkinShop] No purchase \"{}\" to apply", purchase);
}

}  // namespace game
