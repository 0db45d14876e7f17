/*
 * Turns the triangles of the world's static colliders into a tiled Detour navigation mesh and
 * answers position and path queries on it. MakePlan snapshots the geometry, fixes the tile grid
 * and hashes each tile's input; PlaceTile compares those hashes with the live mesh and takes tile
 * data from `_recent` or has BuildTile run Recast. Bake handles all tiles in one call, while
 * Rebuild queues changed ones for StepRebuild, run by the Update hook. A completed bake of either
 * kind ends in FinishRebuild, which saves newly baked work and replans the agents' paths.
 */
#include "engine/physics/NavMesh.h"

#include "engine/base/DataFile.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DebugLines.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/NavMeshInternal.h"
#include "engine/physics/NavMeshObstacle.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>

namespace engine {

namespace {
constexpr std::uint32_t kCacheMagic = 0x4A484E4D;  // "JHNM"
constexpr std::uint32_t kCacheVersion = 3;
constexpr std::size_t kRecentTiles = 512;
constexpr std::uint64_t kFnvBasis = 1469598103934665603ull;
constexpr unsigned short kWalkFlag = 1;

// Folds the bytes in one at a time, so order matters and chained calls equal one call over the
// joined data. Start with kFnvBasis, then pass the previous result.
std::uint64_t Fnv(std::uint64_t h, const void* data, std::size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

struct Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> walkable;  // per triangle: may be walked on (by slope)
};

// Takes only colliders expected to stay put; an active, non-kinematic rigid body rules its
// collider out, while a kinematic one counts at its present pose. Without a physics system the
// result is empty, which MakePlan turns into null.
Geometry Gather(World& world) {
    Geometry g;
    PhysicsWorld* physics = world.GetSystem<PhysicsWorld>();
    if (!physics) return g;
    for (Collider* c : physics->Colliders()) {
        if (c->IsTrigger() || c->GetNavArea() == NavArea::Ignore || dynamic_cast<CharacterBody*>(c)) continue;
        if (auto* rb = c->gameObject().GetComponent<Rigidbody>(); rb && rb->IsActiveAndEnabled() && !rb->IsKinematic()) continue;
        std::vector<Vec3> v;
        std::vector<int> idx;
        c->AppendTriangles(v, idx);
        const bool mesh = dynamic_cast<MeshCollider*>(c) != nullptr;
        // AppendTriangles numbers each collider's vertices from 0, so they are shifted by those
        // already gathered. This must be read before the insert below.
        int base = int(g.verts.size() / 3);
        for (const Vec3& p : v) g.verts.insert(g.verts.end(), {p.x, p.y, p.z});
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            int a = idx[i], b = idx[i + 1], d = idx[i + 2];
            if (mesh) {
                // Authored meshes may wind either way: face every triangle up.
                Vec3 n = glm::cross(v[b] - v[a], v[d] - v[a]);
                // The slope test needs an upward normal. Edges (1,0,0) and (0,0,1) give n.y = -1;
                // swapping two corners turns it to +1.
                if (n.y < 0) std::swap(b, d);
            }
            g.tris.insert(g.tris.end(), {base + a, base + b, base + d});
            // NotWalkable triangles stay in the geometry with a 0, so they still block; leaving
            // them out would open the space they fill.
            g.walkable.push_back(c->GetNavArea() == NavArea::Auto ? 1 : 0);
        }
    }
    return g;
}

// Converts world units to Recast's cell counts. Height and radius round up and climb rounds down,
// erring towards less walkable space: with 0.2 cells, a radius of 0.5 becomes 3 cells and a climb
// of 0.5 becomes 2. Region sizes are edge lengths in cells, hence squared into areas.
rcConfig ConfigOf(const NavMeshSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    cfg.minRegionArea = int(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = int(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.tileSize = std::max(8, s.tileSize);
    // Every tile sees this much of its neighbours, so its edges match theirs.
    cfg.borderSize = cfg.walkableRadius + 3;
    // The border lies on both sides: a tile of 64 cells with a radius of 3 has a border of 6 and a
    // grid of 76 cells.
    cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
    return cfg;
}
}  // namespace

// A bake of one geometry: the snapshot, its tiles and their hashes, and (for Rebuild) the tiles
// still to swap in.
struct NavMesh::Plan {
    Geometry geometry;
    std::vector<unsigned char> areas;  // per triangle: walkable by slope and by its collider
    NavTileLayout layout;
    std::vector<std::vector<int>> tileTris;  // the triangles each tile (with its border) overlaps
    std::vector<std::uint64_t> tileHashes;
    std::uint64_t hash = 0;  // of the whole bake
    // Tile indices for StepRebuild, with `next` the first one not yet handled. Bake works without
    // the queue and leaves it empty.
    std::vector<std::size_t> queue;
    std::size_t next = 0;
    bool built = false;  // a tile was baked, not all taken from a cache
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

namespace {
// Runs Recast over one tile of the plan; returns Detour tile data (dtAlloc'd), or null for a tile
// with nothing to walk on.
unsigned char* BuildTile(const NavMesh::Plan& plan, std::size_t index, const NavMeshSettings& s, int& size);
}  // namespace

// Works out the grid, triangle lists and hashes without touching the live mesh, so callers can
// compare before they change anything. Colliders that move later do not affect a plan already
// made. Returns null when there are no triangles.
std::unique_ptr<NavMesh::Plan> NavMesh::MakePlan(bool keepLayout) {
    auto plan = std::make_unique<Plan>();
    Geometry& g = plan->geometry;
    g = Gather(_world);
    if (g.tris.empty()) return nullptr;
    const int nv = int(g.verts.size() / 3), nt = int(g.tris.size() / 3);
    const rcConfig cfg = ConfigOf(_settings);
    rcContext ctx(false);
    plan->areas.assign(std::size_t(nt), 0);
    // Marks only the triangles that are flat enough; the others keep the 0 assigned above, which
    // is RC_NULL_AREA. The loop below then clears those of NotWalkable colliders, so it has to
    // come second.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.verts.data(), nv, g.tris.data(), nt, plan->areas.data());
    for (int i = 0; i < nt; ++i)
        if (!g.walkable[std::size_t(i)]) plan->areas[std::size_t(i)] = RC_NULL_AREA;

    // The grid snapped to whole tiles (and heights to whole steps of 16 cells).
    float bmin[3], bmax[3];
    rcCalcBounds(g.verts.data(), nv, bmin, bmax);
    NavTileLayout& L = plan->layout;
    L.tileWorld = float(cfg.tileSize) * cfg.cs;
    const float step = cfg.ch * 16;
    // Snapping keeps the tile borders still when the bounds shift a little. With tiles 10 wide, x
    // from -3 to 12 gives a minimum of -10, ceil(22 / 10) = 3 tiles and a maximum of 20.
    L.bmin[0] = std::floor(bmin[0] / L.tileWorld) * L.tileWorld;
    L.bmin[2] = std::floor(bmin[2] / L.tileWorld) * L.tileWorld;
    L.bmin[1] = std::floor(bmin[1] / step) * step;
    L.tilesX = std::max(1, int(std::ceil((bmax[0] - L.bmin[0]) / L.tileWorld)));
    L.tilesZ = std::max(1, int(std::ceil((bmax[2] - L.bmin[2]) / L.tileWorld)));
    L.bmax[0] = L.bmin[0] + float(L.tilesX) * L.tileWorld;
    L.bmax[2] = L.bmin[2] + float(L.tilesZ) * L.tileWorld;
    // Flat ground exactly on a step would have no height range: at y = 0 both roundings give 0, so
    // the top is raised by one step.
    L.bmax[1] = std::max(std::ceil(bmax[1] / step) * step, L.bmin[1] + step);
    // A geometry that still fits the tiles in use keeps them: only the tiles it changed rebake.
    if (keepLayout && _impl->mesh && !(L == _impl->layout)) {
        // The layout is part of each tile hash, so even an unchanged tile would count as changed
        // under a new grid. Geometry that sticks out on any side gets the new layout, and the
        // callers then bake from scratch.
        const NavTileLayout& old = _impl->layout;
        if (bmin[0] >= old.bmin[0] && bmin[1] >= old.bmin[1] && bmin[2] >= old.bmin[2] && bmax[0] <= old.bmax[0] &&
            bmax[1] <= old.bmax[1] && bmax[2] <= old.bmax[2])
            L = old;
    }

    const std::size_t tiles = std::size_t(L.tilesX) * std::size_t(L.tilesZ);
    plan->tileTris.resize(tiles);
    const float pad = float(cfg.borderSize) * cfg.cs;
    for (int t = 0; t < nt; ++t) {
        float lo[3], hi[3];
        const float* v = &g.verts[std::size_t(g.tris[std::size_t(t) * 3]) * 3];
        rcVcopy(lo, v);
        rcVcopy(hi, v);
        for (int k = 1; k < 3; ++k) {
            v = &g.verts[std::size_t(g.tris[std::size_t(t) * 3 + std::size_t(k)]) * 3];
            rcVmin(lo, v);
            rcVmax(hi, v);
        }
        // A triangle is listed in each tile whose padded square its bounds touch. With tiles 10
        // wide, a pad of 1 and the grid starting at 0, x from 9.5 to 9.8 gives tiles floor(0.85) =
        // 0 to floor(1.08) = 1. The clamp keeps the pad from leading off the grid.
        const int x0 = std::clamp(int(std::floor((lo[0] - pad - L.bmin[0]) / L.tileWorld)), 0, L.tilesX - 1);
        const int x1 = std::clamp(int(std::floor((hi[0] + pad - L.bmin[0]) / L.tileWorld)), 0, L.tilesX - 1);
        const int z0 = std::clamp(int(std::floor((lo[2] - pad - L.bmin[2]) / L.tileWorld)), 0, L.tilesZ - 1);
        const int z1 = std::clamp(int(std::floor((hi[2] + pad - L.bmin[2]) / L.tileWorld)), 0, L.tilesZ - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) plan->tileTris[std::size_t(x + z * L.tilesX)].push_back(t);
    }
    // A tile's hash: the settings, its place and height range, and its triangles as they are.
    plan->tileHashes.resize(tiles);
    std::uint64_t whole = Fnv(kFnvBasis, &kCacheVersion, sizeof kCacheVersion);
    whole = Fnv(whole, &_settings, sizeof _settings);
    whole = Fnv(whole, &L, sizeof L);
    for (std::size_t i = 0; i < tiles; ++i) {
        std::uint64_t h = Fnv(kFnvBasis, &kCacheVersion, sizeof kCacheVersion);
        h = Fnv(h, &_settings, sizeof _settings);
        h = Fnv(h, &L, sizeof L);
        // Baked data holds its grid place and world position, so two tiles with equal contents
        // must not share a hash.
        h = Fnv(h, &i, sizeof i);
        for (int t : plan->tileTris[i]) {
            // Hashes the three floats of each corner rather than its index, so colliders elsewhere
            // that merely shift the numbering leave this tile unchanged.
            for (int k = 0; k < 3; ++k) h = Fnv(h, &g.verts[std::size_t(g.tris[std::size_t(t) * 3 + std::size_t(k)]) * 3], 12);
            h = Fnv(h, &plan->areas[std::size_t(t)], 1);
        }
        plan->tileHashes[i] = h;
        // The whole hash names the cache file, so a change in a single tile leads to a different
        // file.
        whole = Fnv(whole, &h, sizeof h);
    }
    plan->hash = whole;
    return plan;
}

// Makes a mesh with room for the plan's grid but no tiles in it yet; PlaceTile fills it.
bool NavMesh::InitMesh(const Plan& plan) {
    const NavTileLayout& L = plan.layout;
    dtNavMeshParams params{};
    rcVcopy(params.orig, L.bmin);
    params.tileWidth = L.tileWorld;
    params.tileHeight = L.tileWorld;
    params.maxTiles = L.tilesX * L.tilesZ;
    // Tile and polygon numbers share 22 bits of a reference, which in a 32-bit one leaves 10 for
    // the salt. Nine tiles round up to 16, take 4 bits and leave 18, or 262144 polygons per tile.
    const int tileBits = std::min(int(dtIlog2(dtNextPow2(unsigned(params.maxTiles)))), 14);
    params.maxPolys = 1 << (22 - tileBits);
    _impl->mesh = dtAllocNavMesh();
    if (dtStatusFailed(_impl->mesh->init(&params))) {
        _impl->Reset();
        Log::Warning("[NavMesh] A mesh of {} tiles could not be made", params.maxTiles);
        return false;
    }
    _impl->layout = L;
    // Zero stands for a tile not placed yet, so PlaceTile sees each one as out of date.
    _impl->tileHashes.assign(std::size_t(params.maxTiles), 0);
    return true;
}

// Brings one tile of the live mesh in line with the plan. Returns true only if it ran a bake;
// false covers a tile already current, one found in `_recent`, and one not found while `mayBuild`
// is false. To learn whether the tile is in place, compare its hash, as Rebuild does.
bool NavMesh::PlaceTile(Plan& plan, std::size_t index, bool mayBuild) {
    const std::uint64_t h = plan.tileHashes[index];
    if (_impl->tileHashes[index] == h) return false;
    const unsigned char* bytes = nullptr;
    std::size_t n = 0;
    bool found = false;
    for (const auto& [hash, kept] : _recent)
        if (hash == h) {
            bytes = kept.data();
            n = kept.size();
            found = true;
            break;
        }
    if (!found && !mayBuild) return false;
    unsigned char* data = nullptr;
    int size = 0;
    bool built = false;
    if (found) {
        // A kept entry of no bytes is a real result: the tile has nothing to walk on and must not
        // be baked again.
        if (n > 0) {
            // The mesh frees tile data itself through DT_TILE_FREE_DATA, so it needs its own
            // dtAlloc'd copy, not the vector's memory.
            data = static_cast<unsigned char*>(dtAlloc(int(n), DT_ALLOC_PERM));
            std::memcpy(data, bytes, n);
            size = int(n);
        }
    } else {
        data = BuildTile(plan, index, _settings, size);
        built = true;
        // The oldest entry goes first. The new one is copied before addTile hands the buffer to
        // the mesh.
        if (_recent.size() >= kRecentTiles) _recent.erase(_recent.begin());
        _recent.emplace_back(h, data ? std::vector<unsigned char>(data, data + size) : std::vector<unsigned char>{});
    }
    const int x = int(index) % plan.layout.tilesX, z = int(index) / plan.layout.tilesX;
    // Detour refuses a tile where another already sits, so the old one leaves first. When `data`
    // is null the place simply stays empty.
    if (dtTileRef old = _impl->mesh->getTileRefAt(x, z, 0)) _impl->mesh->removeTile(old, nullptr, nullptr);
    if (data && dtStatusFailed(_impl->mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        Log::Warning("[NavMesh] Tile {},{} could not be added", x, z);
    }
    // Recorded for empty tiles too, otherwise each later plan would count them as changed.
    _impl->tileHashes[index] = h;
    return built;
}

// The directory set on this object wins over the world's NavMeshCachePlace. An empty path means
// there is nowhere to cache, and callers then skip the file.
std::filesystem::path NavMesh::CacheFile(std::uint64_t hash) const {
    std::filesystem::path dir = _cacheDir;
    if (dir.empty())
        if (auto* place = _world.GetSystem<NavMeshCachePlace>()) dir = place->directory;
    if (dir.empty()) return {};
    return dir / fmt::format("navmesh-{:016x}.bin", hash);
}

std::filesystem::path NavMesh::ShippedFile(std::uint64_t hash) const {
    auto* place = _world.GetSystem<NavMeshCachePlace>();
    if (!place || place->shipped.empty()) return {};
    return place->shipped / fmt::format("navmesh-{:016x}.bin", hash);
}

// The file: magic, version, whole hash, layout, tile count, checksum of the rest; then per tile its
// hash, its size (0: nothing to walk on) and its Detour data.
bool NavMesh::LoadCached(Plan& plan) {
    // The writable cache is tried first and the shipped file second, both under the same
    // hash-based name.
    std::filesystem::path file = CacheFile(plan.hash);
    if (file.empty() || KindOf(file) == FileKind::Missing) file = ShippedFile(plan.hash);
    if (file.empty()) return false;
    // Bounded: no bake comes near 256 MiB, and a file linked to an endless stream must not fill memory.
    const DataFileRead read = ReadDataFile(file, std::size_t(1) << 28);
    // A missing file is the normal case for new geometry, so it passes without a warning.
    if (read.status == DataFileRead::Status::Missing) return false;
    const std::string& b = read.bytes;
    std::uint32_t magic = 0, version = 0;
    std::uint64_t hash = 0, sum = 0;
    NavTileLayout layout;
    std::int32_t tiles = 0;
    // Must match the order and sizes SaveCached writes: the layout starts at byte 16, the tile
    // count follows it, then the checksum.
    constexpr std::size_t head = 4 + 4 + 8 + sizeof(NavTileLayout) + 4 + 8;
    bool ok = read.Ok() && b.size() >= head;
    if (ok) {
        const char* at = b.data();
        std::memcpy(&magic, at, 4);
        std::memcpy(&version, at + 4, 4);
        std::memcpy(&hash, at + 8, 8);
        std::memcpy(&layout, at + 16, sizeof layout);
        std::memcpy(&tiles, at + 16 + sizeof layout, 4);
        std::memcpy(&sum, at + 20 + sizeof layout, 8);
    }
    // The file name already carries the hash, but the header must agree as well, so a renamed file
    // or one of another version is turned down.
    ok = ok && magic == kCacheMagic && version == kCacheVersion && hash == plan.hash && layout == plan.layout &&
         tiles == std::int32_t(plan.tileHashes.size());
    std::vector<unsigned char> rest;
    if (ok) {
        rest.assign(b.begin() + std::ptrdiff_t(head), b.end());
        ok = Fnv(kFnvBasis, rest.data(), rest.size()) == sum;
    }
    // Tiles gather here first, so a file that fails halfway adds nothing to `_recent`.
    std::vector<std::pair<std::uint64_t, std::vector<unsigned char>>> found;
    for (std::size_t at = 0, i = 0; ok && i < std::size_t(tiles); ++i) {
        std::uint64_t h = 0;
        std::int32_t n = 0;
        // Each record opens with 12 bytes, the hash and the size, which must fit before they are
        // read.
        ok = at + 12 <= rest.size();
        if (!ok) break;
        std::memcpy(&h, rest.data() + at, 8);
        std::memcpy(&n, rest.data() + at + 8, 4);
        at += 12;
        // The sign is tested before `n` is cast, since a negative size would become a huge
        // unsigned one.
        ok = h == plan.tileHashes[i] && n >= 0 && at + std::size_t(n) <= rest.size();
        if (ok)
            found.emplace_back(h, std::vector<unsigned char>(rest.begin() + std::ptrdiff_t(at),
                                                             rest.begin() + std::ptrdiff_t(at + std::size_t(n))));
        at += std::size_t(n);
    }
    if (!ok) {
        Log::Warning("[NavMesh] Cached mesh {} is unreadable; baking again", file.string());
        return false;
    }
    // Loading only fills `_recent`; the mesh changes when PlaceTile finds the tiles there. Hashes
    // already kept are not added twice.
    for (auto& f : found)
        if (std::none_of(_recent.begin(), _recent.end(), [&](const auto& r) { return r.first == f.first; })) {
            if (_recent.size() >= kRecentTiles) _recent.erase(_recent.begin());
            _recent.push_back(std::move(f));
        }
    return true;
}

// Reads the tile data back from the live mesh, so it may run only once all tiles of the plan are
// placed; FinishRebuild is that point.
void NavMesh::SaveCached(const Plan& plan) {
    const std::filesystem::path file = CacheFile(plan.hash);
    if (file.empty()) return;
    std::vector<unsigned char> rest;
    const NavTileLayout& L = plan.layout;
    for (std::size_t i = 0; i < plan.tileHashes.size(); ++i) {
        const dtMeshTile* tile = _impl->mesh->getTileAt(int(i) % L.tilesX, int(i) / L.tilesX, 0);
        // An empty tile is still written, with size 0, because LoadCached expects one record per
        // tile in index order.
        const std::int32_t n = tile && tile->data ? tile->dataSize : 0;
        const auto* h = reinterpret_cast<const unsigned char*>(&plan.tileHashes[i]);
        rest.insert(rest.end(), h, h + 8);
        rest.insert(rest.end(), reinterpret_cast<const unsigned char*>(&n), reinterpret_cast<const unsigned char*>(&n) + 4);
        if (n > 0) rest.insert(rest.end(), tile->data, tile->data + n);
    }
    const std::int32_t tiles = std::int32_t(plan.tileHashes.size());
    // Covers the tile records alone; LoadCached checks the header fields one by one.
    const std::uint64_t sum = Fnv(kFnvBasis, rest.data(), rest.size());
    std::string bytes;
    bytes.append(reinterpret_cast<const char*>(&kCacheMagic), 4).append(reinterpret_cast<const char*>(&kCacheVersion), 4);
    bytes.append(reinterpret_cast<const char*>(&plan.hash), 8).append(reinterpret_cast<const char*>(&L), sizeof L);
    bytes.append(reinterpret_cast<const char*>(&tiles), 4).append(reinterpret_cast<const char*>(&sum), 8);
    bytes.append(reinterpret_cast<const char*>(rest.data()), rest.size());
    if (!EnsureDataFolder(file.parent_path()) || !WriteDataFileAtomically(file, bytes))
        Log::Warning("[NavMesh] Could not write the cache file {}", file.string());
}

// Creates the system on first use and hands it to the world to own.
NavMesh& NavMesh::Of(World& world) {
    if (auto* n = world.GetSystem<NavMesh>()) return *n;
    return world.OwnSystem(std::make_unique<NavMesh>(world));
}

NavMesh::NavMesh(World& world) : _world(world), _impl(std::make_unique<Impl>()) {
    // Tiles are swapped before the crowd moves, so agents step on the mesh as it stands this
    // frame.
    _hook = world.AddHook(LoopPhase::Update, [this] {
        StepRebuild();
        UpdateCrowd(_world.GetTime().deltaTime);
    });
}

NavMesh::~NavMesh() {
    // The hook captures `this` and must go before the object does.
    _world.RemoveHook(_hook);
    if (_world.GetSystem<NavMesh>() == this) _world.SetSystem<NavMesh>(nullptr);
    // Agents and obstacles may outlive this system, so their back pointers and crowd indices are
    // cleared.
    for (auto* a : _agents) a->_nav = nullptr, a->_index = -1;
    for (auto* o : _obstacles) o->_nav = nullptr, o->_index = -1;
}

bool NavMesh::IsReady() const { return _impl->mesh != nullptr; }

int NavMesh::PendingTiles() const { return _pending ? int(_pending->queue.size() - _pending->next) : 0; }

int NavMesh::PolygonCount() const {
    if (!_impl->mesh) return 0;
    const dtNavMesh& m = *_impl->mesh;
    int n = 0;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

// Bakes in one blocking call and drops any rebuild under way. If the layout still holds, the mesh,
// query and crowd stay and only changed tiles are replaced. LoadedFromCache means no tile had to
// be baked, which includes the case where nothing changed.
NavBakeResult NavMesh::Bake() {
    _pending.reset();
    std::unique_ptr<Plan> plan = MakePlan(true);
    const bool fresh = !plan || !_impl->mesh || !(plan->layout == _impl->layout);
    if (fresh) {
        // Agents leave the old crowd; they rejoin the new one where they stand.
        if (_impl->crowd)
            for (auto* a : _agents) a->_index = -1;
        for (auto* o : _obstacles) o->_index = -1;
        _impl->Reset();
    }
    if (!plan) {
        _hash = 0;
        Log::Warning("[NavMesh] Nothing to bake: no static colliders");
        return NavBakeResult::Empty;
    }
    if (fresh && !InitMesh(*plan)) return NavBakeResult::Empty;
    const std::size_t tiles = plan->tileHashes.size();
    bool missing = false;
    // Looks for one outdated tile, so the disk is left alone when the mesh is already current.
    for (std::size_t i = 0; i < tiles && !missing; ++i) missing = _impl->tileHashes[i] != plan->tileHashes[i];
    if (missing) LoadCached(*plan);
    // The result of LoadCached is not needed: a tile it did not supply is baked here.
    for (std::size_t i = 0; i < tiles; ++i)
        if (PlaceTile(*plan, i, true)) plan->built = true;
    if (PolygonCount() == 0) {
        _impl->Reset();
        _hash = 0;
        for (auto* a : _agents) a->_index = -1;
        Log::Warning("[NavMesh] The bake produced no walkable area");
        return NavBakeResult::Empty;
    }
    if (fresh) {
        // The query and the crowd are tied to this mesh object, so they are made only when the
        // mesh is new.
        _impl->query = dtAllocNavMeshQuery();
        _impl->query->init(_impl->mesh, 2048);
        RebuildCrowd();
    }
    const bool built = plan->built;
    // Goes through `_pending` because FinishRebuild takes the plan from there.
    _pending = std::move(plan);
    FinishRebuild();
    return built ? NavBakeResult::Baked : NavBakeResult::LoadedFromCache;
}

// Updates the mesh over several frames while the old tiles stay in use. Without a mesh or crowd,
// or when the grid has to change, it falls back to the blocking Bake. Baked here means tiles are
// still queued; PendingTiles tells how many.
NavBakeResult NavMesh::Rebuild() {
    if (!_impl->mesh || !_impl->crowd) return Bake();
    std::unique_ptr<Plan> plan = MakePlan(true);
    if (!plan || !(plan->layout == _impl->layout)) return Bake();
    for (std::size_t i = 0; i < plan->tileHashes.size(); ++i)
        if (_impl->tileHashes[i] != plan->tileHashes[i]) plan->queue.push_back(i);
    if (!plan->queue.empty()) {
        // What a cached bake of this geometry holds goes in at once; only the rest waits for bakes.
        LoadCached(*plan);
        // The predicate also does the work: it places what `_recent` holds, without baking, and
        // drops the tiles that now match.
        std::erase_if(plan->queue, [&](std::size_t i) {
            PlaceTile(*plan, i, false);
            return _impl->tileHashes[i] == plan->tileHashes[i];
        });
    }
    // Replaces an earlier unfinished rebuild. Nothing is lost, as tiles it already swapped in
    // carry their hashes and were compared above.
    _pending = std::move(plan);
    if (_pending->queue.empty()) {
        FinishRebuild();
        return NavBakeResult::LoadedFromCache;
    }
    return NavBakeResult::Baked;
}

void NavMesh::StepRebuild() {
    if (!_pending) return;
    Plan& plan = *_pending;
    // At most one bake a frame; tiles found in memory meanwhile cost nothing.
    while (plan.next < plan.queue.size())
        if (PlaceTile(plan, plan.queue[plan.next++], true)) {
            plan.built = true;
            break;
        }
    // FinishRebuild takes the plan and destroys it, so `plan` must not be used after this call.
    if (plan.next >= plan.queue.size()) FinishRebuild();
}

void NavMesh::FinishRebuild() {
    // `_pending` is empty from here on, so PendingTiles reports 0 and StepRebuild does nothing.
    std::unique_ptr<Plan> plan = std::move(_pending);
    _hash = plan->hash;
    if (plan->built) SaveCached(*plan);
    // The time runs from the making of the plan, so it includes the frames between the bakes. Bake
    // has no queue and logs nothing here.
    if (!plan->queue.empty())
        Log::Info("[NavMesh] {} of {} tiles rebuilt in {:.0f} ms", plan->queue.size(), plan->tileHashes.size(),
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - plan->started).count());
    // Paths planned over the old tiles are planned again over the new ones.
    for (NavMeshAgent* a : _agents)
        if (a->_index >= 0 && a->_hasDestination) a->SetDestination(a->_destination);
}

namespace {
// Takes the tile's triangles through Recast's stages, from voxels to regions, contours and
// polygons, and packs the result for Detour. The caller owns the returned buffer; `size` is its
// length.
unsigned char* BuildTile(const NavMesh::Plan& plan, std::size_t index, const NavMeshSettings& s, int& size) {
    size = 0;
    const std::vector<int>& list = plan.tileTris[index];
    if (list.empty()) return nullptr;
    const Geometry& g = plan.geometry;
    const NavTileLayout& L = plan.layout;
    rcContext ctx(false);
    rcConfig cfg = ConfigOf(s);
    const int tx = int(index) % L.tilesX, tz = int(index) / L.tilesX;
    cfg.bmin[0] = L.bmin[0] + float(tx) * L.tileWorld;
    cfg.bmin[1] = L.bmin[1];
    cfg.bmin[2] = L.bmin[2] + float(tz) * L.tileWorld;
    cfg.bmax[0] = cfg.bmin[0] + L.tileWorld;
    cfg.bmax[1] = L.bmax[1];
    cfg.bmax[2] = cfg.bmin[2] + L.tileWorld;
    const float pad = float(cfg.borderSize) * cfg.cs;
    // Widened only in x and z, to fit the width and height ConfigOf computed with the border. All
    // tiles share one height range.
    cfg.bmin[0] -= pad;
    cfg.bmin[2] -= pad;
    cfg.bmax[0] += pad;
    cfg.bmax[2] += pad;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(list.size() * 3);
    areas.reserve(list.size());
    for (int t : list) {
        // The copied indices still refer to the whole vertex array, which is why all of `g.verts`
        // goes to the rasterizer.
        tris.insert(tris.end(), g.tris.begin() + t * 3, g.tris.begin() + t * 3 + 3);
        areas.push_back(plan.areas[std::size_t(t)]);
    }
    const int nv = int(g.verts.size() / 3), nt = int(areas.size());

    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    unsigned char* data = nullptr;
    bool ok = rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
              rcRasterizeTriangles(&ctx, g.verts.data(), nv, tris.data(), areas.data(), nt, *hf, cfg.walkableClimb);
    if (ok) {
        // This filter makes low bumps walkable again, so it comes before the ledge and headroom
        // filters, whose verdicts it could otherwise undo.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
        // The spans are in the compact field now: the heightfield's memory goes before the rest.
        rcFreeHeightField(hf);
        // Cleared because the common cleanup below frees `hf` again; freeing null does nothing.
        hf = nullptr;
        // Detour moves agents as points, so the walkable area is shrunk by their radius first. The
        // chain stops at the first stage that fails.
        ok = ok && rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
             rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
             rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
             rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    }
    if (ok && pmesh->npolys > 0) {
        // Polygons without the flag are meant to be passed over by queries that ask for kWalkFlag.
        for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
        dtNavMeshCreateParams p{};
        p.verts = pmesh->verts;
        p.vertCount = pmesh->nverts;
        p.polys = pmesh->polys;
        p.polyAreas = pmesh->areas;
        p.polyFlags = pmesh->flags;
        p.polyCount = pmesh->npolys;
        p.nvp = pmesh->nvp;
        p.detailMeshes = dmesh->meshes;
        p.detailVerts = dmesh->verts;
        p.detailVertsCount = dmesh->nverts;
        p.detailTris = dmesh->tris;
        p.detailTriCount = dmesh->ntris;
        p.walkableHeight = s.agentHeight;
        p.walkableRadius = s.agentRadius;
        p.walkableClimb = s.agentMaxClimb;
        p.tileX = tx;
        p.tileY = tz;
        p.tileLayer = 0;
        // Recast has already taken the border off these bounds, unlike `cfg.bmin` and `cfg.bmax`,
        // so they match the tile's real square.
        rcVcopy(p.bmin, pmesh->bmin);
        rcVcopy(p.bmax, pmesh->bmax);
        p.cs = cfg.cs;
        p.ch = cfg.ch;
        p.buildBvTree = true;
        if (!dtCreateNavMeshData(&p, &data, &size)) data = nullptr;
    }
    // Success and failure both pass here, so the working buffers are released in either case.
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
    return data;
}
}  // namespace

// Runs once per fresh mesh, after its tiles are in, because the crowd is bound to that mesh.
void NavMesh::RebuildCrowd() {
    Impl& I = *_impl;
    I.crowd = dtAllocCrowd();
    I.crowd->init(_settings.maxAgents, _settings.maxAgentRadius, I.mesh);
    // Four avoidance profiles by priority band: the important ones yield least.
    for (int i = 0; i < 4; ++i) {
        // Copies profile 0 so that fields not set below keep Detour's values. Only weightSide
        // differs between the bands: 0.25, 0.75, 1.25 and 1.75.
        dtObstacleAvoidanceParams p = *I.crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = 7;
        p.adaptiveRings = 2;
        p.adaptiveDepth = 3;
        p.weightDesVel = 2.0f;
        p.weightCurVel = 0.75f;
        p.weightSide = 0.25f + 0.5f * float(i);
        p.weightToi = 2.5f;
        I.crowd->setObstacleAvoidanceParams(i, &p);
    }
    // Half sizes of the box CalculatePath searches around its end points, with a lower limit for
    // small agents: radius 0.5 and height 1.8 give 2 sideways and 3 up and down.
    float r = std::max(_settings.agentRadius, 1.0f);
    I.extents[0] = I.extents[2] = r * 2;
    I.extents[1] = std::max(_settings.agentHeight, 2.0f) * 1.5f;
}

// Finds the mesh point nearest to `position`. `result` is also overwritten when the point is then
// turned down as too far away.
bool NavMesh::SamplePosition(const Vec3& position, float maxDistance, Vec3& result) const {
    if (!_impl->query) return false;
    float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(_impl->query->findNearestPoly(&position.x, ext, &_impl->filter, &ref, nearest)) || !ref) return false;
    result = {nearest[0], nearest[1], nearest[2]};
    // The search volume is a cube, whose corners lie √3 times `maxDistance` from its centre. A
    // limit of 2 therefore accepts points up to about 3.46 away.
    return Distance(result, position) <= maxDistance * 1.7321f;
}

// Snaps both ends to the mesh, finds the chain of polygons between them and pulls it into straight
// corners. The route therefore ends at the mesh point nearest to `to`, not at `to` itself.
// `corners` is cleared first and stays empty on failure.
bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    Impl& I = *_impl;
    if (!I.query) return false;
    dtPolyRef a = 0, b = 0;
    float pa[3], pb[3];
    I.query->findNearestPoly(&from.x, I.extents, &I.filter, &a, pa);
    I.query->findNearestPoly(&to.x, I.extents, &I.filter, &b, pb);
    // A reference left at 0 means no polygon lay within the search box.
    if (!a || !b) return false;
    dtPolyRef path[256];
    int n = 0;
    I.query->findPath(a, b, pa, pb, &I.filter, path, &n, 256);
    if (n == 0) return false;
    float pts[3 * 64];
    int count = 0;
    if (path[n - 1] != b) return false;  // partial: the goal is not reachable
    I.query->findStraightPath(pa, pb, path, n, pts, nullptr, nullptr, &count, 64);
    for (int i = 0; i < count; ++i) corners.push_back({pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]});
    return count > 0;
}

// Outlines each polygon of the mesh; an edge shared by two polygons of a tile is drawn twice.
void NavMesh::DrawDebug(DebugLines& out) const {
    if (!_impl->mesh) return;
    const Color color(0.2f, 0.6f, 1.0f, 0.8f);
    const dtNavMesh& m = *_impl->mesh;
    for (int t = 0; t < m.getMaxTiles(); ++t) {
        const dtMeshTile* tile = m.getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& p = tile->polys[i];
            for (int j = 0; j < p.vertCount; ++j) {
                const float* a = &tile->verts[p.verts[j] * 3];
                // The modulo joins the last corner to the first and closes the outline.
                const float* b = &tile->verts[p.verts[(j + 1) % p.vertCount] * 3];
                // Raises the lines slightly so the ground they lie on does not hide them.
                const Vec3 lift(0, 0.05f, 0);
                out.Add(Vec3(a[0], a[1], a[2]) + lift, Vec3(b[0], b[1], b[2]) + lift, color);
            }
        }
    }
}

}  // namespace engine
