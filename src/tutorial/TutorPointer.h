#pragma once
// TutorPointer: the animated hand that points at a UI element: fades in over 0.5 s, then after
// 1 s presses forever (scale 1.1 and 20 units down over 0.5 s, back over 0.5 s).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TutorPointer final : public engine::Component {
public:
    static constexpr float FadeDuration = 0.5f;
    static constexpr float PressDelay = 1.0f;
    static constexpr float PressLeg = 0.5f;
    static constexpr float PressDepth = 20.0f;  // canvas units

    // Builds the hand under this object; the pointer starts hidden.
    void Build();
    // Screen position in pixels; rotation in degrees about the view axis.
    void Show(engine::Vec2 screenPosition, float rotationZ);
    void Hide();

    bool IsShown() const;
    engine::RectTransform* PointerTransform() const { return _pointerTransform; }
    float HandAlpha() const;

    void Update() override;

private:
    engine::RectTransform* _rect = nullptr;
    engine::RectTransform* _pointerTransform = nullptr;
    engine::Image* _pointerImage = nullptr;
    engine::Vec2 _defaultPosition{0, 0};
    engine::Vec3 _defaultScale{1, 1, 1};
    float _clock = -1;  // seconds since Show; -1 hidden
};

}  // namespace game
