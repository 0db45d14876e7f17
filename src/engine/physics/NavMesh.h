#pragma once
// NavMesh: the world's navigation mesh (Recast) baked from static colliders in square tiles, cached
// by content hash, and the crowd (Detour) that moves every NavMeshAgent each frame. A change of the
// geometry (a gate opening) rebuilds only the tiles it touches, and Rebuild spreads that over frames.
#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class World;
class NavMeshAgent;
class NavMeshObstacle;
struct DebugLines;

// Bake parameters; distances in world units, angles in degrees.
struct NavMeshSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.6f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float regionMinSize = 8;     // cells (side of a square)
    float regionMergeSize = 20;  // cells
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    int tileSize = 48;  // cells along a tile's side
    int maxAgents = 128;
    float maxAgentRadius = 3.0f;
};

enum class NavBakeResult { Baked = 0, LoadedFromCache = 1, Empty = 2 };

// Where every NavMesh of a world keeps its baked meshes unless given its own directory: set as a
// world system by the boot, so the mesh can be cached before anything asks for navigation.
struct NavMeshCachePlace {
    std::filesystem::path directory;
    // Meshes baked when the game was built (next to the executable), read but never written: a
    // fresh start on the content it was built with bakes nothing.
    std::filesystem::path shipped;
};

class NavMesh {
public:
    // The world's navigation, created (and owned by the world) on first use.
    static NavMesh& Of(World& world);

    explicit NavMesh(World& world);
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    // Where baked meshes are kept ("<data-dir>/cache"); empty: no cache.
    void SetCacheDirectory(std::filesystem::path dir) { _cacheDir = std::move(dir); }
    const std::filesystem::path& CacheDirectory() const { return _cacheDir; }
    void SetSettings(const NavMeshSettings& s) { _settings = s; }
    const NavMeshSettings& Settings() const { return _settings; }

    // Bakes from the enabled, solid, non-moving colliders of the world's physics (or loads the cached
    // bake of the same geometry), now. Called again after gates open or barriers move it rebuilds
    // only the tiles whose geometry changed; agents keep their goals.
    NavBakeResult Bake();
    // The same change spread over frames: the tiles a cached bake of the new geometry has are
    // swapped in at once, the others rebuilt one per frame from the Update hook, the rest of the
    // mesh (and the paths over it) untouched meanwhile. Agents re-plan once the last tile is in.
    // Without a mesh to change, or when the geometry outgrew its tiles, this is Bake.
    NavBakeResult Rebuild();
    // Tiles still waiting to be rebuilt.
    int PendingTiles() const;
    bool IsReady() const;
    std::uint64_t ContentHash() const { return _hash; }
    int PolygonCount() const;

    // Nearest point on the mesh within maxDistance (horizontal and vertical).
    bool SamplePosition(const Vec3& position, float maxDistance, Vec3& result) const;
    // Corner points of the shortest path (start and end included); false when none.
    bool CalculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;
    void DrawDebug(DebugLines& out) const;

    // Runs the crowd for dt seconds (the Update hook does this each frame).
    void UpdateCrowd(float dt);

    // ---- used by the navigation components ----
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);

    struct Impl;
    Impl& GetImpl() const { return *_impl; }
    struct Plan;  // a bake under way (NavMesh.cpp)

private:
    void RebuildCrowd();
    void StepRebuild();
    void FinishRebuild();
    // Swaps in the tile at `index` of the plan (from memory or built); false when it had to build.
    bool PlaceTile(Plan& plan, std::size_t index, bool mayBuild);
    std::unique_ptr<Plan> MakePlan(bool keepLayout);
    bool InitMesh(const Plan& plan);
    bool LoadCached(Plan& plan);
    void SaveCached(const Plan& plan);
    std::filesystem::path CacheFile(std::uint64_t hash) const;
    std::filesystem::path ShippedFile(std::uint64_t hash) const;
    World& _world;
    NavMeshSettings _settings;
    std::filesystem::path _cacheDir;
    std::uint64_t _hash = 0;
    std::unique_ptr<Impl> _impl;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshObstacle*> _obstacles;
    std::uint64_t _hook = 0;
    std::unique_ptr<Plan> _pending;  // a Rebuild under way
    // Tiles baked lately, by the hash of their geometry: going back to a geometry baked before
    // (a barrier that comes back) costs no bake.
    std::vector<std::pair<std::uint64_t, std::vector<unsigned char>>> _recent;
};

}  // namespace engine
