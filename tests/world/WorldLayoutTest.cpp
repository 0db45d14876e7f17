/*
 * Builds the authored world from the assets folder and checks that its parts fit together, from
 * opening levels and spawner plans to walkable paths. The fixture registers the component types
 * first, because the installer is given that registry when it turns the layout into objects. Most
 * tests then ask the installer for locations, spawners and gates, injecting or initializing by
 * hand just the services they need. The data check works on files instead, once on the real folder
 * and once for each spoiled copy. The pool test needs no layout at all, only the bare world.
 */
#include "support/SpawnersTestSupport.h"

#include "boot/BootComponents.h"
#include "boot/WorldDataCheck.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"
#include "trash/Barrier.h"
#include "trash/CompositeSpawner.h"
#include "trash/Trash.h"
#include "trash/TrashCatalog.h"
#include "trash/TrashObjectPool.h"
#include "trash/TrashSpawnerDisposable.h"
#include "truck/Zorbel.h"
#include "world/GameLocation.h"
#include "world/GlacierLocation.h"
#include "world/LocationController.h"
#include "world/LocationGatesController.h"
#include "world/LocationInstaller.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace game;
using spawners_test::FakeDataProvider;
using spawners_test::FakeExperience;

namespace {

// Without the variable the path is relative, so the tests must then be started from the folder
// that holds the assets. A variable set to empty text is used as it is.
std::filesystem::path LayoutAssets() {
    const char* env = std::getenv("JH_ASSETS");
    return env ? env : "assets";
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& p : v) s += p + "\n";
    return s;
}

// A copy of the assets folder whose world layout a test may spoil.
struct AssetsCopy {
    // The process id keeps test runs going on at the same time out of each other's folder. Within
    // one process the path is the same for each copy, so no two copies may be alive at once.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("jh_world_" + std::to_string(::getpid()));
    AssetsCopy() {
        // Leftovers have to go first: the copy is made without an overwrite option and would fail
        // on a file that is already there.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(LayoutAssets(), dir, std::filesystem::copy_options::recursive);
    }
    ~AssetsCopy() { std::filesystem::remove_all(dir); }
    nlohmann::json Layout() const {
        std::ifstream in(dir / "world/world.json");
        return nlohmann::json::parse(in);
    }
    // The stream is a temporary and closes with the statement, so the check that follows reads the
    // complete file.
    void Write(const nlohmann::json& doc) const { std::ofstream(dir / "world/world.json") << doc.dump(); }
};

// Returns a pointer into the document itself, so edits through it change the layout in place. It
// stays valid only while the surrounding array is not resized. The first match wins, and a missing
// name gives null, so the edits below depend on the names they use being in the layout.
nlohmann::json* Child(nlohmann::json& o, const std::string& name) {
    for (auto& c : o["children"])
        if (c["name"] == name) return &c;
    return nullptr;
}

class WorldLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        RegisterBootComponents(registry);
        RegisterWorldComponents(registry);
    }
    // The quiet setting is not part of the fixture, so it is switched back for the tests that run
    // afterwards.
    void TearDown() override { engine::Log::SetQuiet(false); }

    // The installer belongs to the world, so the returned reference is good for as long as the
    // fixture. Problems found on the way are not checked here; a test that cares has to ask for
    // them.
    LocationInstaller& Build() {
        // The bare world has no trash services: its disposable spawners report that they are unset.
        jh::test::ExpectLoggedErrors();
        auto& o = world.CreateObject("WorldRoot");
        auto& installer = o.AddComponent<LocationInstaller>();
        installer.BuildWorld(world, registry, LayoutAssets());
        return installer;
    }

    // Services outlive the scene, as in the game.
    FakeDataProvider data;
    // Members are destroyed in reverse order: the world and its objects go before the two fakes
    // they may have been given.
    FakeExperience exp;
    engine::World world;
    engine::ComponentRegistry registry;
};

TEST_F(WorldLayoutTest, AuthoredWorldPassesTheDataCheck) {
    std::vector<std::string> problems;
    EXPECT_TRUE(CheckWorldData(LayoutAssets(), problems)) << Joined(problems);
}

