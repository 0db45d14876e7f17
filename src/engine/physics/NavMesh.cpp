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

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
constexpr std::uint32_t kCacheMagic = 0x4A484E4D;  // "JHNM"
constexpr std::uint32_t kCacheVersion = 2;
constexpr std::size_t kRecentBakes = 8;
constexpr unsigned short kWalkFlag = 1;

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
        int base = int(g.verts.size() / 3);
        for (const Vec3& p : v) g.verts.insert(g.verts.end(), {p.x, p.y, p.z});
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            int a = idx[i], b = idx[i + 1], d = idx[i + 2];
            if (mesh) {
                // Authored meshes may wind either way: face every triangle up.
                Vec3 n = glm::cross(v[b] - v[a], v[d] - v[a]);
                if (n.y < 0) std::swap(b, d);
            }
            g.tris.insert(g.tris.end(), {base + a, base + b, base + d});
            g.walkable.push_back(c->GetNavArea() == NavArea::Auto ? 1 : 0);
        }
    }
    return g;
}

// Runs Recast over the geometry; returns Detour tile data (dtAlloc'd) or null.
unsigned char* Build(const Geometry& g, const NavMeshSettings& s, int& size) {
    rcContext ctx(false);
    const int nv = int(g.verts.size() / 3), nt = int(g.tris.size() / 3);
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
    rcCalcBounds(g.verts.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    std::vector<unsigned char> areas(nt, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.verts.data(), nv, g.tris.data(), nt, areas.data());
    for (int i = 0; i < nt; ++i)
        if (!g.walkable[i]) areas[i] = RC_NULL_AREA;

    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    unsigned char* data = nullptr;
    bool ok = rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
              rcRasterizeTriangles(&ctx, g.verts.data(), nv, g.tris.data(), areas.data(), nt, *hf, cfg.walkableClimb);
    if (ok) {
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf) &&
             rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
             rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
             rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
             rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    }
    if (ok && pmesh->npolys > 0) {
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
        rcVcopy(p.bmin, pmesh->bmin);
        rcVcopy(p.bmax, pmesh->bmax);
        p.cs = cfg.cs;
        p.ch = cfg.ch;
        p.buildBvTree = true;
        if (!dtCreateNavMeshData(&p, &data, &size)) data = nullptr;
    }
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
    return data;
}
}  // namespace

NavMesh& NavMesh::Of(World& world) {
    if (auto* n = world.GetSystem<NavMesh>()) return *n;
    return world.OwnSystem(std::make_unique<NavMesh>(world));
}

NavMesh::NavMesh(World& world) : _world(world), _impl(std::make_unique<Impl>()) {
    _hook = world.AddHook(LoopPhase::Update, [this] { UpdateCrowd(_world.GetTime().deltaTime); });
}

NavMesh::~NavMesh() {
    _world.RemoveHook(_hook);
    if (_world.GetSystem<NavMesh>() == this) _world.SetSystem<NavMesh>(nullptr);
    for (auto* a : _agents) a->_nav = nullptr, a->_index = -1;
    for (auto* o : _obstacles) o->_nav = nullptr, o->_index = -1;
}

bool NavMesh::IsReady() const { return _impl->mesh != nullptr; }

