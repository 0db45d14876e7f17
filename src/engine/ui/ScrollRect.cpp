/*
 * Moves the content by changing its anchored position, from three sources: drags, wheel steps and
 * the motion that UiLayout adds on its own. ComputeBounds measures view and content in one space,
 * and CalculateOffset turns these bounds into the correction that closes a gap at an edge. Drag
 * handlers record where pointer and content began; UiLayout measures the velocity while the drag
 * lasts and spends it after release. SetContentPosition applies the result only on the enabled
 * axes.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <cmath>

namespace engine {

namespace {
// Resistance of an elastic edge: grows slower the further it is pulled.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return over;
    // The result approaches viewSize but does not reach it: in a view of 200, a pull of 100 shows
    // as about 43.
    return (1 - (1 / ((std::abs(over) * 0.55f / viewSize) + 1))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::Viewport() const { return _viewport ? _viewport : gameObject().GetComponent<RectTransform>(); }

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    Bounds b{};
    const RectTransform* view = Viewport();
    if (!view || !_content) return b;
    const UiRect viewRect = view->RectInParent();
    // The content is resolved against the viewport's rect directly, which is why it has to be the
    // viewport's child. Its scale is then applied around the pivot.
    UiRect content = _content->ResolveIn(viewRect);
    const Vec2 scale{_content->transform().LocalScale().x, _content->transform().LocalScale().y};
    const Vec2 pivotPos = content.Min() + content.Size() * _content->Pivot();
    Vec2 size = content.Size() * scale;
    Vec2 mn = pivotPos - size * _content->Pivot();
    // Content smaller than the view behaves as if it were as large, grown around its pivot.
    for (int a = 0; a < 2; ++a) {
        // A content of 200 in a view of 300 with pivot 1 gets all 100 extra units on its lower
        // side, so it rests at the top.
        const float excess = viewRect.Size()[a] - size[a];
        if (excess > 0) {
            mn[a] -= excess * _content->Pivot()[a];
            size[a] = viewRect.Size()[a];
        }
    }
    b.viewMin = viewRect.Min();
    b.viewMax = viewRect.Max();
    b.contentMin = mn;
    b.contentMax = mn + size;
    return b;
}

Vec2 ScrollRect::CalculateOffset(const Bounds& b, Vec2 delta) const {
    Vec2 offset{0, 0};
    if (_movementType == ScrollMovementType::Unrestricted) return offset;
    const bool axes[2] = {_horizontal, _vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float mn = b.contentMin[a] + delta[a], mx = b.contentMax[a] + delta[a];
        // A view from 0 to 100 and a content that would span 5 to 205 give minOffset -5, which
        // pulls the content back to the edge. Since ComputeBounds makes the content at least as
        // large as the view, a gap can open on only one side of an axis.
        const float minOffset = b.viewMin[a] - mn, maxOffset = b.viewMax[a] - mx;
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

Vec2 ScrollRect::PointerInViewport(Vec2 px) const {
    const RectTransform* view = Viewport();
    Canvas* canvas = view ? view->RootCanvas() : nullptr;
    if (!canvas) return px;
    // In the viewport's own space, pointer movement has the units of the anchored position,
    // whatever the scales above it.
    return UiApply(glm::inverse(view->LocalToCanvas()), canvas->ScreenToCanvas(px));
}

void ScrollRect::SetContentPosition(Vec2 p) {
    Vec2 cur = _content->AnchoredPosition();
    if (_horizontal) cur.x = p.x;
    if (_vertical) cur.y = p.y;
    _content->SetAnchoredPosition(cur);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !_content) return;
    _pointerStart = PointerInViewport(e.position);
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
    BeginDragEvent.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !_content || !IsActiveAndEnabled()) return;
    const Vec2 pointerDelta = PointerInViewport(e.position) - _pointerStart;
    Vec2 position = _contentStart + pointerDelta;
    // The position is worked out afresh from the start of the drag, so corrections do not pile up.
    // The offset first brings the content to the edge; an elastic view then lets it out again by
    // the damped amount.
    const Vec2 offset = CalculateOffset(ComputeBounds(), position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == ScrollMovementType::Elastic) {
        const Bounds b = ComputeBounds();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], b.viewMax[a] - b.viewMin[a]);
    }
    SetContentPosition(position);
    DragEvent.Invoke(e);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!_dragging) return;
    _dragging = false;
    EndDragEvent.Invoke(e);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !_content) return;
    // Wheel up (away from the user) moves the content down to show what is above;
    // a horizontal-only view scrolls with the vertical wheel too.
    Vec2 wheel = e.scrollDelta;
    if (_horizontal && !_vertical && wheel.x == 0) wheel.x = wheel.y;
    Vec2 position = _content->AnchoredPosition() - wheel * _scrollSensitivity;
    // Only a clamped view corrects here; an elastic one may overshoot and is brought back by
    // UiLayout.
    if (_movementType == ScrollMovementType::Clamped)
        position += CalculateOffset(ComputeBounds(), position - _content->AnchoredPosition());
    SetContentPosition(position);
    _scrolling = true;
    ScrollEvent.Invoke(e);
}

void ScrollRect::UiLayout() {
    if (!_content) return;
    const float dt = GetTime().unscaledDeltaTime;
    const Vec2 offset = CalculateOffset(ComputeBounds(), {0, 0});
    if (!_dragging && (offset != Vec2(0, 0) || _velocity != Vec2(0, 0)) && dt > 0) {
        Vec2 position = _content->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (_movementType == ScrollMovementType::Elastic && offset[a] != 0) {
                float speed = _velocity[a];
                // A wheel step since the last pass makes the spring three times slower, so it
                // fights the wheel less.
                const float smooth = _scrolling ? _elasticity * 3.0f : _elasticity;
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, std::max(smooth, 1e-4f), dt);
                if (std::abs(speed) < 1) speed = 0;
                _velocity[a] = speed;
            } else if (_inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // half a second leaves about 37 percent.
                _velocity[a] *= std::pow(_decelerationRate, dt);
                if (std::abs(_velocity[a]) < 1) _velocity[a] = 0;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        if (_movementType == ScrollMovementType::Clamped)
            position += CalculateOffset(ComputeBounds(), position - _content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && _inertia && dt > 0) {
        const Vec2 newVelocity = (_content->AnchoredPosition() - _prevPosition) / dt;
        // Blending evens out jerky pointer movement: at dt 0.02 a fifth of the new velocity is
        // taken in, and from 0.1 upwards all of it.
        _velocity = glm::mix(_velocity, newVelocity, std::min(dt * 10.0f, 1.0f));
    }
    // Stored in passes without a drag too, so the first pass of a drag has a recent position to
    // measure from.
    _prevPosition = _content->AnchoredPosition();
    _scrolling = false;
    const Vec2 n = NormalizedPosition();
    // Compares results, not causes, so a resized content or view raises the event as well.
    if (n != _lastNormalized) {
        _lastNormalized = n;
        onValueChanged.Invoke(n);
    }
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Bounds b = ComputeBounds();
    Vec2 out{0, 0};
    for (int a = 0; a < 2; ++a) {
        const float range = (b.contentMax[a] - b.contentMin[a]) - (b.viewMax[a] - b.viewMin[a]);
        // With a view of 100, a content of 300 and its lower edge 50 below the view's, this is 50
        // / 200 = 0.25. Content that fits has no range and reports 0 or 1.
        out[a] = range <= 0 ? (b.viewMin[a] > b.contentMin[a] ? 1.0f : 0.0f) : (b.viewMin[a] - b.contentMin[a]) / range;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    if (!_content) return;
    const Bounds b = ComputeBounds();
    Vec2 position = _content->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        const float range = (b.contentMax[a] - b.contentMin[a]) - (b.viewMax[a] - b.viewMin[a]);
        // For p = 1 and a range of 200, the content's lower edge goes 200 below the view's. Values
        // outside 0..1 are not clamped here.
        const float wantedMin = b.viewMin[a] - p[a] * std::max(range, 0.0f);
        position[a] += wantedMin - b.contentMin[a];
    }
    SetContentPosition(position);
    _velocity = {0, 0};
}

}  // namespace engine
