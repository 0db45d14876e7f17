#pragma once
// ScaleAppearing: pops its object in from nothing to full size when it starts.
#include "engine/scene/Component.h"

namespace game {

class ScaleAppearing : public engine::Component {
public:
    void SetDelay(float seconds) { _delay = seconds; }
    void SetDuration(float seconds) { _duration = seconds; }

    void Start() override;
    void OnDestroy() override;

private:
    float _delay = 0.0f;
    float _duration = 0.3f;
};

}  // namespace game
