#include "PhysicsTestUtil.h"

#include "engine/physics/DebugLines.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/NavMeshObstacle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace engine;
using namespace physics_test;

namespace {
// The process id keeps parallel runs apart, and leftovers under the same name are removed so that
// the first bake finds no cache. The directory itself is not created here.
std::filesystem::path TempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("jh_nav_" + std::string(name) + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// A 40 × 40 floor with a wall across the middle, open at both ends.
void Arena(World& w) {
    Box(w, "Floor", {0, -0.5f, 0}, {40, 1, 40});
    // The wall spans x from -15 to 15 on a floor from -20 to 20, leaving a gap of 5 at each end.
    // Marking it not walkable keeps its top out of the mesh.
    Box(w, "Wall", {0, 1.5f, 0}, {30, 3, 1}).GetComponent<Collider>()->SetNavArea(NavArea::NotWalkable);
}

NavMeshAgent& Agent(World& w, const std::string& name, const Vec3& pos) {
    GameObject& o = w.CreateObject(name);
    o.transform().SetPosition(pos);
    auto& a = o.AddComponent<NavMeshAgent>();
    a.SetSpeed(6);
    a.SetAcceleration(20);
    a.SetRadius(0.6f);
    return a;
}
}  // namespace

TEST(NavMeshTest, AgentReachesAGoalBehindAWall) {
    World w;
    Arena(w);
    NavMesh& nav = NavMesh::Of(w);
    ASSERT_EQ(nav.Bake(), NavBakeResult::Baked);
    EXPECT_GT(nav.PolygonCount(), 0);
    std::vector<Vec3> corners;
    ASSERT_TRUE(nav.CalculatePath({0, 0, -8}, {0, 0, 8}, corners));
    EXPECT_GT(corners.size(), 2u);  // around the wall, not through it

    NavMeshAgent& a = Agent(w, "Bot", {0, 0, -8});
    a.SetStoppingDistance(1.0f);
    w.RunFrames(1);
    EXPECT_TRUE(a.IsOnNavMesh());
    a.SetDestination({0, 0, 8});
    // The path may be computed at once or later, so either state is accepted until two more frames
    // have run.
    EXPECT_TRUE(a.PathPending() || a.HasPath());
    w.RunFrames(2);
    EXPECT_TRUE(a.HasPath());
    float first = a.RemainingDistance();
    // Even the tightest way round, from (0, -8) to the wall's end at (15, 0) and back to (0, 8),
    // is 17 + 17 = 34 units.
    EXPECT_GT(first, 30.0f);  // the way round is much longer than 16
    float last = first;
    bool crossed = false;
    // Ends on arrival within the stopping distance, or after 15 s if the agent gets stuck; the
    // checks below then tell the two apart.
    for (int i = 0; i < 60 * 15 && a.RemainingDistance() > a.StoppingDistance(); ++i) {
        w.RunFrames(1);
        Vec3 p = a.transform().Position();
        if (std::abs(p.z) < 0.5f) crossed = std::abs(p.x) > 15.0f;  // crossed the wall's line past its end
        ASSERT_FALSE(std::abs(p.z) < 0.5f && std::abs(p.x) < 15.0f) << "went through the wall";
        last = a.RemainingDistance();
    }
    EXPECT_TRUE(crossed);
    EXPECT_LE(last, a.StoppingDistance());
    w.RunFrames(60);
    EXPECT_LT(glm::length(a.Velocity()), 0.2f);  // holds still within the stopping distance
    EXPECT_LT(Distance(a.transform().Position(), {0, 0, 8}), 1.5f);
}

TEST(NavMeshTest, TwoAgentsPassEachOtherWithoutOverlapping) {
    World w;
    Box(w, "Floor", {0, -0.5f, 0}, {40, 1, 40});
    // Both agents share a straight line with swapped goals, so a collision is certain unless they
    // avoid each other.
    NavMesh::Of(w).Bake();
    NavMeshAgent& a = Agent(w, "A", {-10, 0, 0});
    NavMeshAgent& b = Agent(w, "B", {10, 0, 0});
    b.SetAvoidancePriority(10);
    w.RunFrames(1);
    a.SetDestination({10, 0, 0});
    b.SetDestination({-10, 0, 0});
    float closest = 1e9f;
    for (int i = 0; i < 60 * 8; ++i) {
        w.RunFrames(1);
        closest = std::min(closest, Distance(a.transform().Position(), b.transform().Position()));
    }
    // The two radii add up to 1.2; a tenth of that is allowed as overlap, which gives 1.08.
    EXPECT_GE(closest, 2 * 0.6f * 0.9f);
    EXPECT_LT(Distance(a.transform().Position(), {10, 0, 0}), 1.0f);
    EXPECT_LT(Distance(b.transform().Position(), {-10, 0, 0}), 1.0f);
}

TEST(NavMeshTest, AgentsSteerAroundAnObstacleBodyAndWarp) {
    World w;
    Box(w, "Floor", {0, -0.5f, 0}, {40, 1, 40});
    NavMesh::Of(w).Bake();
    GameObject& truck = w.CreateObject("Truck");
    truck.AddComponent<NavMeshObstacle>(1.5f);
    NavMeshAgent& a = Agent(w, "A", {-10, 0, 0});
    w.RunFrames(1);
    a.SetDestination({10, 0, 0});
    float closest = 1e9f;
    for (int i = 0; i < 60 * 6; ++i) {
        w.RunFrames(1);
        closest = std::min(closest, Distance(a.transform().Position(), truck.transform().Position()));
    }
    EXPECT_GT(closest, 1.5f);
    EXPECT_LT(Distance(a.transform().Position(), {10, 0, 0}), 1.0f);

    EXPECT_TRUE(a.Warp({-5, 0, 5}));
    EXPECT_FALSE(a.HasPath());
    w.RunFrames(2);
    EXPECT_LT(Distance(a.transform().Position(), {-5, 0, 5}), 0.3f);  // on the mesh surface
    EXPECT_FALSE(a.Warp({500, 0, 500}));                              // off the mesh: refused, stays put
    // A teleport by the transform keeps the goal and carries on from there.
    a.SetDestination({5, 0, -5});
    w.RunFrames(2);
    a.transform().SetPosition({5, 0, 5});
    w.RunFrames(120);
    EXPECT_LT(Distance(a.transform().Position(), {5, 0, -5}), 1.0f);
}

TEST(NavMeshTest, SecondBakeOfTheSameSceneComesFromTheCacheAndChangesRebake) {
    auto dir = TempDir("cache");
    std::uint64_t hash = 0;
    {
        // This world is gone before the second one is built, so the directory on disk is what
        // links the two bakes.
        World w;
        Arena(w);
        NavMesh& nav = NavMesh::Of(w);
        nav.SetCacheDirectory(dir);
        EXPECT_EQ(nav.Bake(), NavBakeResult::Baked);
        hash = nav.ContentHash();
    }
    World w;
    Arena(w);
    NavMesh& nav = NavMesh::Of(w);
    nav.SetCacheDirectory(dir);
    EXPECT_EQ(nav.Bake(), NavBakeResult::LoadedFromCache);
    EXPECT_EQ(nav.ContentHash(), hash);
    NavMeshAgent& a = Agent(w, "Bot", {0, 0, -8});
    w.RunFrames(1);
    a.SetDestination({0, 0, 8});
    w.RunFrames(2);
    EXPECT_GT(a.RemainingDistance(), 30.0f);
    // The gate opens: the wall goes, the mesh is baked again and the agent keeps its goal.
    w.DestroyImmediate(*w.FindByName("Wall"));
    // Removing the wall changes the geometry and therefore the hash, so the stored bake no longer
    // applies.
    EXPECT_EQ(nav.Bake(), NavBakeResult::Baked);
    EXPECT_NE(nav.ContentHash(), hash);
    w.RunFrames(3);
    // With the wall gone the straight way is 16 units, against more than 30 before. The goal was
    // not set again.
    EXPECT_LT(a.RemainingDistance(), 17.0f);
    // A corrupt cache file is reported and replaced.
    for (auto& f : std::filesystem::directory_iterator(dir)) std::ofstream(f.path(), std::ios::trunc) << "junk";
    // The arena is back to its first shape, whose cache file would have matched had it not been
    // overwritten.
    World w2;
    Arena(w2);
    NavMesh& nav2 = NavMesh::Of(w2);
    nav2.SetCacheDirectory(dir);
    EXPECT_EQ(nav2.Bake(), NavBakeResult::Baked);
    std::filesystem::remove_all(dir);

    DebugLines lines;
    lines.showNavMesh = true;
    lines.showColliders = true;
    lines.Collect(w);
    EXPECT_GT(lines.lines.size(), 12u);
}

TEST(NavMeshTest, BakesAreKeptInMemoryAndInTheWorldsCachePlaceAndADamagedPayloadIsBakedAgain) {
    auto dir = TempDir("place");
    // The path from the undamaged bake, kept as the reference for the worlds at the end.
    std::vector<Vec3> path;
    {
        World w;
        Arena(w);
        NavMesh& nav = NavMesh::Of(w);
        EXPECT_EQ(nav.Bake(), NavBakeResult::Baked);
        // The same geometry again, with no cache on disk: the bake kept in memory.
        EXPECT_EQ(nav.Bake(), NavBakeResult::LoadedFromCache);
        ASSERT_TRUE(nav.CalculatePath({0, 0, -8}, {0, 0, 8}, path));
    }
    {
        World w;
        // The place is registered with the world before the mesh is first asked for, so no cache
        // directory is set on the mesh itself.
        w.OwnSystem(std::make_unique<NavMeshCachePlace>(NavMeshCachePlace{dir}));
        Arena(w);
        // The same arena is baked afresh in a new world, which shows that the copy held in memory
        // is not shared between worlds.
        EXPECT_EQ(NavMesh::Of(w).Bake(), NavBakeResult::Baked);
    }
    // One byte of the mesh flipped, the size unchanged: not loaded, baked again, the same paths.
    std::filesystem::path file;
    for (auto& f : std::filesystem::directory_iterator(dir)) file = f.path();
    ASSERT_FALSE(file.empty());
    {
        // Opening for both reading and writing keeps the contents; opening for output alone would
        // truncate the file.
        std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
        io.seekg(std::streamoff(std::filesystem::file_size(file) / 2));
        char c = 0;
        io.read(&c, 1);
        // Reading moved the position on by one, so it is set back to overwrite the same byte. A
        // file stream also needs a seek between a read and a write.
        io.seekp(std::streamoff(std::filesystem::file_size(file) / 2));
        // XOR with a non-zero value changes the byte whatever it was, so the damage is certain.
        c = char(c ^ 0x5A);
        io.write(&c, 1);
    }
    // The first round must reject the damaged file and write a good one; the second must load that
    // one.
    for (NavBakeResult want : {NavBakeResult::Baked, NavBakeResult::LoadedFromCache}) {
        World w;
        w.OwnSystem(std::make_unique<NavMeshCachePlace>(NavMeshCachePlace{dir}));
        Arena(w);
        NavMesh& nav = NavMesh::Of(w);
        EXPECT_EQ(nav.Bake(), want);
        std::vector<Vec3> again;
        ASSERT_TRUE(nav.CalculatePath({0, 0, -8}, {0, 0, 8}, again));
        ASSERT_EQ(again.size(), path.size());
        // Exact equality on purpose: a rebuilt or reloaded mesh has to give the very same corners.
        for (std::size_t i = 0; i < path.size(); ++i) EXPECT_EQ(again[i], path[i]);
    }
    std::filesystem::remove_all(dir);
}

// A gate opening in play: only the tiles the wall stood on rebake, one a frame, while the agent
// drives on the mesh it has; the result is the mesh a fresh bake of the open arena gives.
TEST(NavMeshTest, RebuildSwapsInTheTouchedTilesOneAFrameAndEndsAsAFreshBake) {
    auto dir = TempDir("rebuild");
    std::vector<Vec3> open;
    {
        World fresh;
        Arena(fresh);
        fresh.DestroyImmediate(*fresh.FindByName("Wall"));
        ASSERT_EQ(NavMesh::Of(fresh).Bake(), NavBakeResult::Baked);
        ASSERT_TRUE(NavMesh::Of(fresh).CalculatePath({0, 0, -8}, {0, 0, 8}, open));
        for (const Vec3& c : open) EXPECT_NEAR(c.x, 0.0f, 0.01f);  // straight through
    }
    World w;
    w.OwnSystem(std::make_unique<NavMeshCachePlace>(NavMeshCachePlace{dir}));
    Arena(w);
    NavMesh& nav = NavMesh::Of(w);
    ASSERT_EQ(nav.Bake(), NavBakeResult::Baked);
    const std::uint64_t closed = nav.ContentHash();
    NavMeshAgent& a = Agent(w, "Bot", {0, 0, -8});
    w.RunFrames(1);
    a.SetDestination({0, 0, 8});
    w.RunFrames(2);
    EXPECT_GT(a.RemainingDistance(), 30.0f);

    w.DestroyImmediate(*w.FindByName("Wall"));
    EXPECT_EQ(nav.Rebuild(), NavBakeResult::Baked);
    const int pending = nav.PendingTiles();
    EXPECT_GT(pending, 0);
    EXPECT_LT(pending, 9);  // not every tile of the 3 x 3: the far rows did not change
    std::vector<Vec3> during;
    for (int frame = 0; frame < pending; ++frame) {
        EXPECT_EQ(nav.PendingTiles(), pending - frame);
        const Vec3 before = a.transform().Position();
        w.RunFrames(1);
        EXPECT_GT(Distance(a.transform().Position(), before), 0.0f) << "the agent stalled at frame " << frame;
    }
    EXPECT_EQ(nav.PendingTiles(), 0);
    EXPECT_NE(nav.ContentHash(), closed);
    std::vector<Vec3> after;
    ASSERT_TRUE(nav.CalculatePath({0, 0, -8}, {0, 0, 8}, after));
    ASSERT_EQ(after.size(), open.size());
    for (std::size_t i = 0; i < open.size(); ++i) EXPECT_EQ(after[i], open[i]);
    w.RunFrames(3);
    EXPECT_LT(a.RemainingDistance(), 17.0f);  // planned again over the open mesh

    // The same change in another world: every tile from the cache the rebuild wrote, at once.
    World again;
    again.OwnSystem(std::make_unique<NavMeshCachePlace>(NavMeshCachePlace{dir}));
    Arena(again);
    NavMesh& nav2 = NavMesh::Of(again);
    ASSERT_EQ(nav2.Bake(), NavBakeResult::LoadedFromCache);
    again.DestroyImmediate(*again.FindByName("Wall"));
    EXPECT_EQ(nav2.Rebuild(), NavBakeResult::LoadedFromCache);
    EXPECT_EQ(nav2.PendingTiles(), 0);
    EXPECT_EQ(nav2.ContentHash(), nav.ContentHash());
    std::filesystem::remove_all(dir);
}

// A mesh shipped with the game is read where the cache has none, and never written to.
TEST(NavMeshTest, AShippedMeshIsLoadedAndTheCacheStaysEmpty) {
    auto shipped = TempDir("shipped"), cache = TempDir("empty");
    {
        World w;
        w.OwnSystem(std::make_unique<NavMeshCachePlace>(NavMeshCachePlace{shipped, {}}));
        Arena(w);
        ASSERT_EQ(NavMesh::Of(w).Bake(), NavBakeResult::Baked);
    }
    World w;
    w.OwnSystem(std::make_unique<NavMeshCachePlace>(NavMeshCachePlace{cache, shipped}));
    Arena(w);
    EXPECT_EQ(NavMesh::Of(w).Bake(), NavBakeResult::LoadedFromCache);
    EXPECT_FALSE(std::filesystem::exists(cache));
    std::filesystem::remove_all(shipped);
}
