/*
 * Joins an authored catalogue entry with the saved state of that purchase to answer what it costs,
 * whether it can be bought now and how long is left to wait. The count and times are read from the
 * data provider on each call, not cached, so a change to the saved values shows at once.
 * AppendPurchaseCounter moves that state forward after a sale, and the price, the limits and the
 * cooldown follow from it. Applying and withdrawing go to the entry's contents, with this object
 * named in their arguments.
 */
#include "monetization/Purchase.h"

#include "core/save/IDataProvider.h"
#include "monetization/PurchaseData.h"
#include "monetization/ResourcePurchase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

namespace {
using namespace std::chrono;

// Whole UTC days are compared, not 24-hour spans: 23:59 and 00:01 two minutes later are different
// days.
sys_days UtcDate(engine::DateTime t) { return floor<days>(t); }

// Seconds from `now` to the UTC midnight that ends the day of `day`.
double SecondsToEndOfDay(engine::DateTime day, engine::DateTime now) {
    engine::DateTime midnight = time_point_cast<milliseconds>(UtcDate(day) + days(1));
    // With a last purchase at 18:00 and now at 20:00 the same day, midnight is 4 hours off: 14400
    // s. A midnight already past gives 0.
    return std::max(0.0, engine::DurationToSeconds(midnight - now));
}
}  // namespace

// These keys name the saved values, so changing their text or an id's name leaves the player's
// earlier counts and times behind under the old key.
std::string Purchase::CountKey(PurchaseId id) { return "PURCHASE_COUNT_" + std::string(ToString(id)); }
std::string Purchase::LastBuyingTimeKey(PurchaseId id) { return "PURCHASE_" + std::string(ToString(id)) + "_LAST_BUYING_TIME"; }
std::string Purchase::DurationToKey(PurchaseId id) { return "PURCHASE_" + std::string(ToString(id)) + "_DURATION_TO"; }

Purchase::Purchase(const PurchaseData& data, IDataProvider& dataProvider, const engine::IClock& clock)
    : _data(data), _dataProvider(dataProvider), _clock(clock) {
    _actionArgs.Purchase = this;
}

PurchaseId Purchase::Id() const { return _data.ID; }
GameResourcesType Purchase::PriceType() const { return _data.PriceType; }
const std::string& Purchase::Image() const { return _data.Image; }
const std::string& Purchase::ImageMini() const { return _data.ImageMini; }
double Purchase::Price() const { return _data.Price; }

double Purchase::Amount() const {
    // The first content that is a ResourcePurchase, or derived from it, decides; a purchase
    // without one counts as a single item.
    if (auto* r = _data.GetPurchaseContent<ResourcePurchase>()) return r->GetAmount(_actionArgs);
    return 1.0;
}

std::int64_t Purchase::PurchaseCount() const { return _dataProvider.GetLong(CountKey(_data.ID)); }
engine::DateTime Purchase::DurationTo() const { return _dataProvider.GetDateTime(DurationToKey(_data.ID)); }
void Purchase::SetDurationTo(engine::DateTime value) { _dataProvider.SetDateTime(DurationToKey(_data.ID), value); }
engine::DateTime Purchase::LastBuyingTime() const { return _dataProvider.GetDateTime(LastBuyingTimeKey(_data.ID)); }
void Purchase::SetLastBuyingTime(engine::DateTime value) { _dataProvider.SetDateTime(LastBuyingTimeKey(_data.ID), value); }

bool Purchase::IsPurchaseTemporary() const { return _data.TimeBeforeWithdraw >= 0; }

double Purchase::TimeLeftToWithdrawPurchase() const {
    double left = engine::DurationToSeconds(DurationTo() - _clock.UtcNow());
    return left > 0 ? left : 0.0;
}

double Purchase::TimeLeftToAvailableStatus() const {
    // Only the limits that block buying now count, so this agrees with IsPurchaseAvailable.
    if (!_data.HasPurchaseLimit) return 0.0;
    const engine::DateTime now = _clock.UtcNow();
    const engine::DateTime last = LastBuyingTime();
    // Both limits must pass, so the longer wait wins: with 3600 s of cooldown left and 7200 s to
    // midnight the result is 7200. The lifetime PurchaseLimit plays no part, as no wait lifts it.
    double left = 0;
    if (_data.HasTimeBetweenPurchase) {
        double cooldown = engine::DurationToSeconds(last + engine::SecondsToDuration(_data.TimeBetweenPurchase) - now);
        left = std::max(left, cooldown);
    }
    if (_data.OnePurchasePerDay && UtcDate(last) >= UtcDate(now)) left = std::max(left, SecondsToEndOfDay(last, now));
    return left;
}