int NavMesh::PolygonCount() const {
    if (!_impl->mesh) return 0;
    const dtNavMesh& m = *_impl->mesh;
    int n = 0;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

NavBakeResult NavMesh::Bake() {
    Geometry g = Gather(_world);
    // Agents leave the old crowd; they rejoin the new one where they stand.
    if (_impl->crowd)
        for (auto* a : _agents) a->_index = -1;
    for (auto* o : _obstacles) o->_index = -1;
    _impl->Reset();
    if (g.tris.empty()) {
        _hash = 0;
        Log::Warning("[NavMesh] Nothing to bake: no static colliders");
        return NavBakeResult::Empty;
    }
    std::uint64_t h = 1469598103934665603ull;
    h = Fnv(h, &kCacheVersion, sizeof kCacheVersion);
    h = Fnv(h, &_settings, sizeof _settings);
    h = Fnv(h, g.verts.data(), g.verts.size() * sizeof(float));
    h = Fnv(h, g.tris.data(), g.tris.size() * sizeof(int));
    h = Fnv(h, g.walkable.data(), g.walkable.size());
    _hash = h;

    std::filesystem::path dir = _cacheDir;
    if (dir.empty())
        if (auto* place = _world.GetSystem<NavMeshCachePlace>()) dir = place->directory;
    std::filesystem::path file;
    unsigned char* data = nullptr;
    int size = 0;
    NavBakeResult result = NavBakeResult::Baked;
    auto take = [&](const unsigned char* bytes, std::size_t n) {
        data = static_cast<unsigned char*>(dtAlloc(int(n), DT_ALLOC_PERM));
        std::memcpy(data, bytes, n);
        size = int(n);
    };
    for (const auto& [hash, bytes] : _recent)
        if (hash == h) {
            take(bytes.data(), bytes.size());
            result = NavBakeResult::LoadedFromCache;
            break;
        }
    if (!data && !dir.empty()) {
        file = dir / fmt::format("navmesh-{:016x}.bin", h);
        // Bounded: no bake comes near 256 MiB, and a file linked to an endless stream must not fill memory.
        const DataFileRead read = ReadDataFile(file, (std::size_t(1) << 28) + 28);
        if (read.status != DataFileRead::Status::Missing) {
            std::uint32_t magic = 0, version = 0;
            std::uint64_t hash = 0, sum = 0;
            std::int32_t n = 0;
            const std::string& b = read.bytes;
            if (b.size() >= 28) {
                std::memcpy(&magic, b.data(), 4);
                std::memcpy(&version, b.data() + 4, 4);
                std::memcpy(&hash, b.data() + 8, 8);
                std::memcpy(&n, b.data() + 16, 4);
                std::memcpy(&sum, b.data() + 20, 8);
            }
            const auto* bytes = reinterpret_cast<const unsigned char*>(b.data()) + 28;
            // Exactly n bytes, and the ones written: a cut or damaged file is baked again.
            if (read.Ok() && magic == kCacheMagic && version == kCacheVersion && hash == h && n > 0 &&
                b.size() == std::size_t(n) + 28 && Fnv(1469598103934665603ull, bytes, std::size_t(n)) == sum) {
                take(bytes, std::size_t(n));
                result = NavBakeResult::LoadedFromCache;
            }
            if (!data) Log::Warning("[NavMesh] Cached mesh {} is unreadable; baking again", file.string());
        }
    }
    if (!data) {
        data = Build(g, _settings, size);
        if (!data) {
            Log::Warning("[NavMesh] The bake produced no walkable area");
            return NavBakeResult::Empty;
        }
        if (!file.empty()) {
            std::int32_t n = size;
            const std::uint64_t sum = Fnv(1469598103934665603ull, data, std::size_t(size));
            std::string bytes;
            bytes.append(reinterpret_cast<const char*>(&kCacheMagic), 4).append(reinterpret_cast<const char*>(&kCacheVersion), 4);
            bytes.append(reinterpret_cast<const char*>(&h), 8).append(reinterpret_cast<const char*>(&n), 4);
            bytes.append(reinterpret_cast<const char*>(&sum), 8);
            bytes.append(reinterpret_cast<const char*>(data), std::size_t(size));
            if (!EnsureDataFolder(dir) || !WriteDataFileAtomically(file, bytes)) {
                Log::Warning("[NavMesh] Could not write the cache file {}", file.string());
            }
        }
    }
    if (std::none_of(_recent.begin(), _recent.end(), [h](const auto& r) { return r.first == h; })) {
        if (_recent.size() >= kRecentBakes) _recent.erase(_recent.begin());
        _recent.emplace_back(h, std::vector<unsigned char>(data, data + size));
    }
    _impl->mesh = dtAllocNavMesh();
    if (dtStatusFailed(_impl->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        _impl->Reset();
        Log::Warning("[NavMesh] The baked data could not be loaded");
        return NavBakeResult::Empty;
    }
    _impl->query = dtAllocNavMeshQuery();
    _impl->query->init(_impl->mesh, 2048);
    RebuildCrowd();
    return result;
}

void NavMesh::RebuildCrowd() {
    Impl& I = *_impl;
    I.crowd = dtAllocCrowd();
    I.crowd->init(_settings.maxAgents, _settings.maxAgentRadius, I.mesh);
    // Four avoidance profiles by priority band: the important ones yield least.
    for (int i = 0; i < 4; ++i) {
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
    float r = std::max(_settings.agentRadius, 1.0f);
    I.extents[0] = I.extents[2] = r * 2;
    I.extents[1] = std::max(_settings.agentHeight, 2.0f) * 1.5f;
}

bool NavMesh::SamplePosition(const Vec3& position, float maxDistance, Vec3& result) const {
    if (!_impl->query) return false;
    float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(_impl->query->findNearestPoly(&position.x, ext, &_impl->filter, &ref, nearest)) || !ref) return false;
    result = {nearest[0], nearest[1], nearest[2]};
    return Distance(result, position) <= maxDistance * 1.7321f;
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    Impl& I = *_impl;
    if (!I.query) return false;
    dtPolyRef a = 0, b = 0;
    float pa[3], pb[3];
    I.query->findNearestPoly(&from.x, I.extents, &I.filter, &a, pa);
    I.query->findNearestPoly(&to.x, I.extents, &I.filter, &b, pb);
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
                const float* b = &tile->verts[p.verts[(j + 1) % p.vertCount] * 3];
                const Vec3 lift(0, 0.05f, 0);
                out.Add(Vec3(a[0], a[1], a[2]) + lift, Vec3(b[0], b[1], b[2]) + lift, color);
            }
        }
    }
}

}  // namespace engine
