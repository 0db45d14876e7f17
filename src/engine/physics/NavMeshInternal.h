#pragma once
// NavMeshInternal: the Detour state behind NavMesh, shared by the navigation .cpp files only.
#include "engine/physics/NavMesh.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <vector>

namespace engine {

// The fixed grid of tiles the mesh is baked in: origin snapped to whole tiles, so the same tile
// over the same geometry bakes the same whatever else the world holds.
struct NavTileLayout {
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};  // x, z: the far edge of the last tile
    int tilesX = 0, tilesZ = 0;
    float tileWorld = 0;  // metres along a tile's side
    bool operator==(const NavTileLayout&) const = default;
};

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    NavTileLayout layout;
    std::vector<std::uint64_t> tileHashes;  // per tile (x + z * tilesX): the geometry it holds
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    float extents[3] = {2, 4, 2};
    ~Impl() { Reset(); }
    void Reset() {
        if (crowd) dtFreeCrowd(crowd);
        if (query) dtFreeNavMeshQuery(query);
        if (mesh) dtFreeNavMesh(mesh);
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
        tileHashes.clear();
        layout = {};
    }
};

}  // namespace engine
