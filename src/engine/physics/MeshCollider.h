#pragma once
// MeshCollider: a static triangle mesh in the object's local space (e.g. copied from a mesh renderer).
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(std::vector<Vec3> vertices, std::vector<int> indices);
    ~MeshCollider() override;
    // Replaces the mesh; indices come in threes. Bad indices are refused with std::out_of_range.
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
    void DrawWireframe(DebugLines& out, const Color& color) const override;

protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;

private:
    std::vector<Vec3> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
