#pragma once
// MultiplyModifier: a variable bonus, Value times the base (1.0 doubles the base).
#include "economy/Modifier.h"

namespace game {

class MultiplyModifier final : public Modifier {
public:
    using Modifier::Modifier;
    double CalculateValue(double referenceValue) const override { return Value * referenceValue; }
};

}  // namespace game
