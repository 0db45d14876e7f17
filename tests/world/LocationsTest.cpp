/*
 * Checks how colliders pass between location volumes, how locations unlock with the player's
 * level, and how gates follow that level. Tests add locations to one controller and call the
 * trigger callbacks by hand, so nothing depends on physics moving a truck. The controller's
 * resolver holds the one location a collider is in; a change of it reaches the visit count, the
 * controller's signal and a spy on the truck. Levels and saved counts live in fakes that the tests
 * set and read directly. The glacier tests check its handling changes, first as plain functions
 * and then through a modifier object.
 */
#include "support/SpawnersTestSupport.h"

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Barrier.h"
#include "truck/ILocationChangeHandler.h"
#include "world/CollidersLocationResolver.h"
#include "world/GameLocation.h"
#include "world/GatesPopUp.h"
#include "world/GlacierLocation.h"
#include "world/LocationController.h"
#include "world/LocationGatesController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace game;
using spawners_test::FakeDataProvider;
using spawners_test::FakeExperience;

namespace {

// Records changes in the order they arrive. Sitting on the same object as the truck's collider is
// all it takes to be told of them.
struct ChangeSpy : engine::Component, ILocationChangeHandler {
    std::vector<LocationType> changes;
    void OnLocationChanged(GameLocation& l) override { changes.push_back(l.Type()); }
};

class LocationsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override { engine::Log::SetQuiet(false); }

    GameLocation& AddLocation(LocationType type, int level) {
        auto& o = world.CreateObject(std::string(ToString(type)));
        auto& l = o.AddComponent<GameLocation>(type, level);
        l.Initialize(exp, data);
        controller->AddLocation(l);
        return l;
    }
    void EnableController() {
        // The controller's component is created with the fixture, before any location exists.
        // Switching its object off and on takes it through enabling again with the locations in
        // place, so call this after AddLocation.
        controllerObject->SetActive(false);
        controllerObject->SetActive(true);
    }
    engine::Collider& MakeTruck() {
        auto& o = world.CreateObject("truck");
        // The tag sets this collider apart from the untagged bot, whose entry changes its location
        // but counts no visit.
        o.SetTag("Player");
        spy = &o.AddComponent<ChangeSpy>();
        return o.AddComponent<engine::BoxCollider>();
    }

    engine::World world;
    FakeDataProvider data;
    FakeExperience exp;
    engine::GameObject* controllerObject = &world.CreateObject("locations");
    LocationController* controller = &controllerObject->AddComponent<LocationController>();
    ChangeSpy* spy = nullptr;
};

TEST_F(LocationsTest, OverlapKeepsOldestLocationUntilLeft) {
    auto& a = AddLocation(LocationType::CANYON, 1);
    auto& b = AddLocation(LocationType::BEACH, 1);
    EnableController();
    auto& truck = MakeTruck();
    auto& resolver = controller->Resolver();

    a.OnTriggerEnter(truck);  // from outside every volume: at once
    EXPECT_EQ(resolver.CurrentLocationOf(truck), &a);
    b.OnTriggerEnter(truck);  // into the overlap: still A
    EXPECT_EQ(resolver.CurrentLocationOf(truck), &a);
    // A visit counts when a location becomes the current one, not when its volume is entered.
    EXPECT_EQ(b.VisitsAmount(), 0);
    b.OnTriggerExit(truck);  // dipped into B and backed out
    EXPECT_EQ(spy->changes, (std::vector<LocationType>{LocationType::CANYON}));

    b.OnTriggerEnter(truck);
    a.OnTriggerExit(truck);  // fully left A: B now
    EXPECT_EQ(resolver.CurrentLocationOf(truck), &b);
    EXPECT_EQ(spy->changes, (std::vector<LocationType>{LocationType::CANYON, LocationType::BEACH}));
    EXPECT_EQ(a.VisitsAmount(), 1);
    // Entered twice but current once, so the count is 1; the same number is stored under a key
    // built from the type's name.
    EXPECT_EQ(b.VisitsAmount(), 1);
    EXPECT_EQ(data.longs["Location.BEACH.Variable.VisitsAmount"], 1);

    b.OnTriggerExit(truck);  // inside none: forgotten, no event
    EXPECT_EQ(resolver.TrackedCount(), 0u);
    a.OnTriggerExit(truck);  // exit without a record is ignored
    EXPECT_EQ(spy->changes.size(), 2u);
}

