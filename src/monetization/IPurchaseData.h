#pragma once
// IPurchaseData: one purchase as the game reads it: price, limits, counts, the time left of a
// temporary one, and applying or withdrawing its contents. Every reading comes from the store
// and the UTC clock, so the shop, the HUD and the timers all agree.
#include "economy/GameResourcesType.h"
#include "monetization/AvailabilityStatus.h"
#include "monetization/PurchaseId.h"

#include <cstdint>
#include <string>

namespace game {

struct PurchaseActionArgs;
struct PurchaseData;

class IPurchaseData {
public:
    virtual ~IPurchaseData() = default;
    virtual PurchaseId Id() const = 0;
    virtual GameResourcesType PriceType() const = 0;
    // The resource amount of its first resource content, 1 without one.
    virtual double Amount() const = 0;
    virtual const PurchaseData& Dto() const = 0;
    virtual std::int64_t PurchaseCount() const = 0;
    virtual bool IsPurchaseTemporary() const = 0;
    // Seconds until a temporary purchase runs out (UTC); 0 when it is not active.
    virtual double TimeLeftToWithdrawPurchase() const = 0;
    // Seconds until a limit that blocks buying now is over (UTC); 0 when none blocks.
    virtual double TimeLeftToAvailableStatus() const = 0;
    virtual const std::string& Image() const = 0;
    virtual const std::string& ImageMini() const = 0;
    virtual bool IsPurchaseAvailable(AvailabilityStatus& status) const = 0;
    virtual bool TryGetPriceString(std::string& text) const = 0;
    virtual void SetActionArgs(const PurchaseActionArgs& args) = 0;
    virtual void WithdrawPurchase() = 0;
    virtual void ApplyPurchase() = 0;
    virtual std::string GetDescription() const = 0;
};

}  // namespace game
