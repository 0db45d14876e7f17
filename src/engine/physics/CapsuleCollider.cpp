/*
 * Builds the collision shape, a coarse mesh and the debug lines of a capsule from one radius and
 * one total height. Each of the three scales the radius by the larger of the x and z scales and
 * the height by y, so a change to that rule has to be made in all of them.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Transform.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

btCollisionShape* CapsuleCollider::CreateShape(const Vec3& scale) const {
    float r = std::max(_radius * std::max(std::abs(scale.x), std::abs(scale.z)), 1e-3f);
    // Bullet wants the distance between the cap centres, so both caps come off: radius 0.5 and
    // height 2 give 1. A height below the diameter leaves a sphere.
    float h = std::max(_height * std::abs(scale.y) - 2 * r, 0.0f);
    return new btCapsuleShape(r, h);
}

void CapsuleCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    Vec3 s = transform().LossyScale();
    float r = _radius * std::max(std::abs(s.x), std::abs(s.z));
    float hh = std::max(_height * std::abs(s.y) * 0.5f, r);
    Vec3 c = transform().TransformPoint(Center());
    int base = int(vertices.size());
    // The mesh is a box of eight corners rather than rounded caps, numbered by the bits of i to
    // suit the table below.
    for (int i = 0; i < 8; ++i) vertices.push_back(c + Vec3((i & 1) ? r : -r, (i & 2) ? hh : -hh, (i & 4) ? r : -r));
    static const int tris[36] = {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
                                 1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    for (int i : tris) indices.push_back(base + i);
}

void CapsuleCollider::DrawCapsule(DebugLines& out, const Mat4& pose, float radius, float halfSegment, const Color& color) {
    Vec3 c = Vec3(pose[3]);
    // Normalising the axes keeps a scale in the pose from stretching the given radius.
    Vec3 up = Normalized(Vec3(pose[1])), right = Normalized(Vec3(pose[0])), fwd = Normalized(Vec3(pose[2]));
    Vec3 top = c + up * halfSegment, bottom = c - up * halfSegment;
    DrawCircle(out, top, right, fwd, radius, color);
    DrawCircle(out, bottom, right, fwd, radius, color);
    DrawCircle(out, top, right, up, radius, color, 24);
    DrawCircle(out, bottom, right, up, radius, color, 24);
    DrawCircle(out, top, fwd, up, radius, color, 24);
    DrawCircle(out, bottom, fwd, up, radius, color, 24);
    for (Vec3 d : {right, -right, fwd, -fwd}) out.Add(top + d * radius, bottom + d * radius, color);
}

void CapsuleCollider::DrawWireframe(DebugLines& out, const Color& color) const {
    Vec3 s = transform().LossyScale();
    float r = _radius * std::max(std::abs(s.x), std::abs(s.z));
    // Half the cap-centre distance, to match CreateShape: radius 0.5 and height 2 give 0.5 here.
    float half = std::max(_height * std::abs(s.y) * 0.5f - r, 0.0f);
    Mat4 pose = glm::mat4_cast(transform().Rotation());
    pose[3] = Vec4(transform().TransformPoint(Center()), 1);
    DrawCapsule(out, pose, r, half, color);
}

}  // namespace engine
