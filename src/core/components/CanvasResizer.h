#pragma once
// CanvasResizer: gives screens taller than 16:9 a taller canvas reference height, once, when the
// canvas is created; wider screens keep 720 x 1280.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class CanvasResizer : public engine::Component {
public:
    static constexpr float BaseCanvasWidth = 720.0f;
    static constexpr float BaseCanvasHeight = 1280.0f;
    static constexpr float BaseScreenRatio = 16.0f / 9.0f;

    static engine::Vec2 ReferenceResolutionFor(engine::Vec2 screen);

    void Awake() override;
};

}  // namespace game
