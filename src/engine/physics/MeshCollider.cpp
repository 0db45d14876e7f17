/*
 * Keeps a checked copy of a triangle mesh in local space and gives it out in three forms: a Bullet
 * shape, world-space triangles for the navigation bake, and wireframe lines. The last two apply
 * the object's matrix on each call, while the Bullet shape is made anew after SetMesh reports a
 * change.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Transform.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <stdexcept>

namespace engine {

namespace {
// Bullet's mesh shape only points at its triangles; this one owns them.
struct MeshHolder {
    std::unique_ptr<btTriangleMesh> mesh;
};
// MeshHolder must stay the first base: it is built before the Bullet shape that takes
// `mesh.get()`, and destroyed after it.
struct OwnedMeshShape : MeshHolder, btBvhTriangleMeshShape {
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> m)
        : MeshHolder{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};
}  // namespace

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<int> indices) {
    SetMesh(std::move(vertices), std::move(indices));
}
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    // All checks run before the members change, so a throw leaves the old mesh in use.
    if (indices.size() % 3 != 0) throw std::out_of_range("Mesh collider indices must come in threes");
    for (int i : indices)
        if (i < 0 || std::size_t(i) >= vertices.size()) throw std::out_of_range("Mesh collider index out of range");
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    ShapeChanged();
}

btCollisionShape* MeshCollider::CreateShape(const Vec3& scale) const {
    if (_indices.empty()) return new btEmptyShape();
    auto mesh = std::make_unique<btTriangleMesh>();
    // Vertices are taken relative to Center(), the origin ShapeMatrix gives the shape, so moving
    // the centre does not move the mesh.
    for (std::size_t i = 0; i < _indices.size(); i += 3)
        mesh->addTriangle(ToBt((_vertices[_indices[i]] - Center()) * scale),
                          ToBt((_vertices[_indices[i + 1]] - Center()) * scale),
                          ToBt((_vertices[_indices[i + 2]] - Center()) * scale));
    return new OwnedMeshShape(std::move(mesh));
}

void MeshCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    // Shifts the indices past vertices already in the buffer: with 8 there, index 2 becomes 10.
    int base = int(vertices.size());
    const Mat4& m = transform().LocalToWorldMatrix();
    for (const Vec3& v : _vertices) vertices.push_back(Vec3(m * Vec4(v, 1)));
    for (int i : _indices) indices.push_back(base + i);
}

void MeshCollider::DrawWireframe(DebugLines& out, const Color& color) const {
    const Mat4& m = transform().LocalToWorldMatrix();
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        Vec3 a = Vec3(m * Vec4(_vertices[_indices[i]], 1)), b = Vec3(m * Vec4(_vertices[_indices[i + 1]], 1)),
             c = Vec3(m * Vec4(_vertices[_indices[i + 2]], 1));
        out.Add(a, b, color);
        out.Add(b, c, color);
        out.Add(c, a, color);
    }
}

}  // namespace engine
