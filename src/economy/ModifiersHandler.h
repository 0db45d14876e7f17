#pragma once
// ModifiersHandler: an ordered set of modifiers on one value; owns them until removed.
#include "economy/Modifier.h"

#include <memory>
#include <vector>

namespace game {

class ModifiersHandler {
public:
    // normalizedValue 0.5 adds half the base.
    Modifier* SetVariableModifier(const void* setter, double normalizedValue);
    Modifier* SetConstantModifier(const void* setter, double value);
    Modifier* AddModifier(std::unique_ptr<Modifier> modifier);
    // Sum of every modifier's bonus for that base; 0 with none.
    double GetModifiersTotalValue(double referenceValue) const;
    // Whether that very object was here; it is destroyed when removed.
    bool RemoveModifier(const Modifier* modifier);
    std::size_t Count() const { return _modifiers.size(); }

private:
    std::vector<std::unique_ptr<Modifier>> _modifiers;
};

}  // namespace game
