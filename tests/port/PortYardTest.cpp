/*
 * Runs the authored world with its container yard and checks that the cranes carry out layout
 * switches correctly, when collected trash starts a switch, and where a crane stands to reach a
 * position. The fixture builds the world, finds the single yard controller in it and keeps
 * pointers to both. Tests start a switch through the switcher or by reporting collected trash,
 * then step frames until the switcher is idle and the cranes are home. Only then are the
 * containers compared with the layout.
 */
#include "boot/BootComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "port/Container.h"
#include "port/ContainerPosition.h"
#include "port/Crane.h"
#include "port/CraneStates.h"
#include "port/CranesController.h"
#include "port/LayoutSwitcher.h"
#include "port/MoveRequest.h"
#include "support/ExpectedErrors.h"
#include "world/LocationInstaller.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace game;

namespace {

// JH_ASSETS overrides the asset folder; otherwise the relative path makes the result depend on the
// working directory.
std::filesystem::path YardAssets() {
    const char* env = std::getenv("JH_ASSETS");
    return env ? env : "assets";
}

// The authored world with its container yard, run frame by frame.
class PortYardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The quiet setting is static and would carry over into other tests, so TearDown switches
        // it back.
        engine::Log::SetQuiet(true);
        // Both sets of components must be registered before BuildWorld is given the registry.
        RegisterBootComponents(registry);
        RegisterWorldComponents(registry);
        world.SetClock(clock);
        // The bare world has no trash services: its disposable spawners report that they are unset.
        jh::test::ExpectLoggedErrors();
        auto& o = world.CreateObject("WorldRoot");
        installer = &o.AddComponent<LocationInstaller>();
        installer->BuildWorld(world, registry, YardAssets());
        world.RunFrames(2);
        auto yards = o.GetComponentsInChildren<CranesController>(true);
        // Each problem is a separate non-fatal failure, so all of them are listed before the
        // assertions below can stop the setup.
        for (auto& p : installer->Problems()) ADD_FAILURE() << p;
        // A fatal failure in SetUp keeps the test body from running, so no test sees a null yard.
        ASSERT_EQ(yards.size(), 1u);
        yard = yards[0];
        ASSERT_NE(yard->Switcher(), nullptr);
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    // Runs until every crane is idle and back at its rail's start (or the time runs out).
    bool RunUntilSettled(double seconds = 600) {
        // Simulated time, not real time: the default 600 s is at most 18000 frames of 1/30 s.
        for (int i = 0; i < seconds * 30; ++i) {
            world.RunFrames(1, 1.0 / 30);
            // Both conditions are needed. Just after a switch starts the cranes can still be
            // standing at home, so their positions alone could end the loop before any work was
            // done.
            if (!yard->Switcher()->IsActive() && AllAtRest()) return true;
        }
        return false;
    }
    bool AllAtRest() const {
        for (Crane* c : yard->Cranes()) {
            auto& f = c->Fields();
            if (glm::length(f.CraneTransform->Position() - f.MoveRangeStart->Position()) > 0.01f) return false;
        }
        return true;
    }
    bool LayoutFilled() const {
        for (ContainerPosition* p : yard->Switcher()->CurrentLayout()->Positions) {
            // The link is checked from both ends: the position must hold a container, and that
            // container must name this position as its own.
            if (!p->HasContainer() || p->GetContainer()->Position() != p) return false;
            engine::Vec3 offset = p->GetContainer()->transform().Position() - p->transform().Position();
            // Only the horizontal offset counts; the height of the container against its marker is
            // not checked.
            if (std::abs(offset.x) > 0.01f || std::abs(offset.z) > 0.01f) return false;
        }
        return true;
    }

    // Declared before the world so that it is destroyed after it, since the world is given this
    // clock in SetUp.
    engine::ManualClock clock;
    engine::World world;
    engine::ComponentRegistry registry;
    // Both pointers refer to components owned by the world's objects.
    LocationInstaller* installer = nullptr;
    CranesController* yard = nullptr;
};

