#include "world/TreeAnimationController.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <cmath>
#include <cstdint>

namespace game {

void TreeAnimationController::Awake() {
    // Trees sway out of step: a share drawn from the tree's place, not from the world's randomness,
    // so decor never changes what the game's seed plays out.
    const engine::Vec3 p = transform().Position();
    std::uint32_t h = static_cast<std::uint32_t>(std::lround(p.x * 10)) * 73856093u ^
                      static_cast<std::uint32_t>(std::lround(p.z * 10)) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    _duration += 0.25f + 0.5f * static_cast<float>(h % 10001u) / 10000.0f;
    if (_crown) {
        _startPosition = _crown->LocalPosition();
        _startRotation = _crown->LocalRotation();
    }
    // Parts below it report to it too (a tree without a separate trunk carries it on its root).
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (&r->VisibilityTarget() != &gameObject()) r->SetVisibilityTarget(&gameObject());
}

void TreeAnimationController::OnBecameVisible() {
    _isVisible = true;
    if (_sway.IsRunning()) StopRoutine(_sway);
    if (_crown) _sway = StartRoutine(Sway());
}

void TreeAnimationController::OnBecameInvisible() { _isVisible = false; }

engine::Routine TreeAnimationController::Sway() {
    while (_isVisible) {
        const float t = static_cast<float>(GetWorld().GetTime().time);
        ApplySway(engine::PingPong(t, _duration) / _duration);
        co_await engine::NextFrame{};
    }
    ApplySway(0);
}

void TreeAnimationController::ApplySway(float factor) {
    if (!_crown) return;
    // Leaning about the foot: the crown's rest pose turned by part of the offset.
    const engine::Quat lean = engine::Slerp(engine::Quat(1, 0, 0, 0), engine::QuatFromEuler(_offsetEulerAngles), factor);
    _crown->SetLocalPosition(lean * _startPosition);
    _crown->SetLocalRotation(lean * _startRotation);
}

void TreeAnimationController::FallLeaves() {
    const double now = GetWorld().GetTime().time;
    if (now - _lastLeaves < MinLeavesInterval) return;
    _lastLeaves = now;
    if (!_leavesEffect) {
        engine::Transform& at = _crown ? *_crown : transform();
        engine::GameObject& o = GetWorld().CreateObject("Leaves", &at);
        o.transform().SetPosition(at.Position());
        _leavesEffect = &o.AddComponent<engine::ParticleSystem>(_leavesSettings);
    }
    _leavesEffect->Restart();
    ++_leavesShed;
}

}  // namespace game
