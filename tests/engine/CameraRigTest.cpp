/*
 * Runs a small camera rig frame by frame and compares where the real camera ends up. CameraBrain
 * picks the virtual camera with the highest priority and moves the Camera on its own object to
 * that pose, cutting or blending. The tests change priorities, targets, body modes or noise, and
 * call RunFrames before looking, since the pose is updated by the frame.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Each test gets a new World with two rival virtual cameras, main leading extra by 100 to 99. The
// raw pointers refer to objects the World holds, so they are valid only until their object is
// destroyed.
class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<Camera>();
        brain = &cam.AddComponent<CameraBrain>();
        // At 60 frames per second a one second blend takes 60 frames; the frame counts in the
        // tests rest on this.
        brain->SetDefaultBlend(1.0f);
        target = &world.CreateObject("truck");
        unit = &world.CreateObject("unit");
        // Far from the truck, so the two virtual cameras have clearly different poses and a blend
        // between them can be measured.
        unit->transform().SetPosition({100, 0, 0});

        GameObject& m = world.CreateObject("CM main");
        main = &m.AddComponent<VirtualCamera>();
        main->SetPriority(100);
        main->SetBody(CameraBody::FollowOffset);
        main->SetFollowOffset({0, 10, -10});
        main->SetFollow(&target->transform());
        noise = &m.AddComponent<CameraNoise>();

        GameObject& a = world.CreateObject("CM additional");
        extra = &a.AddComponent<VirtualCamera>();
        extra->SetPriority(99);
        extra->SetBody(CameraBody::Framing);
        extra->SetCameraDistance(90);
        extra->SetFramingEuler({55, 0, 0});
        extra->SetFollow(&unit->transform());
    }

    World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    GameObject* target = nullptr;
    GameObject* unit = nullptr;
    VirtualCamera* main = nullptr;
    VirtualCamera* extra = nullptr;
    CameraNoise* noise = nullptr;
};
}  // namespace

TEST_F(CameraRigTest, HighestPriorityLeadsAndBlendsEase) {
    world.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);
    ExpectNear(camera->transform().Position(), {0, 10, -10});  // the first live camera is a cut
    target->transform().SetPosition({5, 0, 0});
    world.RunFrames(1);
    ExpectNear(camera->transform().Position(), {5, 10, -10});

    // The unlock shot: raised above the main camera, it takes over with a blend.
    extra->SetPriority(101);
    // Framing puts the camera 90 units back from its target along the view direction, so the
    // expected position is worked out in the same way here.
    Vec3 framed = unit->transform().Position() - (QuatFromEuler({55, 0, 0}) * vec3::Forward) * 90.0f;
    world.RunFrames(30);  // half of the 1 s blend: eased, so exactly half way
    EXPECT_EQ(brain->ActiveVirtualCamera(), extra);
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(camera->transform().Position(), (Vec3(5, 10, -10) + framed) * 0.5f, 0.05f);
    // With the 30 frames before, this makes 61, one more than the blend needs, so rounding of the
    // frame time cannot leave it unfinished.
    world.RunFrames(31);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(camera->transform().Position(), framed);
    ExpectNear(camera->transform().Forward(), QuatFromEuler({55, 0, 0}) * vec3::Forward);

    extra->SetPriority(99);
    world.RunFrames(61);
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);
    ExpectNear(camera->transform().Position(), {5, 10, -10});

    // A destroyed follow target leaves the camera where it was instead of reading freed memory.
    world.DestroyImmediate(*target);
    world.RunFrames(1);
    ExpectNear(camera->transform().Position(), {5, 10, -10});
}

TEST_F(CameraRigTest, NoiseShakesOnlyWhileAmplitudeIsRaised) {
    world.RunFrames(1);
    // The target stands still in this test, so any later distance from this position comes from
    // the noise alone.
    Vec3 calm = camera->transform().Position();
    noise->SetAmplitudeGain(1);
    noise->SetFrequencyGain(1);
    float maxOffset = 0;
    for (int i = 0; i < 20; ++i) {
        world.RunFrames(1);
        maxOffset = std::max(maxOffset, Distance(camera->transform().Position(), calm));
    }
    // The lower bound shows that there is a shake at all, the upper one that it stays small.
    EXPECT_GT(maxOffset, 0.05f);
    EXPECT_LT(maxOffset, 1.0f);
    ExpectNear(main->transform().Position(), calm);  // the virtual camera itself stays calm
    noise->SetAmplitudeGain(0);
    world.RunFrames(1);
    // The offset does not build up from frame to frame: one frame at zero amplitude brings the
    // camera back.
    ExpectNear(camera->transform().Position(), calm);
}

TEST_F(CameraRigTest, ThirdPersonSitsBehindTheTargetsYaw) {
    main->SetBody(CameraBody::ThirdPerson);
    main->SetFollowOffset({0, 6, -15});
    target->transform().SetRotation(QuatFromEuler({0, 90, 0}));  // facing +X
    world.RunFrames(1);
    // The offset turns with the target: a yaw of 90 degrees takes 15 units back along Z to 15 back
    // along X, so (0, 6, -15) becomes (-15, 6, 0).
    ExpectNear(camera->transform().Position(), {-15, 6, 0});
    // Leaves room for a downward tilt: looking from there straight at the target's origin gives 15
    // / sqrt(261), about 0.93.
    EXPECT_GT(camera->transform().Forward().x, 0.9f);
}
