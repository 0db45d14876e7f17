/*
 * Checks the tweens that drive a transform: moves, rotations, scales, jumps, paths, shakes and
 * punches. A test starts a tween on the fixture's child object, runs as many frames as reach a
 * telling moment, often the half-way point, and compares the transform with the value worked out
 * by hand. Tweens started later begin from where earlier ones left the transform, so the order of
 * the steps within a test matters.
 */
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "support/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

void ExpectVec(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTweensTest : public TweenFixture {
protected:
    // Members are initialised in this order, and each of the next two uses the one before it, so
    // they must not be rearranged.
    GameObject& parent = world.CreateObject("parent");
    GameObject& go = world.CreateObject("child", &parent.transform());
    Transform& t = go.transform();
};

TEST_F(TransformTweensTest, MovesWorldAndLocalWholeOrOneAxis) {
    parent.transform().SetPosition({100, 0, 0});
    t.SetLocalPosition({1, 2, 3});
    DOMove(t, {110, 10, 10}, 1);
    world.RunFrames(60, kFrame);
    ExpectVec(t.Position(), {110, 10, 10});
    // The parent stands at x = 100, so world 110 is local 10.
    ExpectVec(t.LocalPosition(), {10, 10, 10});

    DOLocalMoveY(t, 0, 0.5f);
    DOLocalMoveX(t, 20, 1.0f);  // axes tween independently at the same time
    world.RunFrames(30, kFrame);
    // After half a second y has finished its 0.5 s tween, and x is half way from 10 to 20.
    ExpectVec(t.LocalPosition(), {15, 0, 10});
    world.RunFrames(30, kFrame);
    ExpectVec(t.LocalPosition(), {20, 0, 10});
    DOMoveZ(t, -5, 0.5f);
    world.RunFrames(30, kFrame);
    ExpectVec(t.Position(), {120, 0, -5});
    DOLocalMove(t, {0.4f, 0, 0}, 0.1f, true);  // snapping writes whole numbers
    world.RunFrames(3, kFrame);
    // Read half way on purpose: without snapping x would be 20 + (0.4 - 20) / 2 = 10.2, so the
    // test sees values in flight being rounded, not only the last one.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, std::round(t.LocalPosition().x));
}

TEST_F(TransformTweensTest, RotationBeyond360TurnsAllTheWayRound) {
    // A turn of 360° ends where it began, so only the orientations on the way can show that it was
    // made at all.
    DOLocalRotate(t, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetLoops(-1, LoopType::Yoyo);
    world.RunFrames(30, kFrame);
    ExpectVec(t.Rotation() * vec3::Right, vec3::Left);  // half way: 180°
    world.RunFrames(15, kFrame);
    ExpectVec(t.Rotation() * vec3::Right, vec3::Down);  // 270° about +Z
    world.RunFrames(15, kFrame);
    ExpectVec(t.Rotation() * vec3::Right, vec3::Right);
    // The endless yoyo would otherwise go on writing the same rotation as the next tween.
    DOKill(t);
    // The shortest way: 270° reached by turning 90° the other way (never through 180°).
    DORotate(t, {0, 0, 270}, 1);
    world.RunFrames(30, kFrame);
    const Vec3 half = t.Rotation() * vec3::Right;
    // Half of the short turn is -45°, where x is about 0.71; the long way would be at 135°, with x
    // about -0.71.
    EXPECT_GT(half.x, 0.5f);
    world.RunFrames(30, kFrame);
    ExpectVec(t.Rotation() * vec3::Right, vec3::Down);
}

TEST_F(TransformTweensTest, ScaleUniformAndPerAxis) {
    DOScale(t, 2, 0.5f);
    world.RunFrames(30, kFrame);
    ExpectVec(t.LocalScale(), {2, 2, 2});
    DOScaleX(t, 0, 0.5f);
    DOScaleZ(t, 4, 0.5f);
    world.RunFrames(30, kFrame);
    ExpectVec(t.LocalScale(), {0, 2, 4});
}

TEST_F(TransformTweensTest, JumpArcsAndLands) {
    struct Case {
        int jumps;
        float midHeight;
    };
    // At half time a single jump is at its peak of 5, while the first of two jumps has just landed
    // at 0.
    for (Case c : {Case{1, 5.0f}, Case{2, 0.0f}}) {
        SCOPED_TRACE(c.jumps);
        // Both cases share the transform, and the previous jump left it at x = 10.
        t.SetPosition({0, 0, 0});
        DOJump(t, {10, 0, 0}, 5, c.jumps, 1);
        world.RunFrames(30, kFrame);
        EXPECT_NEAR(t.Position().x, 5.0f, 1e-3f);
        EXPECT_NEAR(t.Position().y, c.midHeight, 1e-2f);
        world.RunFrames(30, kFrame);
        ExpectVec(t.Position(), {10, 0, 0});
    }
}

TEST_F(TransformTweensTest, PathsPassThroughTheirPoints) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(static_cast<int>(type));
        t.SetPosition({0, 0, 0});
        DOPath(t, {{10, 0, 0}, {10, 0, 10}}, 1, type);
        world.RunFrames(30, kFrame);  // constant speed on a symmetric path: the corner at half time
        // Both legs are 10 long, so half the time ends at the corner. The curved path is given a
        // wider tolerance there.
        ExpectVec(t.Position(), {10, 0, 0}, type == PathType::Linear ? 1e-3f : 0.3f);
        world.RunFrames(30, kFrame);
        ExpectVec(t.Position(), {10, 0, 10});
    }
}

