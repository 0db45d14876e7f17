#pragma once
// TreeAnimationController: a tree that sways while it is on screen and sheds leaves when
// something drives into it. It sits on the trunk (the part with the collider, so collisions reach
// it, and a renderer, so it knows when the tree is on screen); the sway moves only the crown (the
// collider must stay put) about the tree's foot, and nothing is touched while the tree is out of view.
#include "engine/base/Math.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace game {

class TreeAnimationController final : public engine::Component, public engine::ICollisionListener {
public:
    static constexpr float MinLeavesInterval = 0.5f;  // seconds between two leaf showers of one tree

    TreeAnimationController() = default;
    // crown: the part that sways (a sibling of the trunk; null: nothing sways), its pose taken in
    // the tree's own space; offsetEulerAngles: the full lean in degrees about the tree's foot;
    // duration: seconds of one swing before the random part is added.
    TreeAnimationController(engine::Transform* crown, engine::Vec3 offsetEulerAngles, float duration,
                            engine::ParticleSettings leaves)
        : _crown(crown), _offsetEulerAngles(offsetEulerAngles), _duration(duration), _leavesSettings(std::move(leaves)) {}

    void Awake() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    bool ReceivesVisibility() const override { return true; }
    void OnCollisionEnter(const engine::Collision&) override { FallLeaves(); }
    void OnCollisionExit(const engine::Collision&) override {}

    // Plays the leaves effect at the crown.
    void FallLeaves();

    bool IsVisible() const { return _isVisible; }
    bool IsSwaying() const { return _sway.IsRunning(); }
    float Duration() const { return _duration; }
    int LeavesShed() const { return _leavesShed; }
    engine::ParticleSystem* LeavesEffect() const { return _leavesEffect; }

private:
    engine::Routine Sway();
    void ApplySway(float factor);

    engine::Transform* _crown = nullptr;
    engine::Vec3 _offsetEulerAngles{0, 0, 2};  // degrees, about the tree's foot
    float _duration = 0.5f;                    // seconds of one swing (a back-and-forth takes twice that)
    engine::ParticleSettings _leavesSettings;
    engine::ParticleSystem* _leavesEffect = nullptr;  // made on the first shower
    engine::Vec3 _startPosition{0, 0, 0};             // the crown's local pose at rest
    engine::Quat _startRotation{1, 0, 0, 0};
    engine::RoutineHandle _sway;
    bool _isVisible = false;
    double _lastLeaves = -1e9;
    int _leavesShed = 0;
};

}  // namespace game
