/*
 * Keeps an on/off state and its checkmark graphic in step, whether the change comes from a click,
 * from code or from being enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    Refresh();
    // Raised last, so listeners see the new state and checkmark.
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    Refresh();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void Toggle::Refresh() {
    if (_checkmark) _checkmark->SetEnabled(_isOn);
}

}  // namespace engine
