#include "economy/PlayerResourceService.h"

#include "core/utils/GameEvents.h"
#include "economy/EconomyEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {

PlayerResourceService::PlayerResourceService(IDataProvider& dataProvider) : _dataProvider(dataProvider) {}

// The enum name is part of the key, so renaming a GameResourcesType member would cut players off
// from their saved totals.
std::string PlayerResourceService::ReceivedKey(GameResourcesType type) {
    return std::string(ReceivedKeyPrefix) + std::string(ToString(type));
}
std::string PlayerResourceService::SpentKey(GameResourcesType type) {
    return std::string(SpentKeyPrefix) + std::string(ToString(type));
}
std::string PlayerResourceService::AppendAmountKey(GameResourcesType type) {
    return std::string(AppendAmountKeyPrefix) + std::string(ToString(type));
}

double PlayerResourceService::GetResourceAmount(GameResourcesType type) {
    // A received total that was damaged reads as 0 while the spent one stands: the balance is
    // then empty, never below zero.
    return std::max(0.0, _dataProvider.GetDouble(ReceivedKey(type)) - _dataProvider.GetDouble(SpentKey(type)));
}

std::int64_t PlayerResourceService::GetAppendsAmount(GameResourcesType type) {
    return _dataProvider.GetLong(AppendAmountKey(type));
}

void PlayerResourceService::AppendResource(GameResourcesType type, double amount, ResourceSupplierType supplier,
                                           bool updateViews) {
    // NaN or infinity would poison the lifetime total for good; refuse them like a negative.
    if (!(amount >= 0.0) || !std::isfinite(amount)) throw std::out_of_range("Appending value can not be less than zero.");
    // Found resources keep the selling boosts they always had, though they are no sale.
    const double bonus =
        supplier == ResourceSupplierType::EXCHANGER_TRASH_SELL || supplier == ResourceSupplierType::TRASH_CONTAINED_RESOURCE
            ? _modifiers.GetModifiersTotalValue(static_cast<int>(type), amount)
            : 0.0;
    const double income = std::floor(amount + bonus);
    // After a damaged received total (read as 0) the income counts from the empty balance, not
    // from below it: the total becomes what was spent plus the income, in one write.
    const double spentSoFar = _dataProvider.GetDouble(SpentKey(type));
    double received = 0;
    if (_dataProvider.GetDouble(ReceivedKey(type)) < spentSoFar) {
        received = std::min(spentSoFar + income, std::numeric_limits<double>::max());
        _dataProvider.SetDouble(ReceivedKey(type), received);
    } else {
        received = _dataProvider.AppendDouble(ReceivedKey(type), income);
    }
    const std::int64_t appends = _dataProvider.AppendLong(AppendAmountKey(type), 1);
    GameEvents::Raise(ResourceCollected{type, supplier});
    ResourceAppended.Invoke({type, supplier, received, static_cast<double>(appends)});
    if (updateViews) ViewsUpdate.Invoke(type);
}

bool PlayerResourceService::TrySpendResource(GameResourcesType type, double amount, bool updateViews) {
    if (!(amount >= 0.0) || !std::isfinite(amount)) throw std::out_of_range("Reducing value can not be less than zero.");
    if (GetResourceAmount(type) < amount) return false;
    const double spent = _dataProvider.AppendDouble(SpentKey(type), amount);
    ResourceSpent.Invoke({type, ResourceSupplierType::NONE, spent, static_cast<double>(GetAppendsAmount(type))});
    if (updateViews) ViewsUpdate.Invoke(type);
    return true;
}

void PlayerResourceService::UpdateViews(GameResourcesType type) { ViewsUpdate.Invoke(type); }

double PlayerResourceService::GetTotalReceivedResourcesAmount(GameResourcesType type) {
    return _dataProvider.GetDouble(ReceivedKey(type));
}

}  // namespace game
