#pragma once
// RectTransform: a UI widget's rectangle relative to its parent (anchors, pivot, size delta,
// anchored position), resolved to canvas units on demand and by the UI layout pass.
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <array>

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    RectTransform() = default;
    // Convenience: anchors and pivot at `anchor`, the given size and position.
    RectTransform(Vec2 anchor, Vec2 size, Vec2 position = {0, 0});

    // Anchors in the parent's rect (0..1 each axis); min == max pins a point, min != max stretches.
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 v) { _anchorMin = v; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 v) { _anchorMax = v; }
    void SetAnchors(Vec2 mn, Vec2 mx) {
        _anchorMin = mn;
        _anchorMax = mx;
    }
    // Pivot in the own rect (0..1): origin of the anchored position, scale and rotation.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 v) { _pivot = v; }
    // Size beyond the anchors' span, canvas units.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 v) { _sizeDelta = v; }
    // Pivot offset from the anchors' reference point, canvas units.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }
    // Edge offsets from the anchors: lower-left corner and upper-right corner.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vec2(1.0f) - _pivot); }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Resolved rectangle relative to the pivot (x, y are the lower-left corner), canvas units.
    UiRect Rect() const;
    // Resolved rectangle in the parent's unscaled space.
    UiRect RectInParent() const;
    // Matrix from this widget's rect space to canvas units (includes scales and rotations).
    UiMatrix LocalToCanvas() const;
    // Corners in canvas units: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> CanvasCorners() const;
    // The pivot point in canvas units; setting it moves the anchored position.
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 p);
    // The pivot point in screen pixels (origin bottom-left); setting moves the anchored position.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 px);
    // Whether a canvas-unit point lies inside the (transformed) rect.
    bool ContainsCanvasPoint(Vec2 p) const;

    RectTransform* ParentRect() const;
    Canvas* RootCanvas() const;

    // The pure resolution rule: rect in the parent's space from the parent's rect.
    UiRect ResolveIn(const UiRect& parentRect) const;
    // Matrix from own rect space into the parent's space (pivot scale/rotation of the transform).
    UiMatrix MatrixInParent(const UiRect& rectInParent) const;

private:
    void Resolve(UiRect& rectInParent, UiMatrix& toCanvas) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100.0f, 100.0f};
    Vec2 _anchoredPosition{0.0f, 0.0f};
};

}  // namespace engine