TEST_F(LocationsTest, OnlyThePlayerTruckCountsVisits) {
    auto& a = AddLocation(LocationType::PORT, 1);
    EnableController();
    auto& botObject = world.CreateObject("bot");
    auto& bot = botObject.AddComponent<engine::BoxCollider>();
    int changed = 0;
    auto c = controller->ColliderChangedLocation.Connect([&](GameLocation&, engine::Collider&) { ++changed; });
    a.OnTriggerEnter(bot);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(a.VisitsAmount(), 0);
}

TEST_F(LocationsTest, AvailabilityRaisedAtEveryLevelUntilFirstVisit) {
    auto& glacier = AddLocation(LocationType::GLACIER, 3);
    EnableController();
    std::vector<LocationType> opened;
    auto c = controller->LocationBecameAvailable.Connect([&](GameLocation& l) { opened.push_back(l.Type()); });
    exp.SetLevel(2);
    EXPECT_TRUE(opened.empty());
    // The glacier needs level 3: level 2 raises nothing, 3 and 4 raise one signal each, and after
    // the truck's visit level 5 adds none, so the total stays at 2.
    exp.SetLevel(3);
    exp.SetLevel(4);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(controller->GetAvailableLocations(), std::vector<GameLocation*>{&glacier});
    glacier.OnTriggerEnter(MakeTruck());
    exp.SetLevel(5);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(LocationsTest, QueriesKeepTheControllerOrder) {
    auto& a = AddLocation(LocationType::POLYGON, 0);
    auto& b = AddLocation(LocationType::CITY, 9);
    auto& c = AddLocation(LocationType::CANYON, 2);
    // An empty list selects every location. Otherwise the list only filters: asking for CANYON
    // then POLYGON still gives the order of adding. The required level plays no part, as CITY at
    // level 9 is returned too.
    EXPECT_EQ(controller->GetLocations({}), (std::vector<GameLocation*>{&a, &b, &c}));
    EXPECT_EQ(controller->GetLocations({LocationType::CANYON, LocationType::POLYGON}), (std::vector<GameLocation*>{&a, &c}));
    EXPECT_EQ(controller->GetLocation(LocationType::CITY), &b);
    EXPECT_EQ(controller->GetLocation(LocationType::JUNGLE), nullptr);
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_THROW(a.GetInteractiveObject<Barrier>(), std::logic_error);
}

TEST(GlacierLocationTest, WobbleWhileMovingAndSlowerRates) {
    struct Case {
        float angle, speed;
        double t;
        float expected;
    };
    const double quarter = std::acos(-1.0) / 4.0;  // sin(2t) = 1
    // The result is angle + 30 * sin(2t) for a speed above 0, and just angle otherwise. So 10
    // becomes 10 + 30 = 40 at one quarter, -20 stays as it is at t = 0, and 0 becomes -30 at three
    // quarters, where the sine is -1.
    for (const Case& c : {Case{10, 5, quarter, 40}, Case{10, 0, quarter, 10}, Case{10, -1, quarter, 10}, Case{-20, 1, 0.0, -20},
                          Case{0, 1, 3 * quarter, -30}})
        EXPECT_NEAR(GlacierLocation::ModifyRotation(c.angle, c.speed, c.t), c.expected, 1e-4) << c.angle << " " << c.t;
    EXPECT_FLOAT_EQ(GlacierLocation::ModifyAcceleration(20), 10);
    EXPECT_FLOAT_EQ(GlacierLocation::ModifyBrakingRate(20), 6);
}

TEST_F(LocationsTest, GatesShowProgressAndOpenOnlyAtTheNextEntry) {
    AddLocation(LocationType::VOLCANO, 5);
    EnableController();
    exp.level = 3;
    auto& gateObject = world.CreateObject("gate");
    auto& popUpObject = world.CreateObject("popup", &gateObject.transform());
    auto& popUp = popUpObject.AddComponent<GatesPopUp>();
    auto& barrier = gateObject.AddComponent<Barrier>();
    barrier.SetState(false, true);
    auto& gate = gateObject.AddComponent<LocationGatesController>(LocationType::VOLCANO);
    gate.AddBarrier(barrier);
    gate.SetPopUp(&popUp);
    gate.Initialize(*controller, exp);
    world.RunFrames(1);
    EXPECT_EQ(popUp.LevelValue(), 5);
    EXPECT_EQ(popUpObject.transform().LocalScale().x, 0.0f);

    auto& truck = MakeTruck();
    gate.OnTriggerExit(truck);  // hiding a pop-up never shown is harmless
    gate.OnTriggerEnter(truck);
    EXPECT_FLOAT_EQ(popUp.SliderValue(), 0.6f);
    EXPECT_EQ(popUp.SliderText(), "3/5");
    world.RunFrames(20);
    EXPECT_NEAR(popUpObject.transform().LocalScale().x, 1.0f, 1e-4);

    exp.SetLevel(5);  // reached while waiting inside: nothing opens yet
    EXPECT_FALSE(gate.IsOpen());
    gate.OnTriggerExit(truck);
    world.RunFrames(20);
    EXPECT_NEAR(popUpObject.transform().LocalScale().x, 0.0f, 1e-4);
    // The level is checked on entry, so it takes leaving and coming back to open the gate and its
    // barrier.
    gate.OnTriggerEnter(truck);
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_TRUE(barrier.IsOpen());
    world.RunFrames(20);
    EXPECT_NEAR(popUpObject.transform().LocalScale().x, 0.0f, 1e-4);  // not shown again
}

TEST_F(LocationsTest, GateOfAnAvailableLocationOpensAtStart) {
    AddLocation(LocationType::CITY, 2);
    EnableController();
    exp.level = 2;
    auto& gateObject = world.CreateObject("gate");
    // Level 2 meets a requirement of 2 exactly, and the gate opens without any entry. It has no
    // barrier or pop-up here, so both must stay optional.
    auto& gate = gateObject.AddComponent<LocationGatesController>(LocationType::CITY);
    gate.Initialize(*controller, exp);
    world.RunFrames(1);
    EXPECT_TRUE(gate.IsOpen());
}

}  // namespace

