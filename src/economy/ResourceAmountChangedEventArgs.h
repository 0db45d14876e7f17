#pragma once
// ResourceAmountChangedEventArgs: what changed when a resource arrived or was spent.
#include "economy/GameResourcesType.h"
#include "economy/ResourceSupplierType.h"

namespace game {

struct ResourceAmountChangedEventArgs {
    GameResourcesType Type = GameResourcesType::NONE;
    ResourceSupplierType SupplierType = ResourceSupplierType::NONE;
    double CurrentValue = 0.0;   // new lifetime received (append) or lifetime spent (spend)
    double AppendsAmount = 0.0;  // appends of that resource so far
};

}  // namespace game
