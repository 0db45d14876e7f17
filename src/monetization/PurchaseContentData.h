#pragma once
// PurchaseContentData: one thing a purchase does when applied, and undoes when a temporary
// purchase is withdrawn. Kinds: resources, skins, truck characteristic bonuses, bonuses.
#include <string>

namespace game {

struct PurchaseActionArgs;
struct PurchaseData;

class PurchaseContentData {
public:
    virtual ~PurchaseContentData() = default;
    void Initialize(const PurchaseData& parent) { _parentPurchase = &parent; }
    const PurchaseData* ParentPurchase() const { return _parentPurchase; }

    virtual void ApplyPurchase(PurchaseActionArgs& args) = 0;
    virtual void WithdrawPurchase(PurchaseActionArgs& args) = 0;
    // The parent purchase's title by default.
    virtual std::string GetDescription(PurchaseActionArgs& args) const;
    // The kind's name in the catalogue ("ResourcePurchase", ...).
    virtual const char* KindName() const = 0;

private:
    const PurchaseData* _parentPurchase = nullptr;
};

}  // namespace game
