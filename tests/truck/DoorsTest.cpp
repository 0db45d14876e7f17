// Automatic doors: open and close timings, reversing from a half-open pose, per-leaf closed poses.
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "world/DoorsDetector.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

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
    EXPECT_NEAR(d.Scale(), 0.5f + 0.5f / 3.0f, 0.03f);
    d.Seconds(0.55);
    EXPECT_NEAR(d.X(), 0.0f, 1e-4);
    EXPECT_NEAR(d.Scale(), 1.0f, 1e-4);

    // A quick re-entry reverses from the current pose.
    d.detector->CloseDoors();
    d.detector->OpenDoors();
    d.Seconds(0.1);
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
    go.GetComponent<DoorsDetector>()->OpenDoors();
    d.Seconds(1.1);
    go.GetComponent<DoorsDetector>()->CloseDoors();
    d.Seconds(1.1);
    EXPECT_NEAR(d.X(), 0.0f, 1e-4);
    EXPECT_NEAR(other.transform().LocalPosition().x, 10.0f, 1e-4);
}
