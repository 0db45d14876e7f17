#pragma once
// Mesh: triangle geometry (positions, normals, texture coordinates) with its local bounds.
#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Axis-aligned box in some space.
struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    // The box around this one after `m` (all eight corners).
    Bounds Transformed(const Mat4& m) const;
    void Encapsulate(const Vec3& p);
};

class Mesh {
public:
    Mesh();
    // Triangles are wound so that cross(b - a, c - a) points out of the surface.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const Bounds& LocalBounds() const { return _bounds; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    // Unique per mesh for the process; GPU caches key on it.
    std::uint64_t Id() const { return _id; }

    void Set(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
    void RecalculateBounds();

private:
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    std::uint64_t _id;
};

}  // namespace engine