bool Purchase::IsPurchaseAvailable(AvailabilityStatus& status) const {
    if (_data.HasPurchaseLimit) {
        const engine::DateTime now = _clock.UtcNow();
        // Tested first, so a purchase that is used up for good is not reported as merely waiting.
        // A limit of 0 or less is no limit.
        if (_data.PurchaseLimit > 0 && PurchaseCount() >= _data.PurchaseLimit) {
            status = AvailabilityStatus::PURCHASE_LIMIT_REACHED;
            return false;
        }
        // The comparison is >= so that a last purchase dated after today, as when the clock was
        // set back, still blocks.
        if (_data.OnePurchasePerDay && UtcDate(LastBuyingTime()) >= UtcDate(now)) {
            status = AvailabilityStatus::WAITING_FOR_TIME_LIMIT;
            return false;
        }
        // The end itself is free: bought at 12:00:00 with 300 s between purchases, it is available
        // again at exactly 12:05:00.
        if (_data.HasTimeBetweenPurchase && LastBuyingTime() + engine::SecondsToDuration(_data.TimeBetweenPurchase) > now) {
            status = AvailabilityStatus::WAITING_FOR_TIME_LIMIT;
            return false;
        }
    }
    std::string price;
    if (TryGetPriceString(price)) {
        status = AvailabilityStatus::AVAILABLE;
        return true;
    }
    status = AvailabilityStatus::WAITING_FOR_PRICE;
    return false;
}

double Purchase::GetPriceByPurchaseCount(std::int64_t n) const {
    if (!_data.IsPriceRising || n <= 0) return _data.Price;
    // price(n) = price(n - 1) + coefficient * n
    const double nn = static_cast<double>(n);
    // Closed form of the sum above. With Price 100, coefficient 10 and n = 3 it gives 100 + 10 * 3
    // * 4 / 2 = 160, the same as the steps 110, 130, 160.
    return _data.Price + static_cast<double>(_data.PriceCoefficient) * nn * (nn + 1) / 2.0;
}

bool Purchase::TryGetPrice(double& price) const {
    if (_data.PriceType == GameResourcesType::REAL_MONEY) return false;
    price = GetPriceByPurchaseCount(PurchaseCount());
    return true;
}

bool Purchase::TryGetPriceString(std::string& text) const {
    if (_data.PriceType == GameResourcesType::REAL_MONEY) {
        text = _data.RealMoneyPrice;
        // An empty store text means no price yet, which IsPurchaseAvailable turns into
        // WAITING_FOR_PRICE.
        return !text.empty();
    }
    double price = 0;
    if (!TryGetPrice(price)) return false;
    // Only the text drops the fraction: 12.9 shows as "12", while TryGetPrice still gives 12.9.
    text = std::to_string(static_cast<std::int64_t>(std::trunc(price)));
    return true;
}

void Purchase::AppendPurchaseCounter() {
    _dataProvider.AppendLong(CountKey(_data.ID), 1);
    const engine::DateTime now = _clock.UtcNow();
    SetLastBuyingTime(now);
    // Buying again restarts the full duration.
    if (_data.TimeBeforeWithdraw > 0) SetDurationTo(now + engine::SecondsToDuration(_data.TimeBeforeWithdraw));
}

void Purchase::SetActionArgs(const PurchaseActionArgs& args) {
    _actionArgs = args;
    // The copy above overwrote this pointer with the caller's, so it is set again; contents must
    // see the purchase they belong to.
    _actionArgs.Purchase = this;
}

void Purchase::ApplyPurchase() { _data.ApplyPurchase(_actionArgs); }
void Purchase::WithdrawPurchase() { _data.WithdrawPurchase(_actionArgs); }
std::string Purchase::GetDescription() const { return _data.GetDescription(_actionArgs); }

}  // namespace game
