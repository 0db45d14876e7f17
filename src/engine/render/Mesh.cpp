/*
 * Stores triangle geometry and keeps its box and cache id in step with it. Set replaces the
 * buffers, takes a fresh id and recomputes the bounds.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <limits>

namespace engine {

namespace {
std::uint64_t NextMeshId() {
    // Atomic, so meshes created on different threads still get distinct ids; the first is 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Bounds Bounds::Transformed(const Mat4& m) const {
    Bounds out;
    // Starts inside out so the first corner sets both ends. A box of ±0.5 turned 45° about y grows
    // to about ±0.707 on x and z.
    out.min = Vec3(std::numeric_limits<float>::max());
    out.max = Vec3(-std::numeric_limits<float>::max());
    for (int i = 0; i < 8; ++i) {
        Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        out.Encapsulate(Vec3(m * Vec4(corner, 1.0f)));
    }
    return out;
}

void Bounds::Encapsulate(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

Mesh::Mesh() : _id(NextMeshId()) {}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) : _id(NextMeshId()) {
    Set(std::move(vertices), std::move(indices));
}

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _id = NextMeshId();  // new geometry: caches must upload again
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds{};
        return;
    }
    // Seeded from a real vertex, because a default box would drag in the origin: x from 5 to 6
    // would become 0 to 6.
    _bounds.min = _bounds.max = _vertices.front().position;
    for (const auto& v : _vertices) _bounds.Encapsulate(v.position);
}

}  // namespace engine
