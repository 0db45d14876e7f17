#pragma once
// Joystick: the floating on-screen stick: pressing anywhere on its (screen-wide) area places
// it, dragging sets a direction of length 0..1, releasing recentres it; WASD and the arrows
// drive it while it is not held. Publishes to the world's InputSystem.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;
class Transform;

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
public:
    // Builds a full-screen joystick area with its background and handle under `canvasRoot`.
    static Joystick& Create(World& world, Transform& canvasRoot);

    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const;
    bool IsHeld() const { return _pointer != kNoPointer; }

    // Distance of full deflection, canvas units.
    float HandleRange() const { return _range; }
    void SetHandleRange(float r) { _range = r > 1 ? r : 1; }
    // Deflections below this fraction read as zero.
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float d) { _deadZone = d; }
    void SetVisuals(RectTransform* background, RectTransform* handle);

    // The mapping on its own: a drag offset in canvas units to the published value.
    static Vec2 MapOffset(Vec2 offset, float range, float deadZone);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr int kNoPointer = -1000;
    void Release();
    void Publish();

    float _range = 110.0f;
    float _deadZone = 0.05f;
    int _pointer = kNoPointer;
    Vec2 _origin{0, 0};  // canvas units
    Vec2 _value{0, 0};
    RectTransform* _background = nullptr;
    RectTransform* _handle = nullptr;
};

}  // namespace engine
