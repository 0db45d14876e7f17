/*
 * Chooses the tint of a widget's target graphic from its pressed state and from whether it and the
 * canvas groups above it allow interaction. The component lookups behind this are cached against
 * the world's structure version, so refreshing the tint on every update repeats them only after
 * the version moves.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::Refind() const {
    const std::uint64_t now = GetWorld().StructureVersion();
    if (_foundAt == now) return;
    _foundAt = now;
    _ownGraphic = gameObject().GetComponent<Graphic>();
    _groups.clear();
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) _groups.push_back(g);
}

// The rule of UiSystem::GroupsAllowInteraction over the groups found.
bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    Refind();
    for (const CanvasGroup* g : _groups) {
        if (!g->Enabled()) continue;
        if (!g->Interactable()) return false;
        // Groups run from the nearest outward, so one that ignores its parents ends the walk
        // before a blocking group higher up is seen.
        if (g->IgnoreParentGroups()) return true;
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    if (_target) return _target;
    Refind();
    return _ownGraphic;
}

void Selectable::OnPointerDown(PointerEventData&) {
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
    g->SetTint(!IsInteractable() ? _disabled : _isPressed ? _pressed : _normal);
}

}  // namespace engine
