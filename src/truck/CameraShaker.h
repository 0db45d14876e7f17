#pragma once
// CameraShaker: runs at most one shake per virtual camera: gains up for a while, then calm again.
#include "engine/time/Routine.h"

#include <map>

namespace engine {
class Component;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraShaker {
public:
    // Routines run on `runner` and stop with it.
    explicit CameraShaker(engine::Component& runner) : _runner(runner) {}

    // Stops the camera's running shake, if any, and starts a new one.
    void ShakeCamera(engine::VirtualCamera& camera, float amplitude, float frequency, float duration);
    bool IsShaking(const engine::VirtualCamera& camera) const;

private:
    engine::Routine Shake(engine::VirtualCamera* camera, float amplitude, float frequency, float duration);

    engine::Component& _runner;
    std::map<const engine::VirtualCamera*, engine::RoutineHandle> _routines;
};

}  // namespace game
