#pragma once
// Canvas: the root of a UI tree; scales a reference resolution to the screen (match width or
// height), or places the tree on a plane in the 3-D world, and orders canvases for drawing.
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <cstdint>

namespace engine {

class UiSystem;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public Component {
public:
    Canvas() = default;
    explicit Canvas(CanvasRenderMode mode) : _mode(mode) {}

    CanvasRenderMode RenderMode() const { return _mode; }
    void SetRenderMode(CanvasRenderMode m) { _mode = m; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 r) { _referenceResolution = r; }
    // 0 = match the width, 1 = match the height, between: logarithmic blend.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m; }
    // Expand (the default): the reference resolution always fits inside the screen, so on a
    // screen of another shape the canvas only grows along one axis: anchored widgets keep to
    // their edges and nothing authored for the reference is cut off. Off: match width or height.
    bool Expand() const { return _expand; }
    void SetExpand(bool e) { _expand = e; }
    // Higher orders draw on top and are hit first.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    // World-space canvases: world units per canvas unit.
    float WorldUnitsPerCanvasUnit() const { return _worldScale; }
    void SetWorldUnitsPerCanvasUnit(float s) { _worldScale = s; }

    // A canvas nested under another canvas is not a root; its tree belongs to the outer one.
    bool IsRoot() const;
    // Screen pixels per canvas unit (screen-space canvases).
    float ScaleFactor() const;
    // The canvas's own rectangle in canvas units.
    UiRect RootRect() const;
    Vec2 ScreenSize() const;

    // Canvas units <-> screen pixels (origin bottom-left).
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPx) const;
    // False for a world-space canvas behind the camera (nothing to draw or hit).
    bool IsVisible() const;

    void OnEnable() override;
    void OnDisable() override;

    // Scale rule on its own, for layout maths and tests.
    static float ComputeScaleFactor(Vec2 screen, Vec2 reference, float match);

private:
    CanvasRenderMode _mode = CanvasRenderMode::ScreenSpaceOverlay;
    Vec2 _referenceResolution{720.0f, 1280.0f};
    float _match = 0.5f;
    bool _expand = true;
    int _sortOrder = 0;
    float _worldScale = 0.01f;
    mutable std::uint64_t _rootCheckedAt = 0;  // the world's structure version IsRoot was found at
    mutable bool _isRoot = true;
};

}  // namespace engine
