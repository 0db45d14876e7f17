/*
 * Drives one beam from the scanner's origin to a target. Enable stores the target, shows the
 * object and starts Follow, which calls Aim each frame until Disable stops it and clears the
 * target. Build prepares the object that this relies on, left inactive until the first Enable.
 */
#include "truck/SciFiCollectorScanner.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/TruckTuning.h"

namespace game {

void SciFiCollectorScanner::Enable(engine::Transform& target) {
    _target = &target;
    _enabled = true;
    gameObject().SetActive(true);
    // Enabling again on another target must not leave two Follow routines running.
    StopRoutine(_follow);
    Aim();
    _follow = StartRoutine(Follow());
}

void SciFiCollectorScanner::Disable() {
    StopRoutine(_follow);
    gameObject().SetActive(false);
    _enabled = false;
    _target = nullptr;
}

void SciFiCollectorScanner::Aim() {
    if (!_target || !GetWorld().IsAlive(&_target->gameObject())) return;
    engine::Vec3 from = transform().Position();
    engine::Vec3 to = _target->Position();
    float distance = glm::length(to - from);
    if (distance > 1e-4f) transform().LookAt(to);
    engine::Vec3 s = transform().LocalScale();
    // The beam is one unit long, so the distance serves directly as its Z scale: 7 units away
    // gives a scale of 7.
    transform().SetLocalScale({s.x, s.y, distance});
}

engine::Routine SciFiCollectorScanner::Follow() {
    while (_enabled) {
        Aim();
        co_await engine::NextFrame{};
    }
}

void SciFiCollectorScanner::Build(engine::GameObject& root) {
    engine::GameObject& beam = root.GetWorld().CreateObject("Beam", &root.transform());
    // Half a unit forward puts the box's near end at the origin, so scaling Z moves only the far
    // end.
    beam.transform().SetLocalPosition({0, 0, 0.5f});
    beam.transform().SetLocalScale({0.12f, 0.12f, 1.0f});
    auto& r = beam.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box);
    engine::Material& m = r.GetMaterial();
    const TruckTuning::ScannerSettings& look = TruckTuning::Of(root.GetWorld()).Scanner;
    m.SetColor(look.BeamColor);
    m.SetEmission(look.BeamEmission);
    m.SetBlend(engine::BlendMode::Additive);
    r.SetCastShadows(false);
    root.AddComponent<SciFiCollectorScanner>();
    root.SetActive(false);
}

}  // namespace game
