/*
 * Turns a centred box into a Bullet shape for collision, triangles for mesh building and lines for
 * debug drawing. The triangles and lines share the corner numbering of Corners, so their index
 * tables must change with it.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// The bits of i pick the side on x, y and z: corner 5 (binary 101) is +x, -y, +z.
void Corners(const Mat4& m, const Vec3& size, Vec3 out[8]) {
    Vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        Vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        out[i] = Vec3(m * Vec4(local, 1));
    }
}
}  // namespace

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    ShapeChanged();
}

btCollisionShape* BoxCollider::CreateShape(const Vec3& scale) const {
    // Bullet takes half extents. A mirrored scale counts by its size (2 scaled by -3 gives 3), and
    // a flat box keeps a minimal thickness.
    Vec3 h = glm::max(glm::abs(_size * scale) * 0.5f, Vec3(1e-3f));
    return new btBoxShape(ToBt(h));
}

void BoxCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    Vec3 c[8];
    Corners(ShapeMatrix(), _size, c);
    // Offsets the indices past vertices already in the list, so several colliders can share one
    // mesh.
    int base = int(vertices.size());
    vertices.insert(vertices.end(), c, c + 8);
    // Outward-facing with +Y up (counter-clockwise seen from outside in a right-handed frame; Recast
    // only needs consistent up-facing tops).
    static const int tris[36] = {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
                                 1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    for (int i : tris) indices.push_back(base + i);
}

void BoxCollider::DrawWireframe(DebugLines& out, const Color& color) const {
    Vec3 c[8];
    Corners(ShapeMatrix(), _size, c);
    // Index pairs whose corners differ in one bit: four edges along x, four along y, four along z.
    static const int edges[24] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7};
    for (int i = 0; i < 24; i += 2) out.Add(c[edges[i]], c[edges[i + 1]], color);
}

}  // namespace engine
