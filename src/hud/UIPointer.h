#pragma once
// UIPointer: an arrow on the screen border towards a world target: sits where the target is
// when it is on screen (faded out) and at the border, turned towards it, when it is not.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <functional>

namespace engine {
class Camera;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class UIPointer : public engine::Component {
public:
    static constexpr float FadeDuration = 0.2f;

    void SetParts(engine::RectTransform* arrow, engine::CanvasGroup* group) {
        _arrowTransform = arrow;
        _canvasGroup = group;
    }
    // `availableRect` is in canvas units; the pointer hides itself once indicateWhile is false.
    void Setup(const engine::Camera& camera, engine::Transform& target, std::function<bool()> indicateWhile,
               engine::UiRect availableRect);
    void Hide();
    void Move();

    bool IsVisible() const { return _isVisible; }
    bool IsHidden() const { return _hidden; }
    engine::Transform* Target() const { return _target; }
    float ArrowAngle() const { return _arrowAngle; }

    void Update() override;

private:
    const engine::Camera* _camera = nullptr;
    engine::RectTransform* _arrowTransform = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::GameObject* _targetObject = nullptr;
    engine::Transform* _target = nullptr;
    std::function<bool()> _indicateWhile;
    engine::UiRect _availableSpaceRect;
    bool _isVisible = false;  // faded in (the target is off screen)
    bool _started = false;
    bool _firstFrame = true;
    bool _hidden = false;
    float _arrowAngle = 0;
};

}  // namespace game
