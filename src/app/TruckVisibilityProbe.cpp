#include "app/TruckVisibilityProbe.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "uikit/PlayPause.h"
#include "window/GlRenderer.h"
#include "world/CameraController.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace app {

TruckVisibilityProbe::TruckVisibilityProbe(engine::World& world, int everyFrames, int warmupFrames)
    : _world(world), _every(everyFrames < 1 ? 1 : everyFrames), _warmup(warmupFrames) {}

void TruckVisibilityProbe::Sample(long long frame, const engine::window::GlRenderer& renderer) {
    if (frame < _warmup || frame % _every != 0) return;
    auto* player = _world.FindObjectOfType<game::PlayerInstanceController>();
    game::Zorbel* truck = player ? player->Instance() : nullptr;
    engine::Camera* camera = engine::Camera::Main(_world);
    auto* rig = _world.FindObjectOfType<game::CameraController>();
    // While a dialog or an advert holds play there is no play to see: the frame is not sampled.
    auto* pause = _world.GetSystem<game::PlayPause>();
    if (!truck || !camera || !truck->gameObject().ActiveInHierarchy() || (rig && rig->IsBusy()) || (pause && pause->IsHeld())) {
        ++_skipped;
        return;
    }
    bool any = false;
    engine::Bounds b;
    for (engine::MeshRenderer* r : truck->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->IsActiveAndEnabled() || !r->GetMesh()) continue;
        engine::Bounds rb = r->WorldBounds();
        if (!any)
            b = rb;
        else {
            b.Encapsulate(rb.min);
            b.Encapsulate(rb.max);
        }
        any = true;
    }
    if (!any) {
        ++_skipped;
        return;
    }
    ++_sampled;
    engine::Vec3 c = b.Center(), e = b.Extents();
    // The truck's own surface lies up to its half-size in front of the sample point.
    float margin = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z) + 0.5f;
    // The middle and eight points towards the corners of the top: a thin pole or the pointer
    // hovering over the truck covers one of them, not the whole truck.
    std::vector<engine::Vec3> points{c, c + engine::Vec3(0, e.y * 0.7f, 0)};
    for (float sx : {-0.6f, 0.6f})
        for (float sz : {-0.6f, 0.6f}) {
            points.push_back(c + engine::Vec3(e.x * sx, e.y * 0.5f, e.z * sz));
            points.push_back(c + engine::Vec3(e.x * sx, 0.0f, e.z * sz));
        }
    for (const engine::Vec3& p : points) {
        engine::Vec3 s = camera->WorldToScreenPoint(p);
        if (s.z <= 0) continue;
        float depth = renderer.ReadViewDepth({s.x, s.y});
        if (depth < 0) continue;  // off screen
        if (depth >= s.z - margin) {
            ++_visible;
            return;
        }
    }
}

std::string TruckVisibilityProbe::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "Truck visible in %d of %d sampled frames (%.2f %%), %d skipped", _visible, _sampled,
                  Ratio() * 100.0, _skipped);
    return line;
}

}  // namespace app
