/*
 * Builds, owns and sums the bonuses on one value. Setters receive a raw pointer, which stays valid
 * until they pass it back to RemoveModifier.
 */
#include "economy/ModifiersHandler.h"

#include "economy/AddModifier.h"
#include "economy/MultiplyModifier.h"

#include <algorithm>

namespace game {

Modifier* ModifiersHandler::SetVariableModifier(const void* setter, double normalizedValue) {
    return AddModifier(std::make_unique<MultiplyModifier>(setter, normalizedValue));
}

Modifier* ModifiersHandler::SetConstantModifier(const void* setter, double value) {
    // The class keyword is needed because plain AddModifier names the method here.
    return AddModifier(std::make_unique<class AddModifier>(setter, value));
}

Modifier* ModifiersHandler::AddModifier(std::unique_ptr<Modifier> modifier) {
    Modifier* raw = modifier.get();
    if (raw != nullptr) _modifiers.push_back(std::move(modifier));
    return raw;
}

double ModifiersHandler::GetModifiersTotalValue(double referenceValue) const {
    double total = 0.0;
    // Each bonus is computed from the same base, so they do not compound: 0.5 and 0.2 on 100 give
    // 70.
    for (const auto& m : _modifiers) total += m->CalculateValue(referenceValue);
    return total;
}

bool ModifiersHandler::RemoveModifier(const Modifier* modifier) {
    auto it = std::find_if(_modifiers.begin(), _modifiers.end(), [&](const auto& m) { return m.get() == modifier; });
    if (it == _modifiers.end()) return false;
    _modifiers.erase(it);
    return true;
}

}  // namespace game
