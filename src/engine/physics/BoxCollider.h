#pragma once
// BoxCollider: an oriented box of a given size around the collider's centre.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size = {1, 1, 1}) : _size(size) {}
    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
    void DrawWireframe(DebugLines& out, const Color& color) const override;

protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;

private:
    Vec3 _size;
};

}  // namespace engine
