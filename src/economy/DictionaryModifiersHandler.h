/*
 * Changes go to the handler of the given key first and raise the event afterwards, so a listener
 * that asks for the total sees the new state. Setters create a missing handler through operator[],
 * while reading a total or removing a modifier uses find and leaves the map as it was.
 */
#pragma once
// DictionaryModifiersHandler<T>: one ModifiersHandler per key, made on first use, and an event
// naming the key whose modifiers changed.
#include "economy/ModifiersHandler.h"
#include "engine/base/Event.h"

#include <map>

namespace game {

template <typename T>
class DictionaryModifiersHandler {
public:
    engine::Event<T> ModifiersChanged;

    Modifier* SetVariableModifier(const void* setter, T key, double normalizedValue) {
        Modifier* m = _modifiers[key].SetVariableModifier(setter, normalizedValue);
        ModifiersChanged.Invoke(key);
        return m;
    }
    Modifier* SetConstantModifier(const void* setter, T key, double value) {
        Modifier* m = _modifiers[key].SetConstantModifier(setter, value);
        ModifiersChanged.Invoke(key);
        return m;
    }
    // The caller gives up ownership, and the returned pointer is what RemoveModifier takes later.
    Modifier* AddModifier(std::unique_ptr<Modifier> modifier, T key) {
        Modifier* m = _modifiers[key].AddModifier(std::move(modifier));
        ModifiersChanged.Invoke(key);
        return m;
    }
    double GetModifiersTotalValue(T key, double referenceValue) const {
        auto it = _modifiers.find(key);
        // A key without a handler contributes no bonus.
        return it == _modifiers.end() ? 0.0 : it->second.GetModifiersTotalValue(referenceValue);
    }
    bool RemoveModifier(const Modifier* modifier, T key) {
        auto it = _modifiers.find(key);
        // A failed removal raises no event.
        if (it == _modifiers.end() || !it->second.RemoveModifier(modifier)) return false;
        ModifiersChanged.Invoke(key);
        return true;
    }
    // Changes made directly on the handler raise no ModifiersChanged.
    ModifiersHandler& GetModifiersHandler(T key) { return _modifiers[key]; }

private:
    // Map nodes stay in place, so a reference from GetModifiersHandler survives later insertions
    // of other keys.
    std::map<T, ModifiersHandler> _modifiers;
};

}  // namespace game
