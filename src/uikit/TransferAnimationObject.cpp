/*
 * Moves one reusable object along an arc as a coroutine and reports when it lands. Awake remembers
 * the authored scale, Setup sets the parking spot, and StartAnimation claims the object and starts
 * Fly, which shows it, moves it frame by frame and parks it again. The free flag stays down for
 * the whole run, start delay included.
 */
#include "uikit/TransferAnimationObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace game {

void TransferAnimationObject::Awake() { _startScale = transform().LocalScale(); }

void TransferAnimationObject::Setup(engine::Vec3 freePosition) {
    _freePosition = freePosition;
    transform().SetPosition(freePosition);
}

void TransferAnimationObject::StartAnimation(engine::Transform& startPoint, engine::Transform& target, float duration,
                                             float startDelay, std::function<void()> onComplete) {
    if (!_isFree) throw std::logic_error("Trying to use animation object during animation.");
    _isFree = false;
    // Zero scale hides the object during the start delay; Fly then restores the scale saved in
    // Awake.
    transform().SetLocalScale({0, 0, 0});
    StartRoutine(Fly(&startPoint, &target, duration, startDelay, std::move(onComplete)));
}

engine::Routine TransferAnimationObject::Fly(engine::Transform* start, engine::Transform* target, float duration,
                                             float startDelay, std::function<void()> onComplete) {
    engine::World& world = GetWorld();
    // End points are looked up by object each frame: one destroyed mid-flight ends the flight.
    engine::GameObject* startObject = &start->gameObject();
    engine::GameObject* targetObject = &target->gameObject();
    if (startDelay > 0) co_await engine::WaitForSeconds(startDelay);
    transform().SetLocalScale(_startScale);
    if (PlaySound) PlaySound(true);
    float elapsed = 0;
    while (elapsed <= duration && world.IsAlive(startObject) && world.IsAlive(targetObject) && !startObject->IsDestroyed() &&
           !targetObject->IsDestroyed()) {
        // A zero duration goes straight to the target instead of dividing by zero.
        float t = duration > 0 ? elapsed / duration : 1.0f;
        engine::Vec3 from = start->Position(), to = target->Position();
        // The sine adds no height at either end and the full ArcHeight at t = 0.5, on top of the
        // straight line.
        engine::Vec3 p = from + (to - from) * t + engine::vec3::Up * (std::sin(t * std::numbers::pi_v<float>) * ArcHeight);
        transform().SetPosition(p);
        transform().Rotate(engine::vec3::Up, 360.0f * AmountRevolutionsPerSecond * GetTime().deltaTime);
        co_await engine::NextFrame{};
        elapsed += GetTime().deltaTime;
    }
    if (PlaySound) PlaySound(false);
    transform().SetPosition(_freePosition);
    // Freed before the callback runs, so the callback may start this object again.
    _isFree = true;
    if (onComplete) onComplete();
}

}  // namespace game
