/*
 * Turns anchors, pivot, size delta and anchored position into rectangles and matrices. Queries go
 * through Resolve, which climbs to the root canvas and works back down on each call, so a changed
 * ancestor shows at once and nothing needs invalidating. Rects nest in one unscaled space; scale
 * and rotation live only in the matrices, which are multiplied from parent to child.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

// With the pivot on the anchor, a widget anchored at (1, 1) with position zero sits inside its
// parent's upper-right corner.
RectTransform::RectTransform(Vec2 anchor, Vec2 size, Vec2 position)
    : _anchorMin(anchor), _anchorMax(anchor), _pivot(anchor), _sizeDelta(size), _anchoredPosition(position) {}

// Moves the lower-left corner and keeps the upper-right one: the size shrinks by the offset, and
// the pivot shifts by the share that cancels this at OffsetMax.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += offset * (Vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0;
    if (const RectTransform* parent = ParentRect()) parentSize = parent->Rect().Size()[axis];
    // In a parent 400 wide, anchors 0.25 to 0.75 already span 200, so size 300 needs a delta of
    // 100. The anchored position stays, so the rect grows around its pivot.
    _sizeDelta[axis] = size - parentSize * (_anchorMax[axis] - _anchorMin[axis]);
}

UiRect RectTransform::ResolveIn(const UiRect& parentRect) const {
    const Vec2 pmin = parentRect.Min(), psize = parentRect.Size();
    const Vec2 aMin = pmin + _anchorMin * psize;
    const Vec2 aMax = pmin + _anchorMax * psize;
    // Anchors 0 and 1 in a parent from 0 to 200 with delta -20, a centred pivot and position 0
    // give size 180 starting at 10.
    const Vec2 size = (aMax - aMin) + _sizeDelta;
    const Vec2 pivotPos = aMin + (aMax - aMin) * _pivot + _anchoredPosition;
    const Vec2 mn = pivotPos - size * _pivot;
    return {mn.x, mn.y, size.x, size.y};
}

UiMatrix RectTransform::MatrixInParent(const UiRect& r) const {
    const Transform& t = transform();
    const Vec3 s = t.LocalScale();
    const float rotZ = t.LocalEulerAngles().z;
    if (s.x == 1.0f && s.y == 1.0f && rotZ == 0.0f) return UiMatrix(1.0f);
    return UiPivotTransform(r.Min() + r.Size() * _pivot, {s.x, s.y}, rotZ);
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = transform().Parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->Parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    // Each canvas found higher up replaces the one before, so the outermost wins.
    return found;
}

void RectTransform::Resolve(UiRect& rectInParent, UiMatrix& toCanvas) const {
    // A root canvas ends the recursion and supplies its own rect; the anchors stored on its
    // RectTransform play no part.
    if (const Canvas* c = gameObject().GetComponent<Canvas>(); c && c->IsRoot()) {
        rectInParent = c->RootRect();
        toCanvas = UiMatrix(1.0f);
        return;
    }
    const RectTransform* parent = ParentRect();
    if (!parent) {
        // Outside any canvas: resolve against an empty parent at the origin.
        rectInParent = ResolveIn({});
        toCanvas = MatrixInParent(rectInParent);
        return;
    }
    UiRect parentRect;
    UiMatrix parentToCanvas;
    parent->Resolve(parentRect, parentToCanvas);
    rectInParent = ResolveIn(parentRect);
    toCanvas = parentToCanvas * MatrixInParent(rectInParent);
}

UiRect RectTransform::RectInParent() const {
    UiRect r;
    UiMatrix m;
    Resolve(r, m);
    return r;
}

UiRect RectTransform::Rect() const {
    const UiRect r = RectInParent();
    return {-_pivot.x * r.width, -_pivot.y * r.height, r.width, r.height};
}

UiMatrix RectTransform::LocalToCanvas() const {
    UiRect r;
    UiMatrix m;
    Resolve(r, m);
    return m;
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    UiRect r;
    UiMatrix m;
    Resolve(r, m);
    return {UiApply(m, {r.x, r.y}), UiApply(m, {r.x, r.y + r.height}), UiApply(m, {r.x + r.width, r.y + r.height}),
            UiApply(m, {r.x + r.width, r.y})};
}

Vec2 RectTransform::CanvasPosition() const {
    UiRect r;
    UiMatrix m;
    Resolve(r, m);
    return UiApply(m, r.Min() + r.Size() * _pivot);
}

void RectTransform::SetCanvasPosition(Vec2 p) {
    // The pivot moves with the anchored position through the parent's matrix.
    UiMatrix parentToCanvas(1.0f);
    if (const RectTransform* parent = ParentRect()) parentToCanvas = parent->LocalToCanvas();
    const Vec2 current = CanvasPosition();
    const UiMatrix inv = glm::inverse(parentToCanvas);
    // Subtracting two mapped points cancels the parent's translation and leaves its scale and
    // rotation: under a parent scaled by 2, a move of 10 canvas units changes the anchored
    // position by 5.
    const Vec2 delta = UiApply(inv, p) - UiApply(inv, current);
    _anchoredPosition += delta;
}

Vec2 RectTransform::ScreenPosition() const {
    const Canvas* c = RootCanvas();
    return c ? c->CanvasToScreen(CanvasPosition()) : CanvasPosition();
}

void RectTransform::SetScreenPosition(Vec2 px) {
    const Canvas* c = RootCanvas();
    SetCanvasPosition(c ? c->ScreenToCanvas(px) : px);
}

bool RectTransform::ContainsCanvasPoint(Vec2 p) const {
    UiRect r;
    UiMatrix m;
    Resolve(r, m);
    // The point is taken back into unscaled space, so a plain rectangle test also serves rotated
    // widgets.
    return r.Contains(UiApply(glm::inverse(m), p));
}

}  // namespace engine
