#pragma once
// Scaler: breathes its object's uniform scale towards an authored value and back, forever.
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

namespace game {

class Scaler : public engine::Component {
public:
    bool IsActive = true;

    void SetEndValue(float v) { _endValue = v; }
    // Seconds per leg.
    void SetSpeed(float seconds) { _speed = seconds; }
    void SetLoopType(engine::LoopType t) { _loopType = t; }

    void Start() override;
    void OnDestroy() override;

private:
    float _endValue = 1.1f;
    float _speed = 1.0f;
    engine::LoopType _loopType = engine::LoopType::Yoyo;
};

}  // namespace game