TEST_F(PortYardTest, EverySwitchEndsWithTheLayoutFilledAndTheCranesHome) {
    ASSERT_TRUE(installer->Problems().empty());
    ASSERT_EQ(yard->Cranes().size(), 2u);
    EXPECT_EQ(yard->Switcher()->Containers().size(), 7u);
    EXPECT_TRUE(LayoutFilled());
    // A dependent request (the second half of a hand-over) starts only once the first crane set
    // the container down on the hand-over spot.
    int handOvers = 0, violations = 0;
    // Keeps the subscriptions alive through all eight switches and drops them before the fixture's
    // world goes away.
    std::vector<engine::ScopedConnection> spies;
    for (Crane* c : yard->Cranes())
        spies.push_back(c->StateSwitched.Connect([c, &handOvers, &violations](std::type_index t) {
            MoveRequest* r = c->Fields().CurrentRequest;
            // Filters the state changes down to a crane starting to execute a request that depends
            // on another one.
            if (t != typeid(CraneExecuteRequestState) || !r || !r->HasDependency()) return;
            ++handOvers;
            if (!r->CanExecute() || !r->From().HasContainer()) ++violations;
        }));
    for (int i = 0; i < 8; ++i) {
        const ContainersLayout* before = yard->Switcher()->CurrentLayout();
        yard->Switcher()->SwitchToRandomLayout();
        // The random choice must never pick the layout that is already in place.
        EXPECT_NE(yard->Switcher()->CurrentLayout(), before);
        EXPECT_TRUE(yard->Switcher()->IsActive());
        // Fatal, because the next switch must not start while cranes are still busy with this one.
        ASSERT_TRUE(RunUntilSettled()) << "switch " << i;
        EXPECT_TRUE(LayoutFilled()) << "switch " << i;
        for (auto& r : yard->Switcher()->Requests()) EXPECT_TRUE(r->IsCompleted());
    }
    // Without at least one hand-over, a violation count of 0 would prove nothing.
    EXPECT_GT(handOvers, 0);
    EXPECT_EQ(violations, 0);
}

// Two conditions start a switch: enough trash collected and enough time since the last one. The
// time condition is waived for the first switch only.
TEST_F(PortYardTest, TenthCollectionSwitchesAtOnceThenWaitsTheMinimumTime) {
    yard->SetTrashAmountForSwitchLayout(10);
    yard->SetMinSwitchLayoutsTime(60);
    for (int i = 0; i < 9; ++i) yard->OnTrashCollected();
    EXPECT_EQ(yard->Switches(), 0);
    yard->OnTrashCollected();
    EXPECT_EQ(yard->Switches(), 1);  // the first switch needs no waiting
    // While the cranes work, collections only count.
    for (int i = 0; i < 12; ++i) yard->OnTrashCollected();
    EXPECT_EQ(yard->Switches(), 1);
    ASSERT_TRUE(RunUntilSettled());
    // Settled, but not 60 s since the last switch: every further collection retries.
    clock.Set(clock.UtcNow());
    yard->OnTrashCollected();
    EXPECT_EQ(yard->Switches(), 1);
    // The 12 collections made during the work already pass the threshold of 10, so here time alone
    // holds the switch back.
    EXPECT_GE(yard->TrashCollectedAmount(), 10);
    // Takes the clock past the 60 s minimum. The switch itself still comes from the next
    // collection, which also resets the count.
    clock.AdvanceSeconds(61);
    yard->OnTrashCollected();
    EXPECT_EQ(yard->Switches(), 2);
    EXPECT_EQ(yard->TrashCollectedAmount(), 0);
}

TEST_F(PortYardTest, CraneStandsAtItsReachOnTheSideOfTheRailsMiddle) {
    Crane& crane = *yard->Cranes()[0];
    auto& f = crane.Fields();
    for (ContainerPosition* p : crane.ReachablePositions()) {
        // Turns a position into a coordinate along the rail and back into a world point: the place
        // where the crane stands to serve it.
        engine::Vec3 at = crane.RailPoint(crane.RailCoordinateFor(p->transform().Position()));
        engine::Vec3 d = p->transform().Position() - at;
        // The distance is measured on the ground plane, so the height of the crane or the
        // container plays no part.
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), f.WorkRadius, 0.05f) << p->gameObject().Name();
    }
}

}  // namespace
