/*
 * Maps canvas units to screen pixels and back. Screen-space canvases use one uniform scale derived
 * from the reference resolution, while world-space ones go through their transform and the
 * projector held by UiSystem. Enabling a canvas registers it with the world's UiSystem and
 * disabling unregisters it. The screen size also comes from that system, so scale and root
 * rectangle follow it without being stored here.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/IUiProjector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::ComputeScaleFactor(Vec2 screen, Vec2 reference, float match) {
    // Guards the divisions and logarithms below; a size that is zero or negative gives a neutral
    // scale.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Blending in log space keeps a 2x wider and 2x taller screen symmetric.
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    const float m = std::clamp(match, 0.0f, 1.0f);
    // A 1440x1280 screen against 720x1280 has logW = 1 and logH = 0, so match 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

bool Canvas::IsRoot() const {
    // Asked for every canvas every frame: walked again only when the tree changed.
    const std::uint64_t now = GetWorld().StructureVersion();
    if (_rootCheckedAt != now) {
        _rootCheckedAt = now;
        _isRoot = true;
        for (Transform* t = transform().Parent(); t && _isRoot; t = t->Parent())
            if (t->gameObject().GetComponent<Canvas>()) _isRoot = false;
    }
    return _isRoot;
}

Vec2 Canvas::ScreenSize() const {
    const UiSystem* ui = GetWorld().GetSystem<UiSystem>();
    // Without a UiSystem the reference resolution stands in for the screen, which makes the scale
    // 1.
    return ui ? ui->ScreenSize() : _referenceResolution;
}

float Canvas::ScaleFactor() const {
    if (_mode == CanvasRenderMode::WorldSpace) return 1.0f;
    const Vec2 screen = ScreenSize();
    // The smaller ratio lets the whole reference fit. For 1440x1280 against 720x1280 it is min(2,
    // 1) = 1, and RootRect widens to 1440 units.
    if (_expand && screen.x > 0 && screen.y > 0 && _referenceResolution.x > 0 && _referenceResolution.y > 0)
        return std::min(screen.x / _referenceResolution.x, screen.y / _referenceResolution.y);
    return ComputeScaleFactor(screen, _referenceResolution, _match);
}

UiRect Canvas::RootRect() const {
    if (_mode == CanvasRenderMode::WorldSpace) {
        const RectTransform* rt = gameObject().GetComponent<RectTransform>();
        const Vec2 size = rt ? rt->SizeDelta() : Vec2(100.0f);
        const Vec2 pivot = rt ? rt->Pivot() : Vec2(0.5f);
        // The pivot sits at the local origin: the fallback size of 100 with a centred pivot spans
        // -50 to 50.
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    const Vec2 size = ScreenSize() / ScaleFactor();
    return {0, 0, size.x, size.y};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    if (_mode != CanvasRenderMode::WorldSpace) return p * ScaleFactor();
    const UiSystem* ui = GetWorld().GetSystem<UiSystem>();
    const IUiProjector* projector = ui ? ui->Projector() : nullptr;
    const Vec3 world = transform().TransformPoint(Vec3(p.x * _worldScale, p.y * _worldScale, 0.0f));
    Vec2 px{0, 0};
    // A point far off screen stands for a failed projection, so callers get a position that misses
    // ordinary widgets.
    if (!projector || !projector->WorldToScreen(world, px)) return {-1e6f, -1e6f};
    return px;
}

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
    if (_mode != CanvasRenderMode::WorldSpace) return px / ScaleFactor();
    // The plane's projection linearised around the canvas origin: exact enough for hit tests
    // of small world-space widgets.
    const Vec2 o = CanvasToScreen({0, 0});
    const Vec2 ex = CanvasToScreen({1, 0}) - o;
    const Vec2 ey = CanvasToScreen({0, 1}) - o;
    // The columns are the pixel steps of one canvas unit along x and y; the inverse turns a pixel
    // offset back into units.
    const glm::mat2 m(ex, ey);
    // The matrix cannot be inverted when the plane is seen edge-on, or when the projections failed
    // and both steps are zero.
    if (std::abs(glm::determinant(m)) < 1e-9f) return {-1e6f, -1e6f};
    return glm::inverse(m) * (px - o);
}

bool Canvas::IsVisible() const {
    if (_mode != CanvasRenderMode::WorldSpace) return true;
    const UiSystem* ui = GetWorld().GetSystem<UiSystem>();
    Vec2 px;
    // Only the transform's own position is tested, not the corners of the canvas.
    return ui && ui->Projector() && ui->Projector()->WorldToScreen(transform().Position(), px);
}

void Canvas::OnEnable() { UiSystem::Of(GetWorld()).RegisterCanvas(*this); }

void Canvas::OnDisable() {
    // Looks the system up and tolerates its absence, so disabling without a UiSystem does nothing.
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->UnregisterCanvas(*this);
}

}  // namespace engine
