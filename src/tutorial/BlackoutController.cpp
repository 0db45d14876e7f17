/*
 * Dims the screen with four dark panels and fades them over time, leaving a rectangular gap when a
 * mask is set. The Show and Hide calls only record a target alpha and restart the fade clock;
 * Update moves the alpha and runs the completion callback. Layout turns the mask centre and size
 * into panel and rim rectangles, and ApplyAlpha pushes opacity and touch blocking to the images.
 * The public calls that change the overlay go through Build first, so it can be used before anyone
 * has built it explicitly.
 */
#include "tutorial/BlackoutController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void BlackoutController::Build() {
    if (_built) return;
    _built = true;
    _rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (!_rectTransform) _rectTransform = &gameObject().AddComponent<engine::RectTransform>();
    _rectTransform->SetAnchors({0, 0}, {1, 1});
    _rectTransform->SetSizeDelta({0, 0});
    static const char* names[] = {"Top", "Bottom", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& o = GetWorld().CreateObject(names[i], &transform());
        _panelRects[i] = &o.AddComponent<engine::RectTransform>();
        // With anchors and pivot all at the lower-left corner, the anchored position and size
        // delta are simply the rectangle's origin and extent, which is what Layout writes.
        _panelRects[i]->SetAnchors({0, 0}, {0, 0});
        _panelRects[i]->SetPivot({0, 0});
        _panels[i] = &o.AddComponent<engine::Image>(engine::Color{0.02f, 0.03f, 0.08f, 0});
        auto& button = o.AddComponent<engine::Button>();
        _clicks[i] = button.onClick.Connect([this] {
            if (_blocking) BlackoutClick.Invoke();
        });
    }
    // A bright rim just outside the cut-out draws the eye to it; it never takes touches and never
    // covers the highlighted element.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& f = GetWorld().CreateObject("MaskRim", &transform());
        _rimRects[i] = &f.AddComponent<engine::RectTransform>();
        _rimRects[i]->SetAnchors({0, 0}, {0, 0});
        _rimRects[i]->SetPivot({0, 0});
        _rims[i] = &f.AddComponent<engine::Image>(engine::Color{1.0f, 0.88f, 0.35f, 0});
        _rims[i]->SetRaycastTarget(false);
    }
    Layout();
    ApplyAlpha();
}

void BlackoutController::ShowBlackout(bool isRaycastTarget, std::function<void()> onComplete, float alpha) {
    Build();
    _blocking = isRaycastTarget;
    // Starting from the current alpha lets a new fade take over a running one without a jump. Any
    // callback still waiting from the earlier fade is replaced and will not run.
    _fadeFrom = _alpha;
    _fadeTo = alpha;
    _fadeTime = 0;
    _onFaded = std::move(onComplete);
    // Applied at once so touch blocking changes now, not at the next Update.
    ApplyAlpha();
}

void BlackoutController::HideBlackout() {
    Build();
    _blocking = false;
    _fadeFrom = _alpha;
    _fadeTo = 0;
    _fadeTime = 0;
    // Drops a pending fade-in callback; otherwise a character closed during the fade could still
    // open its cut-out afterwards.
    _onFaded = nullptr;
    HideMask();
    ApplyAlpha();
}

void BlackoutController::ShowMask(engine::Vec2 screenPosition, engine::Vec2 size, MaskType type) {
    // Set before the position, because Layout reads the type when it shapes the rims.
    _maskType = type;
    SetMaskPosition(screenPosition, size);
}

void BlackoutController::HideMask() {
    _maskType = MaskType::None;
    SetMaskPosition({0, 0}, {0, 0});
}

void BlackoutController::SetMaskPosition(engine::Vec2 screenPosition, engine::Vec2 size) {
    Build();
    const engine::Canvas* canvas = _rectTransform->RootCanvas();
    engine::Vec2 p = canvas ? canvas->ScreenToCanvas(screenPosition) : screenPosition;
    // Canvas units of the overlay's own rectangle, origin at its lower-left corner.
    _maskCenter = p - _rectTransform->CanvasCorners()[0];
    _maskSize = glm::max(size, engine::Vec2(0));
    Layout();
    ApplyAlpha();
}

