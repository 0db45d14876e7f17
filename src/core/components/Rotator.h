#pragma once
// Rotator: spins its object about an authored axis at an authored speed while active.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class Rotator : public engine::Component {
public:
    bool IsActive = true;

    void SetAxis(engine::Vec3 axis) { _axis = axis; }
    void SetSpace(engine::Space space) { _space = space; }
    // Degrees per second along each axis component.
    void SetSpeed(float speed) { _speed = speed; }

    void Update() override;

private:
    engine::Vec3 _axis{0, 1, 0};
    engine::Space _space = engine::Space::Self;
    float _speed = 90.0f;
};

}  // namespace game
