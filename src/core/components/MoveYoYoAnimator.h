#pragma once
// MoveYoYoAnimator: bobs its object back and forth along an authored direction, while it is seen
// (or, when told to animate unseen, from an explicit StartAnimation call).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Ease.h"

namespace game {

class MoveYoYoAnimator : public engine::Component {
public:
    void SetDirection(engine::Vec3 d) { _direction = d; }
    void SetAmplitude(float a) { _amplitude = a; }
    // Seconds per leg.
    void SetFrequency(float seconds) { _frequency = seconds; }
    void SetEaseType(engine::Ease e) { _easeType = e; }
    void SetAnimateWhenInvisible(bool v) { _animateWhenInvisible = v; }
    void SetRestartAnimatingWithStartPosition(bool v) { _restartAnimatingWithStartPosition = v; }

    void StartAnimation();

    void Awake() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    bool ReceivesVisibility() const override { return true; }
    void OnDestroy() override;

private:
    engine::Vec3 _direction{0, 1, 0};
    float _amplitude = 0.5f;
    float _frequency = 1.0f;
    engine::Ease _easeType = engine::Ease::Linear;
    bool _animateWhenInvisible = false;
    bool _restartAnimatingWithStartPosition = false;
    engine::Vec3 _startPosition{0, 0, 0};  // world
};

}  // namespace game
