#pragma once
// OffsetMaterialAnimator: scrolls the main texture of its renderer's own material (conveyor belts,
// water), only while the renderer is seen unless told to run unseen too.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class OffsetMaterialAnimator : public engine::Component {
public:
    // Texture units per second along the direction.
    void SetSpeed(float speed) { _speed = speed; }
    void SetDirection(engine::Vec2 d) { _direction = d; }
    void SetAnimateWhenInvisible(bool v) { _animateWhenInvisible = v; }
    bool IsAnimating() const { return _animating; }

    void Awake() override;
    void Update() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    bool ReceivesVisibility() const override { return true; }

private:
    float _speed = 1.0f;
    engine::Vec2 _direction{1, 0};
    bool _animateWhenInvisible = false;
    bool _animating = false;
    engine::MeshRenderer* _renderer = nullptr;
};

}  // namespace game
