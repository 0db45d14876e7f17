#pragma once
// AddModifier: a constant bonus, Value whatever the base.
#include "economy/Modifier.h"

namespace game {

class AddModifier final : public Modifier {
public:
    using Modifier::Modifier;
    double CalculateValue(double /*referenceValue*/) const override { return Value; }
};

}  // namespace game