TEST_F(TransformTweensTest, ShakeStaysWithinStrengthAndReturnsDeterministically) {
    auto run = [](World& w) {
        GameObject& o = w.CreateObject("o");
        o.transform().SetLocalPosition({1, 1, 0});
        DOShakePosition(o.transform(), 1, Vec3(7, 7, 0), 10, 90, false, true);
        float far = 0;
        Vec3 sample{};
        for (int i = 0; i < 60; ++i) {
            w.Frame(kFrame);
            Vec3 off = o.transform().LocalPosition() - Vec3(1, 1, 0);
            EXPECT_LE(std::abs(off.x), 7.0f + 1e-3f);
            EXPECT_FLOAT_EQ(off.z, 0.0f);
            far = std::max(far, glm::length(off));
            // Taken in mid-shake, as the final position is the same whatever the random numbers
            // were.
            if (i == 20) sample = off;
        }
        // Without this a shake that never moved would pass the other checks.
        EXPECT_GT(far, 1.0f);
        ExpectVec(o.transform().LocalPosition(), {1, 1, 0});
        return sample;
    };
    World a, b;
    // Both worlds get the same seed before their shake starts; it is what makes the two samples
    // equal.
    a.Rng().Seed(7);
    b.Rng().Seed(7);
    ExpectVec(run(a), run(b), 1e-6f);
}

TEST_F(TransformTweensTest, PunchSwingsAndSettlesBack) {
    float most = 0, least = 1;
    // Two loops of 0.5 s fill the 60 frames below. A punch of 0.1 on a scale of 1 may reach 1.1 at
    // most.
    DOPunchScale(t, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1).SetLoops(2);
    for (int i = 0; i < 60; ++i) {
        world.Frame(kFrame);
        most = std::max(most, t.LocalScale().x);
        least = std::min(least, t.LocalScale().x);
    }
    EXPECT_GT(most, 1.05f);
    EXPECT_LE(most, 1.1f + 1e-4f);
    EXPECT_LT(least, 0.97f);  // elasticity 1 swings past the start
    ExpectVec(t.LocalScale(), {1, 1, 1});
}

TEST_F(TransformTweensTest, DOKillStopsOnlyThisTransform) {
    GameObject& other = world.CreateObject("other");
    DOMoveX(t, 10, 1);
    DOScale(t, 3, 1);
    DOMoveX(other.transform(), 10, 1);
    world.RunFrames(30, kFrame);
    // Completing moves both of this transform's tweens from half way to their end values, and the
    // count covers the move and the scale but not the other object's tween.
    EXPECT_EQ(DOKill(t, true), 2);
    EXPECT_FLOAT_EQ(t.Position().x, 10.0f);
    EXPECT_FLOAT_EQ(t.LocalScale().y, 3.0f);
    EXPECT_NEAR(other.transform().Position().x, 5.0f, 1e-3f);
    EXPECT_TRUE(TweenManager::Of(world).IsTweening(&other.transform()));
}

}  // namespace