TEST_F(WorldLayoutTest, BuildsNineLocationsWithGatesSpawnersAndPlans) {
    LocationInstaller& installer = Build();
    ASSERT_TRUE(installer.Problems().empty()) << Joined(installer.Problems());
    ASSERT_NE(installer.Locations(), nullptr);
    EXPECT_EQ(installer.Locations()->Locations().size(), 9u);
    // The cast checks the class that was built and not just the type the location reports.
    EXPECT_NE(dynamic_cast<GlacierLocation*>(installer.Locations()->GetLocation(LocationType::GLACIER)), nullptr);
    EXPECT_EQ(installer.Locations()->GetLocation(LocationType::POLYGON)->LevelForOpen(), 1);
    for (auto* s : installer.Spawners()) {
        ASSERT_NE(s->Data(), nullptr) << s->ConfigName();
        // The plan and the layout are separate data, and each unit in the plan needs its own
        // placed view.
        EXPECT_EQ(s->Data()->Units.size(), s->UnitViewItemCount());
    }
    for (auto* d : installer.DisposableSpawners()) EXPECT_NE(d->GetTrashModelPair(), nullptr);
    auto gates = installer.gameObject().GetComponentsInChildren<LocationGatesController>(true);
    // One fewer than the nine locations.
    EXPECT_EQ(gates.size(), 8u);
    EXPECT_NE(installer.Exchanger(), nullptr);
}

TEST_F(WorldLayoutTest, OpeningLevelsRiseWithTheValueOfTheTrash) {
    // A location's pieces are worth on average at least those of every location opening earlier.
    LocationInstaller& installer = Build();
    // Holds the opening level first and the mean value second, so the plain sort below orders the
    // pairs by level.
    std::vector<std::pair<int, double>> levelValue;
    for (auto* l : installer.Locations()->Locations()) {
        if (l->Type() == LocationType::POLYGON) continue;
        double sum = 0;
        int n = 0;
        for (auto* s : l->Spawners())
            for (auto& u : s->Data()->Units) {
                // Each unit counts once, whatever spawner it belongs to: units worth 10 and 10 in
                // one spawner and 40 in another average 20, not 25. A location without units would
                // give 0 / 0, which is not a number and fails the comparison below.
                sum += u.TrashModelPair->Config->BaseCost;
                ++n;
            }
        levelValue.push_back({l->LevelForOpen(), sum / n});
    }
    std::sort(levelValue.begin(), levelValue.end());
    for (std::size_t i = 1; i < levelValue.size(); ++i) {
        // Levels must differ, while equal values are allowed. Comparing neighbours is enough, as
        // the order carries over from pair to pair.
        EXPECT_LT(levelValue[i - 1].first, levelValue[i].first);
        EXPECT_LE(levelValue[i - 1].second, levelValue[i].second) << "level " << levelValue[i].first;
    }
}

TEST_F(WorldLayoutTest, InjectedLocationsFollowThePlayerLevel) {
    LocationInstaller& installer = Build();
    engine::Container container;
    container.BindInstance<IDataProvider>(data);
    container.BindInstance<IExperienceService>(exp);
    installer.InstallBindings(container);  // lacks the registry: builds nothing twice, binds only the injectors
    container.BindInstance<LocationController>(*installer.Locations());
    // Locations and gates are injected one by one because injecting the whole tree throws without
    // a player, as the end of this test shows.
    for (GameLocation* location : installer.Locations()->Locations()) container.Inject(*location);
    for (auto* gates : installer.gameObject().GetComponentsInChildren<LocationGatesController>(true)) container.Inject(*gates);
    world.RunFrames(2);
    EXPECT_EQ(installer.Locations()->GetAvailableLocations().size(), 1u);
    // No frame runs between the new level and the next check, so the list of available locations
    // must follow the level at once.
    exp.SetLevel(4);
    EXPECT_EQ(installer.Locations()->GetAvailableLocations().size(), 4u);  // home, canyon, volcano, glacier

    // The ambient sound and the skin stands need the player's truck: the world's injection stops
    // at the first of them, naming the binding.
    try {
        container.InjectGameObject(installer.gameObject());
        // Reached only if the injection did not throw. An exception of an unrelated type is not
        // caught here and fails the test as well.
        ADD_FAILURE() << "the world was injected without a player";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("No binding for game::PlayerInstanceController"), std::string::npos) << e.what();
    }
}

