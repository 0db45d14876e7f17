/*
 * Keeps a UI element registered with the characters controller while it is enabled, and works out
 * the screen point to aim at.
 */
#include "tutorial/UiTutorTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/CanvasCharactersController.h"

namespace game {

engine::RectTransform* UiTutorTarget::Rect() const { return gameObject().GetComponent<engine::RectTransform>(); }

engine::Vec2 UiTutorTarget::ScreenCenter() const {
    engine::RectTransform* r = Rect();
    if (!r) return {0, 0};
    const auto corners = r->CanvasCorners();
    // Corners 0 and 2 lie opposite each other: (100, 50) and (300, 150) give (200, 100).
    const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = r->RootCanvas();
    // Without a root canvas the point stays in canvas units.
    return canvas ? canvas->CanvasToScreen(centre) : centre;
}

void UiTutorTarget::OnEnable() { CanvasCharactersController::AddUiTutorTarget(*this); }
void UiTutorTarget::OnDisable() { CanvasCharactersController::RemoveUiTutorTarget(*this); }
void UiTutorTarget::OnDestroy() { CanvasCharactersController::RemoveUiTutorTarget(*this); }

}  // namespace game
