#include "world/TruckClearance.h"

#include "engine/render/Camera.h"
#include "engine/render/IUiProjector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenFollower.h"
#include "engine/ui/UiSystem.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

struct ScreenRect {
    engine::Vec2 lo{1e9f}, hi{-1e9f};
    void Add(engine::Vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bool Valid() const { return hi.x > lo.x && hi.y > lo.y; }
    float Area() const { return Valid() ? (hi.x - lo.x) * (hi.y - lo.y) : 0.0f; }
};

// The element's rectangle on screen (pixels, origin bottom-left), as its canvas maps it.
ScreenRect RectOnScreen(engine::RectTransform& rt) {
    ScreenRect r;
    engine::Canvas* canvas = rt.RootCanvas();
    if (!canvas || !canvas->IsVisible()) return r;
    for (const engine::Vec2& c : rt.CanvasCorners()) {
        const engine::Vec2 px = canvas->CanvasToScreen(c);
        if (px.x < -1e5f) return ScreenRect{};  // behind the camera
        r.Add(px);
    }
    return r;
}

// Going over to the other side of the truck is a jump: sliding there would cross the truck.
bool SwapsSides(float now, float want) { return (now < 0 && want > 0) || (now > 0 && want < 0); }

}  // namespace

bool TruckClearance::TruckModelBounds(Zorbel& truck, engine::Bounds& out) {
    engine::Transform* model = nullptr;
    for (engine::Transform* child : truck.transform().Children())
        if (child->gameObject().Name() == "ModelParent") model = child;
    engine::GameObject& root = model ? model->gameObject() : truck.gameObject();
    bool any = false;
    for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->IsActiveAndEnabled() || !r->GetMesh()) continue;
        const engine::Bounds b = r->WorldBounds();
        if (!any)
            out = b;
        else {
            out.Encapsulate(b.min);
            out.Encapsulate(b.max);
        }
        any = true;
    }
    return any;
}

