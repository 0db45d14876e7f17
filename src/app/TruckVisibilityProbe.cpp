#include "app/TruckVisibilityProbe.h"

#include "boot/LoadingCurtain.h"
#include "camera/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "ui/GetBoostDialog.h"
#include "uikit/Dialog.h"
#include "uikit/DialogType.h"
#include "window/GlRenderer.h"
#include "world/TruckClearance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace app {

namespace {

struct CoveringRect {
    engine::Vec4 box;  // min x, min y, max x, max y: pixels, origin top-left
    const std::string* canvas;
    bool Contains(engine::Vec2 p) const { return p.x >= box.x && p.x <= box.z && p.y >= box.y && p.y <= box.w; }
};

// What the UI paints opaquely enough to hide the world under it: panels, buttons, dialogs. A dimming
// veil the truck shows through (a dialog's backdrop, the tutorial's blackout) does not hide it,
// the panel on top of it does. Text is left out: a line of it over the truck does not hide it, and the panel
// behind a line is counted anyway. A world-space canvas is drawn depth-tested at its own depth: it
// hides the truck only from in front of it. The loading screen and an advert (the local network's
// overlay) take the whole screen away from the game: `takenOver` says so.
std::vector<CoveringRect> CoveringRects(engine::World& world, const engine::Camera& camera, float truckDepth, bool& takenOver) {
    std::vector<CoveringRect> out;
    takenOver = false;
    auto* ui = world.GetSystem<engine::UiSystem>();
    if (!ui) return out;
    engine::UiDrawList list;
    std::vector<const std::string*> owners;
    for (engine::Canvas* canvas : ui->Canvases()) {
        if (canvas->RenderMode() == engine::CanvasRenderMode::WorldSpace &&
            (!canvas->IsVisible() || camera.WorldToScreenPoint(canvas->transform().Position()).z >= truckDepth))
            continue;
        const std::size_t before = list.commands.size();
        ui->PaintCanvas(*canvas, list);
        if (list.commands.size() > before &&
            (canvas->gameObject().Name() == "AdOverlay" || canvas->gameObject().GetComponent<game::LoadingCurtain>()))
            takenOver = true;
        owners.resize(list.commands.size(), &canvas->gameObject().Name());
    }
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const engine::UiDrawCommand& c = list.commands[i];
        if (c.kind == engine::UiDrawKind::Text || c.color.a < 0.75f) continue;
        engine::Vec2 lo(1e9f), hi(-1e9f);
        if (c.kind == engine::UiDrawKind::Polygon) {
            for (int p = c.first; p < c.first + c.count && p < static_cast<int>(list.points.size()); ++p) {
                lo = glm::min(lo, list.points[static_cast<std::size_t>(p)]);
                hi = glm::max(hi, list.points[static_cast<std::size_t>(p)]);
            }
        } else if (c.kind == engine::UiDrawKind::Quad) {
            for (const engine::Vec2& p : c.corners) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        } else {
            lo = glm::min(c.corners[0], c.corners[2]);
            hi = glm::max(c.corners[0], c.corners[2]);
        }
        if (c.clipped) {
            lo = glm::max(lo, engine::Vec2(c.clip.x, c.clip.y));
            hi = glm::min(hi, engine::Vec2(c.clip.z, c.clip.w));
        }
        if (hi.x > lo.x && hi.y > lo.y) out.push_back({{lo.x, lo.y, hi.x, hi.y}, owners[i]});
    }
    return out;
}

const CoveringRect* TopCover(const std::vector<CoveringRect>& rects, engine::Vec2 px) {
    // The last painted is on top.
    for (auto it = rects.rbegin(); it != rects.rend(); ++it)
        if (it->Contains(px)) return &*it;
    return nullptr;
}

// Dialogs the player opens from the HUD (upgrades, shop, settings, tasks) or from a boost's button
// in the world are a look elsewhere the player chose, like the unlock shot; the ones that open by
// themselves (offers, level up, rating) cover the truck unasked and count.
bool AskedFor(const game::Dialog& dialog) {
    const game::DialogType type = dialog.Type();
    if (type == game::DialogType::GET_BOOST_DIALOG) {
        const auto* boost = dynamic_cast<const game::GetBoostDialog*>(&dialog);
        return boost && boost->AskedByPlayer();
    }
    return type == game::DialogType::TRUCK_UPGRADE || type == game::DialogType::PREM_SHOP || type == game::DialogType::SETTINGS ||
           type == game::DialogType::TASKS;
}