TEST_F(WorldLayoutTest, DataCheckNamesBrokenLayouts) {
    jh::test::ExpectLoggedErrors();
    // Each case pairs one edit of a sound layout with a piece of the message it must cause, so a
    // check that fails for another reason is not mistaken for a pass.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* expected;
    };
    std::vector<Case> cases = {
        {"gate removed",
         [](nlohmann::json& d) {
             // Removes whichever gate is listed first, so the case does not depend on a gate's
             // name.
             auto& gates = Child(d["root"], "Gates")->at("children");
             gates.erase(gates.begin());
         },
         "has no gate at its entrance"},
        {"spawner plan unknown",
         [](nlohmann::json& d) {
             auto* loc = Child(*Child(d["root"], "Locations"), "CANYON");
             (*Child(*loc, "Spawners"))["children"][0]["components"][0]["fields"]["config"] = "PORT_9";
         },
         "unknown spawner type 'PORT_9'"},
        {"opening level beyond the table",
         [](nlohmann::json& d) {
             // The component is picked by position: the one that holds the opening level has to
             // stay second in this location's list.
             auto* loc = Child(*Child(d["root"], "Locations"), "PORT");
             (*loc)["components"][1]["fields"]["levelForOpen"] = 40;
         },
         "opens at level 40"},
        {"unknown decor field",
         [](nlohmann::json& d) {
             auto* loc = Child(*Child(d["root"], "Locations"), "BEACH");
             (*Child(*loc, "Ground"))["components"][0]["fields"]["colour"] = "red";
         },
         "colour"},
    };
    for (const auto& c : cases) {
        // Every case starts from a fresh copy, so damage does not add up. The copy is deleted at
        // the end of the round, before the next one takes the same folder.
        AssetsCopy copy;
        nlohmann::json doc = copy.Layout();
        c.spoil(doc);
        copy.Write(doc);
        std::vector<std::string> problems;
        EXPECT_FALSE(CheckWorldData(copy.dir, problems)) << c.what;
        // All messages are searched, since one spoiled entry may cause several and their order
        // does not matter here.
        EXPECT_NE(Joined(problems).find(c.expected), std::string::npos) << c.what << "\n" << Joined(problems);
    }
}

TEST_F(WorldLayoutTest, TrashPoolReusesReturnedPieces) {
    TrashObjectPool pool(world);
    EXPECT_TRUE(pool.PrepareAsset("trash_bag"));
    Trash& a = pool.NewTrash("trash_bag", nullptr);
    pool.ReturnTrash("trash_bag", a);
    EXPECT_EQ(pool.IdleCount("trash_bag"), 1u);
    EXPECT_FALSE(a.gameObject().ActiveSelf());
    Trash& b = pool.NewTrash("trash_bag", nullptr);
    // The same address proves that the returned piece was handed out again.
    EXPECT_EQ(&a, &b);
    EXPECT_TRUE(b.gameObject().ActiveSelf());
    Trash& c = pool.NewTrash("trash_box", nullptr);
    EXPECT_NE(&c, &a);
    // The two are the bag and the box. Handing the bag out a second time adds nothing to the
    // count, nor does preparing its asset.
    EXPECT_EQ(pool.Created(), 2);
}

}  // namespace

namespace {

TEST_F(WorldLayoutTest, TheRealTruckCountsAsThePlayersInLocations) {
    LocationInstaller& installer = Build();
    // No container is used here, so the location gets its services by hand before the visit is
    // reported.
    installer.Locations()->GetLocation(LocationType::CANYON)->Initialize(exp, data);
    auto& truck = world.CreateObject("Truck");
    auto& collider = truck.AddComponent<engine::BoxCollider>();
    truck.AddComponent<Zorbel>();  // no tag: the component alone marks the player's truck
    GameLocation& canyon = *installer.Locations()->GetLocation(LocationType::CANYON);
    // Called directly in place of driving the truck in, so the test depends on how the location
    // recognizes the player and not on physics.
    canyon.OnColliderFullyInside(collider);
    EXPECT_EQ(canyon.VisitsAmount(), 1);
}

TEST_F(WorldLayoutTest, NavigationMeshJoinsTheLocationsOnceTheGatesOpen) {
    engine::PhysicsWorld::Of(world).SetLayers(engine::PhysicsLayers::LoadFile(LayoutAssets() / "physics/layers.json"));
    LocationInstaller& installer = Build();
    world.RunFrames(1);
    auto& nav = engine::NavMesh::Of(world);
    ASSERT_EQ(nav.Bake(), engine::NavBakeResult::Baked);
    engine::Vec3 home(0, 0, -20), canyonCentre(0, 0, 100), start, end;
    // Moves the rough point onto the mesh, searching within 2 units. Both points are found once
    // and used again after the second bake.
    ASSERT_TRUE(nav.SamplePosition(home, 2, start));
    ASSERT_TRUE(nav.SamplePosition(canyonCentre, 2, end));
    std::vector<engine::Vec3> corners;
    // A path may be returned that stops short, so its last corner must also lie within 1 unit of
    // the goal. The corners are read only when the call succeeded.
    auto reaches = [&] { return nav.CalculatePath(start, end, corners) && glm::length(corners.back() - end) < 1.0f; };
    EXPECT_FALSE(reaches()) << "the closed gate must block the way";
    for (auto* b : installer.gameObject().GetComponentsInChildren<Barrier>(true)) b->SetState(true, true);
    world.RunFrames(1);
    // The mesh still describes the closed gates until it is baked again, so opening the barriers
    // alone would not be enough for the path.
    nav.Bake();
    EXPECT_TRUE(reaches());
}

}  // namespace
