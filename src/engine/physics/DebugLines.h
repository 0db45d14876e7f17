#pragma once
// DebugLines: coloured world-space line segments (collider wireframes, navigation mesh) for a backend to draw.
#include "engine/base/Math.h"

#include <vector>

namespace engine {

class World;

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
};

struct DebugLines {
    std::vector<DebugLine> lines;
    bool showColliders = false;
    bool showNavMesh = false;

    void Add(const Vec3& from, const Vec3& to, const Color& color) { lines.push_back({from, to, color}); }
    void Clear() { lines.clear(); }
    // Refills `lines` from the world's physics and navigation (per the two switches).
    void Collect(World& world);
};

}  // namespace engine