void BlackoutController::Layout() {
    if (!_built) return;
    const engine::UiRect rect = _rectTransform->Rect();
    const float w = rect.width, h = rect.height;
    // Clamping keeps the hole inside the overlay, so a target partly off screen cannot give panels
    // that reach past the edges.
    const engine::Vec2 lo = glm::clamp(_maskCenter - _maskSize * 0.5f, engine::Vec2(0), engine::Vec2(w, h));
    const engine::Vec2 hi = glm::clamp(_maskCenter + _maskSize * 0.5f, engine::Vec2(0), engine::Vec2(w, h));
    const bool hole = _maskSize.x > 0 && _maskSize.y > 0;
    auto place = [&](int i, engine::Vec2 origin, engine::Vec2 size) {
        _panelRects[i]->SetAnchoredPosition(origin);
        _panelRects[i]->SetSizeDelta(glm::max(size, engine::Vec2(0)));
    };
    if (!hole) {
        place(0, {0, 0}, {w, h});
        place(1, {0, 0}, {0, 0});
        place(2, {0, 0}, {0, 0});
        place(3, {0, 0}, {0, 0});
    } else {
        // Example: overlay 1000x600, centre (500, 300), size 200x100 gives lo (400, 250) and hi
        // (600, 350). Top and bottom are full-width strips 250 high; left and right are 400x100
        // and fill only the band between them, so no panels overlap and darken twice.
        place(0, {0, hi.y}, {w, h - hi.y});               // above the hole
        place(1, {0, 0}, {w, lo.y});                      // below
        place(2, {0, lo.y}, {lo.x, hi.y - lo.y});         // left
        place(3, {hi.x, lo.y}, {w - hi.x, hi.y - lo.y});  // right
    }
    const float rim = hole ? RimWidth : 0;
    const engine::Vec2 size = hi - lo;
    auto edge = [&](int i, engine::Vec2 origin, engine::Vec2 extent) {
        _rimRects[i]->SetAnchoredPosition(origin);
        _rimRects[i]->SetSizeDelta(hole ? extent : engine::Vec2(0));
        // Round holes get rounded rims at the corners.
        if (_maskType == MaskType::Circle || _maskType == MaskType::RoundedCorners) _rims[i]->SetRoundedRectangle(rim * 0.5f);
    };
    // Top and bottom rims run one rim width past both sides to close the corners: a hole 200 wide
    // gets strips 210 wide.
    edge(0, {lo.x - rim, hi.y}, {size.x + 2 * rim, rim});
    edge(1, {lo.x - rim, lo.y - rim}, {size.x + 2 * rim, rim});
    edge(2, {lo.x - rim, lo.y}, {rim, size.y});
    edge(3, {hi.x, lo.y}, {rim, size.y});
}

void BlackoutController::ApplyAlpha() {
    if (!_built) return;
    for (auto* p : _panels) {
        p->SetAlpha(_alpha);
        // Touches pass everywhere unless asked to block, and never through a faded-out overlay.
        p->SetRaycastTarget(_blocking && _fadeTo > 0);
    }
    const bool hole = _maskSize.x > 0 && _maskSize.y > 0;
    // Rims follow the panels in proportion: at alpha 0.35 they get 0.425, and from 0.7 upwards
    // they stay at 0.85.
    for (auto* r : _rims) r->SetAlpha(hole ? 0.85f * std::min(1.0f, _alpha / BlackOutAlpha) : 0);
}

void BlackoutController::Update() {
    if (_fadeTime < 0) return;
    // Unscaled time keeps the fade running when game time is slowed or stopped.
    _fadeTime += GetWorld().GetTime().unscaledDeltaTime;
    const float t = std::min(1.0f, _fadeTime / AppearingDuration);
    _alpha = _fadeFrom + (_fadeTo - _fadeFrom) * t;
    ApplyAlpha();
    if (t >= 1.0f) {
        // The clock and the stored callback are both cleared before the callback runs, so it may
        // call ShowBlackout itself without having the new fade or new callback wiped out.
        _fadeTime = -1;
        if (auto done = std::move(_onFaded)) {
            _onFaded = nullptr;
            done();
        }
    }
}

}  // namespace game