bool PlayerLooksAtADialog(engine::World& world) {
    bool asked = false;
    for (game::Dialog* d : world.FindObjectsOfType<game::Dialog>()) {
        if (d->IsClosed()) continue;
        if (!AskedFor(*d)) return false;
        asked = true;
    }
    return asked;
}

}  // namespace

// An interval below 1 is raised to 1, since Sample divides by it.
TruckVisibilityProbe::TruckVisibilityProbe(engine::World& world, int everyFrames, int warmupFrames)
    : _world(world), _every(everyFrames < 1 ? 1 : everyFrames), _warmup(warmupFrames) {}

void TruckVisibilityProbe::Sample(long long frame, const engine::window::GlRenderer& renderer) {
    if (frame < _warmup || frame % _every != 0) return;
    auto* player = _world.FindObjectOfType<game::PlayerInstanceController>();
    game::Zorbel* truck = player ? player->Instance() : nullptr;
    engine::Camera* camera = engine::Camera::Main(_world);
    auto* rig = _world.FindObjectOfType<game::CameraController>();
    // The unlock shot counts as elsewhere until the view has swung back onto the truck.
    auto* brain = camera ? camera->gameObject().GetComponent<engine::CameraBrain>() : nullptr;
    const bool shot =
        (rig && rig->IsBusy()) || (brain && rig && (brain->IsBlending() || brain->ActiveVirtualCamera() != rig->GetCamera()));
    engine::Bounds b;
    if (!truck || !camera || !truck->gameObject().ActiveInHierarchy() || shot || PlayerLooksAtADialog(_world) ||
        !game::TruckClearance::TruckModelBounds(*truck, b)) {
        ++_skipped;
        return;
    }
    bool takenOver = false;
    const std::vector<CoveringRect> rects = CoveringRects(_world, *camera, camera->WorldToScreenPoint(b.Center()).z, takenOver);
    if (takenOver) {
        ++_skipped;
        return;
    }
    ++_sampled;
    auto* ui = _world.GetSystem<engine::UiSystem>();
    const float screenH = ui ? ui->ScreenSize().y : 0.0f;
    auto toUi = [&](const engine::Vec3& s) { return engine::Vec2(s.x, screenH - s.y); };

    // The UI is painted over the scene: a panel, a world button or a dialog over most of the
    // truck's box on screen hides it however clear the depth is.
    engine::Vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        engine::Vec3 s =
            camera->WorldToScreenPoint({(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z});
        if (s.z <= 0) continue;
        lo = glm::min(lo, toUi(s));
        hi = glm::max(hi, toUi(s));
    }
    if (hi.x > lo.x && hi.y > lo.y && !rects.empty()) {
        constexpr int kGrid = 6;
        int covered = 0;
        std::map<std::string, int> by;
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) {
                engine::Vec2 p(lo.x + (hi.x - lo.x) * (i + 0.5f) / kGrid, lo.y + (hi.y - lo.y) * (j + 0.5f) / kGrid);
                if (const CoveringRect* r = TopCover(rects, p)) {
                    ++covered;
                    ++by[*r->canvas];
                }
            }
        if (covered * 2 > kGrid * kGrid) {
            ++_hiddenByUi;
            auto most = std::max_element(by.begin(), by.end(), [](auto& a, auto& b2) { return a.second < b2.second; });
            ++_coveredBy[most->first];
            return;
        }
    }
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
        if (s.z <= 0 || TopCover(rects, toUi(s))) continue;
        float depth = renderer.ReadViewDepth({s.x, s.y});
        if (depth < 0) continue;  // off screen
        if (depth >= s.z - margin) {
            ++_visible;
            return;
        }
    }
    ++_hiddenByScene;
}

std::string TruckVisibilityProbe::Summary() const {
    char line[200];
    std::snprintf(line, sizeof line, "Truck visible in %d of %d sampled frames (%.2f %%), %d skipped; hidden by the UI in %d",
                  _visible, _sampled, Ratio() * 100.0, _skipped, _hiddenByUi);
    std::string out = line;
    if (!_coveredBy.empty()) {
        out += " (";
        bool first = true;
        for (const auto& [canvas, n] : _coveredBy) {
            out += (first ? "" : ", ") + canvas + " " + std::to_string(n);
            first = false;
        }
        out += ")";
    }
    return out + ", by the scene in " + std::to_string(_hiddenByScene);
}

}  // namespace app
