/*
 * Derives view and projection matrices from the object's transform and maps points between world
 * and screen. The matrices are built on each call, so they follow the transform and viewport
 * without a cache. Enabling registers the camera with the world's render scene; disabling or
 * destroying it unregisters.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Camera::~Camera() {
    if (_scene) _scene->Unregister(*this);
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _near = std::max(nearClip, 0.001f);
    // Uses the corrected near plane, so planes (5, 2) become 5 and 5.001.
    _far = std::max(farClip, _near + 0.001f);
}

Vec2 Camera::PixelSize() const { return _scene ? _scene->ViewportSize() : RenderScene::Of(GetWorld()).ViewportSize(); }

float Camera::Aspect() const {
    Vec2 s = PixelSize();
    // A viewport without height gives 1 instead of dividing by zero.
    return s.y > 0 ? s.x / s.y : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    // Position and rotation only: a scaled camera object does not distort the view.
    Mat4 world = glm::translate(Mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
    return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const { return glm::perspectiveLH_NO(_fov * kDeg2Rad, Aspect(), _near, _far); }

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = ProjectionMatrix() * view;
    Vec2 size = PixelSize();
    // Near the camera's own plane the division would blow up, so only the depth is meaningful
    // here.
    if (std::abs(clip.w) < 1e-6f) return {0, 0, view.z};
    Vec2 ndc = Vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, view.z};
}

bool Camera::WorldToScreen(const Vec3& world, Vec2& screenPx) const {
    Vec3 p = WorldToScreenPoint(world);
    // Written even when the result is false.
    screenPx = Vec2(p);
    return p.z > 0;
}

CameraRay Camera::ScreenPointToRay(const Vec2& px) const {
    Vec2 size = PixelSize();
    // Undoes WorldToScreenPoint's mapping: pixel 600 of 800 gives 0.5.
    Vec2 ndc(px.x / size.x * 2 - 1, px.y / size.y * 2 - 1);
    Mat4 inv = glm::inverse(ViewProjectionMatrix());
    // Depths -1 and 1 are the near and far planes in this projection's clip range.
    Vec4 nearP = inv * Vec4(ndc, -1, 1), farP = inv * Vec4(ndc, 1, 1);
    Vec3 a = Vec3(nearP) / nearP.w, b = Vec3(farP) / farP.w;
    return {a, Normalized(b - a)};
}

Camera* Camera::Main(World& world) { return RenderScene::Of(world).MainCamera(); }

void Camera::OnEnable() { RenderScene::Of(GetWorld()).Register(*this); }

void Camera::OnDisable() {
    if (_scene) _scene->Unregister(*this);
}

}  // namespace engine
