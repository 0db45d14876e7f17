#pragma once
// ScrollRect: a scroll view: drags and wheels move its content inside the viewport, with
// elastic or clamped edges and inertia; raises begin-drag, drag, scroll and value events.
#include "engine/base/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class RectTransform;

enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IUiLayoutController {
public:
    RectTransform* Content() const { return _content; }
    void SetContent(RectTransform* c) { _content = c; }
    // Defaults to the scroll rect's own rect; the content must be its child.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* v) { _viewport = v; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    ScrollMovementType MovementType() const { return _movementType; }
    void SetMovementType(ScrollMovementType t) { _movementType = t; }
    // Seconds the content takes to spring back from an elastic overshoot.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float e) { _elasticity = e; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool v) { _inertia = v; }
    // Fraction of the velocity left after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float r) { _decelerationRate = r; }
    // Canvas units per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float s) { _scrollSensitivity = s; }

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }
    // 0..1 per axis: (0, 0) = content's left/bottom edge at the viewport's, (1, 1) = right/top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);

    Event<Vec2> onValueChanged;  // normalised position
    Event<const PointerEventData&> BeginDragEvent;
    Event<const PointerEventData&> DragEvent;
    Event<const PointerEventData&> EndDragEvent;
    Event<const PointerEventData&> ScrollEvent;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void UiLayout() override;
    void OnDisable() override {
        _dragging = false;
        _velocity = {0, 0};
    }

private:
    struct Bounds {
        Vec2 viewMin, viewMax, contentMin, contentMax;
    };
    Bounds ComputeBounds() const;
    Vec2 CalculateOffset(const Bounds& b, Vec2 delta) const;
    Vec2 PointerInViewport(Vec2 screenPx) const;
    void SetContentPosition(Vec2 p);

    RectTransform* _content = nullptr;
    RectTransform* _viewport = nullptr;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovementType _movementType = ScrollMovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 40.0f;

    Vec2 _velocity{0, 0};
    bool _dragging = false;
    bool _scrolling = false;
    Vec2 _pointerStart{0, 0};
    Vec2 _contentStart{0, 0};
    Vec2 _prevPosition{0, 0};
    Vec2 _lastNormalized{-1, -1};
};

}  // namespace engine
