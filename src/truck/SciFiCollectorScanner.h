#pragma once
// SciFiCollectorScanner: one scanner beam of the sci-fi truck: while enabled it aims at its
// target every frame and stretches to reach it.
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace game {

class SciFiCollectorScanner final : public engine::Component {
public:
    // Aims at the target and shows the beam until Disable.
    void Enable(engine::Transform& target);
    void Disable();

    bool IsEnabledOnTarget() const { return _enabled; }
    engine::Transform* Target() const { return _target; }

    // The beam object: a unit-long renderer along local +Z from the scanner's origin.
    static void Build(engine::GameObject& root);

private:
    engine::Routine Follow();
    void Aim();

    engine::Transform* _target = nullptr;
    bool _enabled = false;
    engine::RoutineHandle _follow;
};

}  // namespace game
