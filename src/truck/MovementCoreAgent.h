#pragma once
// MovementCoreAgent: the truck object's end of the movement core: runs it every physics step and
// moves the kinematic body (or the bare transform when the object has none).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "truck/MovementCoreModifier.h"

namespace engine {
class CharacterBody;
}

namespace game {

class IMovementCore;

class MovementCoreAgent final : public engine::Component {
public:
    void Awake() override;
    void FixedUpdate() override;

    void Initialize(IMovementCore& core);
    bool IsInitialized() const { return _core != nullptr; }
    void SetModifier(MovementCoreModifier modifier);

    // Velocity in units per second for dt seconds, gravity applied by the body.
    void Move(const engine::Vec3& velocity, float dt);
    void Teleport(const engine::Vec3& position, const engine::Quat& rotation);
    float FixedDeltaTime() const;

    engine::Transform& Transform() const { return transform(); }
    engine::CharacterBody* Body() const { return _body; }
    IMovementCore* Core() const { return _core; }
    engine::Vec3 CurrentPosition() const;

private:
    engine::CharacterBody* _body = nullptr;
    IMovementCore* _core = nullptr;
};

}  // namespace game
