/*
 * Passes a purchase's apply and withdraw calls on to its contents in catalogue order, and picks
 * its description: the first content's own text, or without contents the title, or the id's name
 * if the title is empty.
 */
#include "monetization/PurchaseData.h"

#include "monetization/PurchaseActionArgs.h"

namespace game {

std::string PurchaseContentData::GetDescription(PurchaseActionArgs&) const {
    // The parent is null until Initialize has run.
    if (!_parentPurchase) return {};
    return _parentPurchase->Title.empty() ? std::string(ToString(_parentPurchase->ID)) : _parentPurchase->Title;
}

void PurchaseData::ApplyPurchase(PurchaseActionArgs& args) const {
    for (const auto& c : PurchaseContent) c->ApplyPurchase(args);
}

void PurchaseData::WithdrawPurchase(PurchaseActionArgs& args) const {
    for (const auto& c : PurchaseContent) c->WithdrawPurchase(args);
}

std::string PurchaseData::GetDescription(PurchaseActionArgs& args) const {
    if (!PurchaseContent.empty()) return PurchaseContent.front()->GetDescription(args);
    return Title.empty() ? std::string(ToString(ID)) : Title;
}

}  // namespace game
