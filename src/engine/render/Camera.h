#pragma once
// Camera: a perspective view from its object's transform (+Z forward); the render scene draws the
// main camera's view and culls against every enabled camera.
#include "engine/render/Frustum.h"
#include "engine/render/IUiProjector.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderScene;

// A ray from a screen point into the world.
struct CameraRay {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Camera : public Component, public IUiProjector {
public:
    Camera() = default;
    ~Camera() override;

    // Vertical field of view in degrees.
    float FieldOfView() const { return _fov; }
    void SetFieldOfView(float degrees) { _fov = Clamp(degrees, 1.0f, 179.0f); }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip);
    // Cleared to this colour before drawing (the fog colour blends towards it at distance).
    const Color& Background() const { return _background; }
    void SetBackground(const Color& c) { _background = c; }

    // Size of the picture in pixels (the window's drawable size; 540 × 960 headless).
    Vec2 PixelSize() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum GetFrustum() const { return Frustum::FromMatrix(ViewProjectionMatrix()); }

    // Pixels (origin bottom-left) and distance along the view axis in z; z < 0 behind the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    bool WorldToScreen(const Vec3& world, Vec2& screenPx) const override;
    CameraRay ScreenPointToRay(const Vec2& screenPx) const;

    // The camera tagged "MainCamera", else the first enabled camera; null when there is none.
    static Camera* Main(World& world);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    float _fov = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _background{0.62f, 0.78f, 0.92f, 1.0f};
    RenderScene* _scene = nullptr;
};

}  // namespace engine
