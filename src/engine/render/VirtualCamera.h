#pragma once
// VirtualCamera: one candidate view (priority, follow target and offset, look-at); the main
// camera's brain shows the live one with the highest priority and blends between them.
#include "engine/render/CameraState.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderScene;
class Transform;
class GameObject;

// How a virtual camera places itself relative to its follow target.
enum class CameraBody {
    Fixed = 0,         // stays where its transform is
    FollowOffset = 1,  // target position + world offset
    Framing = 2,       // fixed rotation (`FramingEuler`), `CameraDistance` back from target + `FramingOffset`
    ThirdPerson = 3,   // offset (right, up, forward) in the target's yaw, looking along the target
};

class VirtualCamera : public Component {
public:
    VirtualCamera() = default;
    ~VirtualCamera() override;

    int Priority() const { return _priority; }
    void SetPriority(int p) { _priority = p; }

    // Targets are forgotten when their objects are destroyed.
    Transform* Follow() const;
    void SetFollow(Transform* t);
    // Aimed at this target when set (overrides the body's rotation).
    Transform* LookAt() const;
    void SetLookAt(Transform* t);

    CameraBody Body() const { return _body; }
    void SetBody(CameraBody b) { _body = b; }
    // World offset (FollowOffset) or shoulder offset (ThirdPerson).
    const Vec3& FollowOffset() const { return _offset; }
    void SetFollowOffset(const Vec3& o) { _offset = o; }
    float CameraDistance() const { return _distance; }
    void SetCameraDistance(float d) { _distance = d; }
    const Vec3& FramingEuler() const { return _framingEuler; }
    // Framing: where the view centres relative to the target, in world space (a lead ahead of it).
    const Vec3& FramingOffset() const { return _framingOffset; }
    void SetFramingOffset(const Vec3& o) { _framingOffset = o; }
    void SetFramingEuler(const Vec3& e) { _framingEuler = e; }
    // Seconds to catch up with the target (0 = rigid).
    float Damping() const { return _damping; }
    void SetDamping(float s) { _damping = std::max(s, 0.0f); }
    float FieldOfView() const { return _fov; }
    void SetFieldOfView(float f) { _fov = f; }

    // The view of the last rig update, noise included.
    const CameraState& State() const { return _state; }
    // Recomputes the view from the targets; `dt` drives damping and noise.
    void UpdateState(float dt);
    // Jumps to the target without damping (next update).
    void SnapToTarget() { _snap = true; }
    std::uint64_t ActivationStamp() const { return _stamp; }

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraState Desired() const;

    int _priority = 10;
    Transform* Alive(Transform* t, const GameObject* owner) const;
    Transform* _follow = nullptr;
    const GameObject* _followObject = nullptr;
    Transform* _lookAt = nullptr;
    const GameObject* _lookAtObject = nullptr;
    CameraBody _body = CameraBody::FollowOffset;
    Vec3 _offset{0, 6, -15};
    float _distance = 90.0f;
    Vec3 _framingEuler{55, 0, 0};
    Vec3 _framingOffset{0, 0, 0};
    float _damping = 0.0f;
    float _fov = 60.0f;
    CameraState _state;
    Vec3 _smoothed{0, 0, 0};
    Vec3 _velocity{0, 0, 0};
    bool _snap = true;
    std::uint64_t _stamp = 0;
    RenderScene* _scene = nullptr;
};

}  // namespace engine
