#pragma once
// Purchase: one purchase of the catalogue with its state in the store: times bought, last time
// bought and the end of its temporary period ("PURCHASE_COUNT_{0}", "PURCHASE_{0}_LAST_BUYING_TIME",
// "PURCHASE_{0}_DURATION_TO", {0} the purchase id's name). Every time is UTC.
#include "engine/time/Clock.h"
#include "monetization/IPurchaseData.h"
#include "monetization/PurchaseActionArgs.h"

#include <string>

namespace game {

class IDataProvider;

class Purchase final : public IPurchaseData {
public:
    using AvailabilityStatus = game::AvailabilityStatus;

    static std::string CountKey(PurchaseId id);
    static std::string LastBuyingTimeKey(PurchaseId id);
    static std::string DurationToKey(PurchaseId id);

    Purchase(const PurchaseData& data, IDataProvider& dataProvider, const engine::IClock& clock);

    PurchaseId Id() const override;
    GameResourcesType PriceType() const override;
    double Amount() const override;
    const PurchaseData& Dto() const override { return _data; }
    std::int64_t PurchaseCount() const override;
    bool IsPurchaseTemporary() const override;
    double TimeLeftToWithdrawPurchase() const override;
    double TimeLeftToAvailableStatus() const override;
    const std::string& Image() const override;
    const std::string& ImageMini() const override;
    bool IsPurchaseAvailable(AvailabilityStatus& status) const override;
    bool TryGetPriceString(std::string& text) const override;
    void SetActionArgs(const PurchaseActionArgs& args) override;
    void WithdrawPurchase() override;
    void ApplyPurchase() override;
    std::string GetDescription() const override;

    double Price() const;
    engine::DateTime DurationTo() const;
    void SetDurationTo(engine::DateTime value);
    engine::DateTime LastBuyingTime() const;
    void SetLastBuyingTime(engine::DateTime value);
    void AppendPurchaseCounter();
    // False for REAL_MONEY, whose price is a text of the store.
    bool TryGetPrice(double& price) const;
    double GetPriceByPurchaseCount(std::int64_t count) const;
    const PurchaseActionArgs& ActionArgs() const { return _actionArgs; }

private:
    const PurchaseData& _data;
    IDataProvider& _dataProvider;
    const engine::IClock& _clock;
    mutable PurchaseActionArgs _actionArgs;
};

}  // namespace game
