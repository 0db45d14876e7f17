#pragma once
// ScaleTouchButton: shrinks a button a little while it is held, as a press feedback.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
}

namespace game {

class ScaleTouchButton final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void SetTouchedScale(float s) { _touchedScale = s; }
    float TouchedScale() const { return _touchedScale; }

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    float _touchedScale = 0.97f;
    engine::Button* _button = nullptr;
    engine::Vec3 _initialScale{1, 1, 1};
};

}  // namespace game
