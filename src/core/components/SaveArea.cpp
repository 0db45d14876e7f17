#include "core/components/SaveArea.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSafeArea.h"
#include "engine/ui/UiSystem.h"

namespace game {

// The bottom inset is divided by five screen heights and the top by the screen less the offset:
// the layout leaves most of the bottom inset to the panel and keeps the status bar clear.
bool SaveArea::Fit(engine::Vec4 safe, engine::Vec2 screen, float yOffset, engine::Vec2& anchorMin, engine::Vec2& anchorMax) {
    const float W = screen.x, H = screen.y;
    const float x = safe.x, y = safe.y, w = safe.z, h = safe.w;
    if (!(h < H) || W <= 0 || H <= 0 || H - yOffset <= 0) return false;
    anchorMin = {x / W, y / (5.0f * H)};
    anchorMax = {(x + w) / W, (y + h) / (H - yOffset)};
    return true;
}

void SaveArea::Awake() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::World& world = GetWorld();
    engine::Vec2 screen = engine::UiSystem::Of(world).ScreenSize();
    engine::Vec4 safe{0, 0, screen.x, screen.y};
    if (auto* s = world.GetSystem<engine::ScreenSafeArea>(); s && s->rect.z > 0 && s->rect.w > 0) safe = s->rect;
    engine::Vec2 mn, mx;
    if (Fit(safe, screen, yOffset, mn, mx)) rect->SetAnchors(mn, mx);
}

}  // namespace game
