// Automatic doors: open and close timings, reversing from a half-open pose, per-leaf closed poses.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/DoorComponents.h"
#include "world/DoorsDetector.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// One leaf that slides from x = 0 to 2 and shrinks from 1 to 0.5, with 1 s for each direction. The
// detector gets a pointer to data, so data must stay alive as long as the doors move. Tests pass
// the visitor's collider straight to the trigger callbacks instead of driving it anywhere.
struct DoorRig {
    engine::World world;
    InteractableDoorData data;
    engine::GameObject* leaf = nullptr;
    DoorsDetector* detector = nullptr;
    engine::GameObject* visitor = nullptr;

    DoorRig() {
        data.OpenStateVector = {2, 0, 0};
        data.OpenStateScale = 0.5f;
        data.OpenDuration = 1.0f;
        data.CloseDuration = 1.0f;
        leaf = &world.CreateObject("leaf");
        leaf->transform().SetLocalPosition({0, 0, 0});
        engine::GameObject& go = world.Instantiate("doors", [&](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>(engine::Vec3(4, 4, 4));
            root.AddComponent<DoorsDetector>(std::vector<InteractableDoorItem>{{leaf, &data}});
        });
        detector = go.GetComponent<DoorsDetector>();
        visitor = &world.CreateObject("truck");
        visitor->AddComponent<engine::BoxCollider>(engine::Vec3(1, 1, 1));
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so 0.25 s is 15 frames and a product just under
        // a whole number does not lose one.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Frame(1.0 / 60.0);
    }
    float X() const { return leaf->transform().LocalPosition().x; }
    float Scale() const { return leaf->transform().LocalScale().x; }
};

}  // namespace

TEST(DoorsDetector, OpensLinearlyWithTheScaleDoneAtHalfTime) {
    DoorRig d;
    d.detector->OnTriggerEnter(*d.visitor->GetComponent<engine::BoxCollider>());
    d.Seconds(0.25);
    EXPECT_NEAR(d.X(), 0.5f, 0.05f);
    EXPECT_NEAR(d.Scale(), 0.75f, 0.02f);
    d.Seconds(0.25);
    EXPECT_NEAR(d.X(), 1.0f, 0.05f);
    EXPECT_NEAR(d.Scale(), 0.5f, 1e-4);
    d.Seconds(0.6);
    EXPECT_NEAR(d.X(), 2.0f, 1e-4);
}

TEST(DoorsDetector, ClosesFromWhereItIsWithTheScaleStartingAQuarterLate) {
    DoorRig d;
    d.detector->OpenDoors();
    d.Seconds(0.5);  // half open: x = 1, scale already 0.5
    d.detector->OnTriggerExit(*d.visitor->GetComponent<engine::BoxCollider>());
    d.Seconds(0.2);
    EXPECT_NEAR(d.X(), 1.0f - 0.2f, 0.05f);  // back over 1 s from x = 1
    EXPECT_NEAR(d.Scale(), 0.5f, 1e-4);      // the scale has not started yet
    d.Seconds(0.3);                          // 0.5 s into the close: the scale is a third of the way
    // The scale waits 0.25 s and then uses the remaining 0.75 s, so here it has done (0.5 - 0.25)
    // / 0.75 = 1/3 of its way back to 1.
    EXPECT_NEAR(d.Scale(), 0.5f + 0.5f / 3.0f, 0.03f);
    d.Seconds(0.55);
    EXPECT_NEAR(d.X(), 0.0f, 1e-4);
    EXPECT_NEAR(d.Scale(), 1.0f, 1e-4);

    // A quick re-entry reverses from the current pose.
    d.detector->CloseDoors();
    d.detector->OpenDoors();
    d.Seconds(0.1);
    // The leaf is only about 0.2 from its closed place, but a close from partway still gets its
    // full second, as above, so the wait is a little longer than that.
    d.detector->CloseDoors();
    d.Seconds(1.05);
    EXPECT_NEAR(d.X(), 0.0f, 1e-4);
}

// Two doors of one kind share the data; each leaf closes back to its own place.
TEST(DoorsDetector, LeavesSharingDataKeepTheirOwnClosedPose) {
    DoorRig d;
    engine::GameObject& other = d.world.CreateObject("leaf2");
    other.transform().SetLocalPosition({10, 0, 0});
    engine::GameObject& go = d.world.Instantiate("doors2", [&](engine::GameObject& root) {
        root.AddComponent<engine::BoxCollider>(engine::Vec3(4, 4, 4));
        root.AddComponent<DoorsDetector>(std::vector<InteractableDoorItem>{{&other, &d.data}});
    });
    d.detector->OpenDoors();
    d.Seconds(1.1);
    d.detector->CloseDoors();
    // One leaf closes while the other opens, both using the same data. A closed pose kept in that
    // data would send one leaf to the other's place; x = 0 and x = 10 tell them apart.
    go.GetComponent<DoorsDetector>()->OpenDoors();
    d.Seconds(1.1);
    go.GetComponent<DoorsDetector>()->CloseDoors();
    d.Seconds(1.1);
    EXPECT_NEAR(d.X(), 0.0f, 1e-4);
    EXPECT_NEAR(other.transform().LocalPosition().x, 10.0f, 1e-4);
}

TEST(DoorsDetector, AuthoredInASceneDocument) {
    engine::Log::SetQuiet(true);
    engine::World world;
    engine::ComponentRegistry registry;
    RegisterDoorComponents(registry);
    std::vector<std::string> problems;
    engine::GameObject* gate = engine::SceneDocument::BuildPrefab(world, registry, nlohmann::json::parse(R"({"root": {
        "name": "Gate", "children": [
            {"name": "LeafL", "position": [-1, 0, 0]},
            {"name": "Detector", "components": [{"type": "DoorsDetector", "fields": {"doorItems": [
                {"leaf": {"ref": "Gate/LeafL"}, "openPosition": [-3, 0, 0], "openScale": 0.5, "openDuration": 1}]}}]}]}})"),
                                                                  "gate.json", nullptr, nullptr, problems);
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0]);
    auto* detector = gate->transform().FindDeep("Detector")->gameObject().GetComponent<DoorsDetector>();
    ASSERT_NE(detector, nullptr);
    detector->OpenDoors();
    // 66 frames are 1.1 s, a little past the authored openDuration of 1.
    for (int i = 0; i < 66; ++i) world.Frame(1.0 / 60.0);
    engine::Transform& leaf = *gate->transform().FindDeep("LeafL");
    // The leaf started at x = -1, so openPosition is a place and not an offset, which would have
    // ended at -4.
    EXPECT_NEAR(leaf.LocalPosition().x, -3, 1e-4);
    EXPECT_NEAR(leaf.LocalScale().x, 0.5f, 1e-4);
    detector->CloseDoors();
    for (int i = 0; i < 50; ++i) world.Frame(1.0 / 60.0);  // 0.75 s by default
    EXPECT_NEAR(leaf.LocalPosition().x, -1, 1e-4);

    problems.clear();
    // Two mistakes in one item, a reference to an object that does not exist and a negative
    // duration, must both be reported; the list was cleared so that only these count.
    engine::SceneDocument::BuildPrefab(world, registry, nlohmann::json::parse(R"({"root": {"name": "Bad", "components": [
        {"type": "DoorsDetector", "fields": {"doorItems": [{"leaf": {"ref": "Bad/Nothing"}, "openDuration": -1}]}}]}})"),
                                       "bad.json", nullptr, nullptr, problems);
    EXPECT_GE(problems.size(), 2u);
    engine::Log::SetQuiet(false);
}