TEST(GlacierLocation, ItsModifierReachesTheTruckThroughTheMovementCore) {
    engine::World world;
    auto& glacier = world.CreateObject("Glacier").AddComponent<GlacierLocation>(4);
    auto& plain = world.CreateObject("Canyon").AddComponent<GameLocation>(LocationType::CANYON, 2);
    MovementCoreModifier ice = glacier.GetMovementCoreModifier();
    EXPECT_FLOAT_EQ(ice.ModifyAcceleration(10.0f), 5.0f);
    EXPECT_FLOAT_EQ(ice.ModifyBrakingRate(10.0f), 3.0f);
    EXPECT_FLOAT_EQ(ice.ModifyRotation(40.0f, 0.0f), 40.0f);  // a standing truck never turns by itself
    world.RunFrames(30);                                      // half a real second: sin(1) ≠ 0
    // The modifier was taken before the frames ran, so it has to read the world's clock at each
    // call and not when it is made. At 0.5 s the result is 40 + 30 * sin(1), about 65.2.
    EXPECT_NEAR(ice.ModifyRotation(40.0f, 5.0f), 40.0f + 30.0f * std::sin(2.0 * world.GetTime().realtimeSinceStartup), 1e-3);
    MovementCoreModifier dry = plain.GetMovementCoreModifier();
    EXPECT_FLOAT_EQ(dry.ModifyAcceleration(10.0f), 10.0f);
    EXPECT_FLOAT_EQ(dry.ModifyRotation(40.0f, 5.0f), 40.0f);
}
