#pragma once
// SaveArea: fits a UI panel's anchors to the screen's safe area once, when it is created.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class SaveArea : public engine::Component {
public:
    // Pixels kept free at the top (status bar) when the safe area is shorter than the screen.
    float yOffset = 35.0f;

    // The fitting rule on its own: false when the anchors stay as authored.
    static bool Fit(engine::Vec4 safeArea, engine::Vec2 screen, float yOffset, engine::Vec2& anchorMin, engine::Vec2& anchorMax);

    void Awake() override;
};

}  // namespace game
