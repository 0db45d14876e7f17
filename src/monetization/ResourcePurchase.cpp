/*
 * Grants resource packs and builds their description. ApplyPurchase sends money, gold and ad keys
 * to the resource service and experience to the experience service. Both it and GetDescription
 * take the figure from the virtual GetAmount, so a subclass that changes the amount keeps the
 * grant and the text in step. Withdrawal is refused with an exception.
 */
#include "monetization/ResourcePurchase.h"

#include "core/utils/TextUtils.h"
#include "economy/ExperienceAppendedData.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "monetization/PurchaseActionArgs.h"

#include <cmath>
#include <stdexcept>

namespace game {

const char* ResourceDisplayName(GameResourcesType type) {
    switch (type) {
        case GameResourcesType::MONEY:
            return "Money";
        case GameResourcesType::GOLD:
            return "Gold";
        case GameResourcesType::ADS_KEY:
            return "Ad keys";
        case GameResourcesType::EXP:
            return "Experience";
        // Other types get an empty name rather than an exception, although ApplyPurchase throws
        // for them.
        default:
            return "";
    }
}

double ResourcePurchase::GetAmount(const PurchaseActionArgs&) const { return static_cast<double>(Amount); }

void ResourcePurchase::ApplyPurchase(PurchaseActionArgs& args) {
    const double amount = GetAmount(args);
    switch (ResourceType) {
        case GameResourcesType::MONEY:
        case GameResourcesType::GOLD:
        case GameResourcesType::ADS_KEY:
            // Thrown before anything is granted, so a failure here leaves no half-applied pack.
            if (!args.PlayerResourceService) throw std::runtime_error("No resource service for a resource purchase");
            args.PlayerResourceService->AppendResource(ResourceType, amount, ResourceSupplierType::PREM_SHOP, true);
            return;
        // Experience is granted in whole points: an amount of 12.9 gives 12, the fraction being
        // dropped.
        case GameResourcesType::EXP: {
            if (!args.ExperienceService) throw std::runtime_error("No experience service for an experience purchase");
            // The pack's own amount, once: multiplying it by the purchase's amount squared it.
            auto exp = static_cast<std::int64_t>(std::trunc(amount));
            args.ExperienceService->AppendExperience(ExperienceAppendedData(exp, ExpSupplierType::TaskReward, this), true);
            return;
        }
        default:
            throw std::invalid_argument("Resource purchase of " + std::string(ToString(ResourceType)) + " is not supported");
    }
}

// Throws on each call, so this content must not belong to a purchase that gets withdrawn, such as
// a temporary one.
void ResourcePurchase::WithdrawPurchase(PurchaseActionArgs&) {
    throw std::logic_error("Withdrawing a resource purchase is not supported");
}

std::string ResourcePurchase::GetDescription(PurchaseActionArgs& args) const {
    return std::string(ResourceDisplayName(ResourceType)) + " x" + TextUtils::ToShortString(GetAmount(args));
}

}  // namespace game