bool TruckClearance::TruckScreenBox(engine::World& world, const PlayerInstanceController* player, engine::Vec2& lo,
                                    engine::Vec2& hi) {
    auto* ui = world.GetSystem<engine::UiSystem>();
    const engine::IUiProjector* projector = ui ? ui->Projector() : nullptr;
    Zorbel* truck = player ? player->Instance() : nullptr;
    if (!projector || !truck || !truck->gameObject().ActiveInHierarchy()) return false;
    engine::Bounds b;
    if (!TruckModelBounds(*truck, b)) return false;
    ScreenRect box;
    for (int i = 0; i < 8; ++i) {
        engine::Vec2 px;
        if (!projector->WorldToScreen({(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z},
                                      px))
            return false;
        box.Add(px);
    }
    if (!box.Valid()) return false;
    lo = box.lo;
    hi = box.hi;
    return true;
}

float TruckClearance::ShiftClear(engine::Vec2 lo, engine::Vec2 hi, engine::Vec2 tlo, engine::Vec2 thi, float width, float margin,
                                 float previous) {
    if (hi.x + margin <= tlo.x || lo.x - margin >= thi.x || hi.y + margin <= tlo.y || lo.y - margin >= thi.y) return 0.0f;
    const float left = tlo.x - margin - hi.x;   // < 0
    const float right = thi.x + margin - lo.x;  // > 0
    const bool leftFits = lo.x + left >= 0, rightFits = hi.x + right <= width;
    if (leftFits != rightFits) return leftFits ? left : right;
    // Both (or neither) fit: the shorter way, but the side it is on now while the other is not
    // much shorter, so an element does not swap sides as the truck passes its middle.
    if (previous < 0 && -left < right * 2.5f) return left;
    if (previous > 0 && right < -left * 2.5f) return right;
    return -left < right ? left : right;
}

void TruckClearance::LateUpdate() {
    engine::World& world = GetWorld();
    auto* ui = world.GetSystem<engine::UiSystem>();
    const engine::IUiProjector* projector = ui ? ui->Projector() : nullptr;
    if (!projector) return;
    engine::Vec2 tlo, thi;
    const bool truck = TruckScreenBox(world, _player, tlo, thi);
    const float truckArea = truck ? (thi.x - tlo.x) * (thi.y - tlo.y) : 0.0f;
    const float width = ui->ScreenSize().x;
    const float dt = world.GetTime().deltaTime;
    const float k = 1.0f - std::exp(-std::max(dt, 0.0f) / SlideSeconds);
    auto target = [&](engine::RectTransform& rt, Moved& m) {
        if (!truck) return 0.0f;
        ScreenRect r = RectOnScreen(rt);
        // A pop-up scaling in is judged by the size it grows to, so it slides aside before it
        // covers anything.
        const float scale = rt.transform().LocalScale().x;
        if (scale > 0.05f && scale < 1.0f) {
            const engine::Vec2 centre = (r.lo + r.hi) * 0.5f, half = (r.hi - r.lo) * (0.5f / scale);
            r.lo = centre - half;
            r.hi = centre + half;
        }
        if (!r.Valid() || r.Area() < truckArea * MinAreaShare) return 0.0f;
        // Where the owner put it: the slide so far taken back out.
        r.lo.x -= m.shift;
        r.hi.x -= m.shift;
        return ShiftClear(r.lo, r.hi, tlo, thi, width, Margin, m.shift);
    };
    std::unordered_map<const engine::GameObject*, Moved> seen;

    // Buttons over a place in the world, laid out on the HUD canvas.
    for (engine::ScreenFollower* f : world.FindObjectsOfType<engine::ScreenFollower>()) {
        engine::GameObject& o = f->gameObject();
        auto* rt = o.GetComponent<engine::RectTransform>();
        if (!rt || !o.ActiveInHierarchy() || !o.GetComponent<engine::Button>()) continue;
        auto it = _moved.find(&o);
        Moved m = it != _moved.end() ? it->second : Moved{};
        bool fresh = it == _moved.end();
        if (fresh || std::abs(f->ScreenOffset().x - (m.homeOffset.x + m.shift)) > 0.5f) {
            m.homeOffset = f->ScreenOffset();  // its owner set a new offset
            m.shift = 0;
            fresh = true;
        }
        const float want = target(*rt, m);
        // One that has just appeared, or been put somewhere new, over the truck starts beside it.
        m.shift = fresh || SwapsSides(m.shift, want) ? want : m.shift + (want - m.shift) * k;
        f->SetScreenOffset(m.homeOffset + engine::Vec2(m.shift, 0));
        seen.emplace(&o, m);
    }

    // Labels standing in the world (world-space canvases), moved along the camera's right.
    const engine::Camera* camera = engine::Camera::Main(world);
    const engine::Vec3 right = camera ? camera->transform().Right() : engine::vec3::Right;
    for (engine::Canvas* canvas : ui->Canvases()) {
        if (canvas->RenderMode() != engine::CanvasRenderMode::WorldSpace || !canvas->IsRoot()) continue;
        engine::GameObject& o = canvas->gameObject();
        auto* rt = o.GetComponent<engine::RectTransform>();
        if (!rt || !o.ActiveInHierarchy()) continue;
        auto it = _moved.find(&o);
        Moved m = it != _moved.end() ? it->second : Moved{};
        const engine::Vec3 position = o.transform().Position();
        bool fresh = it == _moved.end();
        if (fresh || engine::Magnitude(position - (m.home + m.appliedWorld)) > 1e-3f) {
            m.home = position;  // placed anew by its owner
            m.shift = 0;
            m.appliedWorld = engine::Vec3(0);
            fresh = true;
        }
        const float want = target(*rt, m);
        if (want == 0.0f && m.shift == 0.0f) {
            if (it != _moved.end()) seen.emplace(&o, m);
            continue;
        }
        m.shift = fresh || SwapsSides(m.shift, want) ? want : m.shift + (want - m.shift) * k;
        if (std::abs(m.shift) < 0.5f && want == 0.0f) m.shift = 0;
        engine::Vec2 a, b;
        float perMetre = 0;
        if (projector->WorldToScreen(m.home, a) && projector->WorldToScreen(m.home + right, b)) perMetre = std::abs(b.x - a.x);
        m.appliedWorld = perMetre > 1e-3f ? right * (m.shift / perMetre) : engine::Vec3(0);
        o.transform().SetPosition(m.home + m.appliedWorld);
        seen.emplace(&o, m);
    }
    _moved.swap(seen);
}

}  // namespace game
