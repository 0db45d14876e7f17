#pragma once
// ScreenFollower: keeps a UI element over a 3-D point (a target transform plus offset) as the
// main camera sees it, through the UI system's projector; tells when the point is behind.
#include "engine/base/Math.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class GameObject;
class Transform;

class ScreenFollower : public Component, public IUiLayoutController {
public:
    Transform* Target() const;
    void SetTarget(Transform* t);
    // World point used when no target is set (or added to the target's position).
    Vec3 WorldOffset() const { return _worldOffset; }
    void SetWorldOffset(const Vec3& o) { _worldOffset = o; }
    // Extra offset on screen, pixels.
    Vec2 ScreenOffset() const { return _screenOffset; }
    void SetScreenOffset(Vec2 o) { _screenOffset = o; }
    // False while the point is behind the camera (or no projector is set).
    bool IsInFront() const { return _inFront; }
    // The projected point of the last layout pass, pixels from the bottom-left.
    Vec2 ProjectedPoint() const { return _projected; }

    void UiLayout() override;

private:
    GameObject* _target = nullptr;  // checked for life before use
    Vec3 _worldOffset{0, 0, 0};
    Vec2 _screenOffset{0, 0};
    bool _inFront = false;
    Vec2 _projected{0, 0};
};

}  // namespace engine
