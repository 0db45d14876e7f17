/*
 * Supplies a sphere in three forms: a Bullet shape, box triangles for navigation and a wireframe.
 * All three scale the radius by the largest axis, so a non-uniform scale still gives a true
 * sphere.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Absolute values keep mirrored scales positive: (1, -3, 2) gives 3, so radius 0.5 becomes 1.5.
float MaxAxis(const Vec3& s) { return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}); }
}  // namespace

void SphereCollider::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

btCollisionShape* SphereCollider::CreateShape(const Vec3& scale) const {
    // The floor keeps a zero scale or radius from producing an empty shape.
    return new btSphereShape(std::max(_radius * MaxAxis(scale), 1e-3f));
}

void SphereCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    // The bounding box is close enough for navigation.
    Vec3 c = transform().TransformPoint(Center());
    float r = _radius * MaxAxis(transform().LossyScale());
    // Indices are offset by the vertices already in the list.
    int base = int(vertices.size());
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 is (+r, -r, +r).
    for (int i = 0; i < 8; ++i) vertices.push_back(c + Vec3((i & 1) ? r : -r, (i & 2) ? r : -r, (i & 4) ? r : -r));
    static const int tris[36] = {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
                                 1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    for (int i : tris) indices.push_back(base + i);
}

void SphereCollider::DrawWireframe(DebugLines& out, const Color& color) const {
    Vec3 c = transform().TransformPoint(Center());
    float r = _radius * MaxAxis(transform().LossyScale());
    DrawCircle(out, c, vec3::Right, vec3::Forward, r, color);
    DrawCircle(out, c, vec3::Right, vec3::Up, r, color);
    DrawCircle(out, c, vec3::Forward, vec3::Up, r, color);
}

}  // namespace engine
