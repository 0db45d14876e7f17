#pragma once
// ExperienceAppendedData: one grant of experience, its base and the modifiers' bonus.
#include "economy/ExpSupplierType.h"

#include <cstdint>

namespace game {

struct ExperienceAppendedData {
    ExperienceAppendedData(std::int64_t amount, ExpSupplierType supplier, const void* supplierObject = nullptr)
        : Amount(amount), Supplier(supplier), SupplierObject(supplierObject) {}

    std::int64_t Amount;  // base, never negative
    ExpSupplierType Supplier;
    const void* SupplierObject;        // the trash piece or other giver, or none
    std::int64_t ModifierValue = 0;    // set by the service
    std::int64_t TotalAmount() const;  // Amount + ModifierValue, saturating
};

inline std::int64_t ExperienceAppendedData::TotalAmount() const {
    std::int64_t r = 0;
    if (__builtin_add_overflow(Amount, ModifierValue, &r)) return ModifierValue > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

}  // namespace game
