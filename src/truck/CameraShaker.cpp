/*
 * Shakes a virtual camera by raising the gains of its noise component, waiting, and setting them
 * back. The handle of each Shake routine is kept by camera address for IsShaking and the next
 * ShakeCamera.
 */
#include "truck/CameraShaker.h"

#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

namespace {
engine::CameraNoise& NoiseOf(engine::VirtualCamera& camera) {
    auto* noise = camera.gameObject().GetComponent<engine::CameraNoise>();
    return noise ? *noise : camera.gameObject().AddComponent<engine::CameraNoise>();
}
}  // namespace

void CameraShaker::ShakeCamera(engine::VirtualCamera& camera, float amplitude, float frequency, float duration) {
    auto it = _routines.find(&camera);
    // Otherwise the old routine would still calm the camera at its own end: a 1 s shake restarted
    // after 0.5 s would go still at 1 s, not 1.5 s.
    if (it != _routines.end() && it->second.IsRunning()) _runner.StopRoutine(it->second);
    _routines[&camera] = _runner.StartRoutine(Shake(&camera, amplitude, frequency, duration));
}

bool CameraShaker::IsShaking(const engine::VirtualCamera& camera) const {
    auto it = _routines.find(&camera);
    // A finished routine's handle stays in the map, so finding an entry is not enough.
    return it != _routines.end() && it->second.IsRunning();
}

engine::Routine CameraShaker::Shake(engine::VirtualCamera* camera, float amplitude, float frequency, float duration) {
    // Taken before the wait, because the camera pointer may dangle afterwards.
    engine::GameObject* object = &camera->gameObject();
    engine::World& world = _runner.GetWorld();
    engine::CameraNoise& noise = NoiseOf(*camera);
    noise.SetAmplitudeGain(amplitude);
    noise.SetFrequencyGain(frequency);
    co_await engine::WaitForSeconds(duration);
    // The rig may have gone with its scene while the shake waited.
    if (!world.IsAlive(object)) co_return;
    if (auto* n = object->GetComponent<engine::CameraNoise>()) {
        n->SetAmplitudeGain(0);
        n->SetFrequencyGain(1);
    }
}

}  // namespace game
