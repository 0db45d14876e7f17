#pragma once
// CharacterBody: a kinematic upright capsule moved by sweeps: slides along walls, steps over small
// bumps, applies gravity, knows when it stands on the ground. Triggers and other bodies see it as a collider.
#include "engine/physics/Collider.h"

namespace engine {

// What the last move touched.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) { return CollisionFlags(int(a) | int(b)); }
inline bool Any(CollisionFlags f, CollisionFlags bit) { return (int(f) & int(bit)) != 0; }

class CharacterBody : public Collider {
public:
    CharacterBody(float radius = 0.5f, float height = 2.0f) : _radius(radius), _height(height) {}

    // Moved in fixed steps: drawn blended between them (World::InterpolateWhenDrawn).
    void OnEnable() override;
    void OnDisable() override;

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    void SetRadius(float r);
    void SetHeight(float h);
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float s) { _stepOffset = s < 0 ? 0 : s; }
    float SlopeLimit() const { return _slopeLimit; }  // degrees
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float w) { _skinWidth = w; }
    float Mass() const { return _mass; }  // for the impulse reported when it hits things
    void SetMass(float m) { _mass = m; }

    // Moves by `velocity` (units per second) for `dt` seconds; gravity accumulates in the vertical
    // speed while airborne. Horizontal motion slides along walls and steps over bumps.
    CollisionFlags Move(const Vec3& velocity, float dt);
    // Moves by a displacement without gravity (vertical part included).
    CollisionFlags MoveBy(const Vec3& displacement);
    // Places the body without sweeping (clears the vertical speed).
    void Teleport(const Vec3& position);
    void Teleport(const Vec3& position, const Quat& rotation);

    bool IsGrounded() const { return _grounded; }
    CollisionFlags LastFlags() const { return _flags; }
    // Velocity actually achieved by the last move.
    const Vec3& Velocity() const { return _velocity; }
    float VerticalSpeed() const { return _verticalSpeed; }
    const Vec3& GroundNormal() const { return _groundNormal; }

    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
    void DrawWireframe(DebugLines& out, const Color& color) const override;

protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;

private:
    CollisionFlags DoMove(const Vec3& horizontal, float vertical, float dt);
    float _radius;
    float _height;
    float _stepOffset = 0.35f;
    float _slopeLimit = 45.0f;
    float _skinWidth = 0.02f;
    float _mass = 1000.0f;
    float _verticalSpeed = 0;
    bool _grounded = false;
    CollisionFlags _flags = CollisionFlags::None;
    Vec3 _velocity{0, 0, 0};
    Vec3 _groundNormal{0, 1, 0};
};

}  // namespace engine
