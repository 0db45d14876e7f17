#pragma once
// CapsuleCollider: an upright (local Y) capsule; height includes both caps.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius = 0.5f, float height = 2.0f) : _radius(radius), _height(height) {}
    float Radius() const { return _radius; }
    float Height() const { return _height; }
    void SetRadius(float radius);
    void SetHeight(float height);

    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
    void DrawWireframe(DebugLines& out, const Color& color) const override;

    // Shared by the character body: world radius and half distance between the cap centres.
    static void DrawCapsule(DebugLines& out, const Mat4& pose, float radius, float halfSegment, const Color& color);

protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;

private:
    float _radius;
    float _height;
};

}  // namespace engine
