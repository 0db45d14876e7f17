/*
 * Stretches the reference height in proportion to how far the screen exceeds the base ratio.
 */
#include "core/components/CanvasResizer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace game {

engine::Vec2 CanvasResizer::ReferenceResolutionFor(engine::Vec2 screen) {
    // A 1080 x 2400 screen gives 2.222 / 1.778 = 1.25, hence 720 x 1600; zero width counts as
    // ratio 1.
    float ratio = screen.x > 0 ? (screen.y / screen.x) / BaseScreenRatio : 1.0f;
    return {BaseCanvasWidth, BaseCanvasHeight * std::max(1.0f, ratio)};
}

void CanvasResizer::Awake() {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        canvas->SetReferenceResolution(ReferenceResolutionFor(engine::UiSystem::Of(GetWorld()).ScreenSize()));
}

}  // namespace game
