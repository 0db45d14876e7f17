/*
 * Works out whether a widget can be used and is pressed, and passes the matching colour to its
 * graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Selectable::IsInteractable() const { return _interactable && UiSystem::GroupsAllowInteraction(gameObject()); }

Graphic* Selectable::TargetGraphic() const { return _target ? _target : gameObject().GetComponent<Graphic>(); }

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on a widget that is not interactable is not recorded, so it never shows the pressed
    // colour.
    _isPressed = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _isPressed = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    // Disabled wins over pressed.
    g->SetTint(!IsInteractable() ? _disabled : _isPressed ? _pressed : _normal);
}

}  // namespace engine
