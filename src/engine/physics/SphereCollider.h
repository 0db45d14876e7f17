#pragma once
// SphereCollider: a sphere around the collider's centre (radius scaled by the largest axis).
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
    void DrawWireframe(DebugLines& out, const Color& color) const override;

protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;

private:
    float _radius;
};

}  // namespace engine
