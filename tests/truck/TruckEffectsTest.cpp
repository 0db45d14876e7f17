// The truck's visual effects: speed lines, drift smoke and tracks, the trash collecting swirl,
// the sci-fi scanner beams and the sci-fi core turning toward the trash it collects.
#include "support/TruckTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "trash/TrashCollectingEffect.h"
#include "truck/DriftEffect.h"
#include "truck/MovementCoreAgent.h"
#include "truck/SciFiCollectorScanner.h"
#include "truck/SciFiCollectorScannerController.h"
#include "truck/SciFiMovementCore.h"
#include "truck/TrashCollector.h"
#include "truck/TrashStorage.h"
#include "truck/TruckEffects.h"
#include "truck/TruckFastEffectController.h"
#include "truck/TruckModel.h"
#include "truck/TruckModels.h"
#include "truck/TruckObjectsDetector.h"
#include "truck/WheelsAnimator.h"

#include <gtest/gtest.h>

using namespace game;
using namespace truck_test;

namespace {

// A movement core that moves nothing. Tests set its speed and target angle by hand and raise the
// interface's events themselves, so each effect is checked against exact input and not against
// driving physics.
struct FakeCore final : IMovementCore {
    MovementCoreAgent* agent = nullptr;
    float speed = 0, target = 0;
    float CurrentSpeed() const override { return speed; }
    float TargetRotationAngle() const override { return target; }
    MovementCoreAgent* CurrentAgent() const override { return agent; }
    // Besides remembering the agent, this hands the core to it. Tests do this before they
    // initialize the effects, which are given the agent and not the core.
    void SetAgent(MovementCoreAgent& a) override {
        agent = &a;
        a.Initialize(*this);
    }
    void SetModifier(MovementCoreModifier) override {}
    void DoMove() override {}
    void ForceMove(const engine::Vec3&, const engine::Quat&) override {}
};

// A stick whose direction the test can change between frames; y is the vertical axis and x the
// horizontal one.
struct EffectsStickInput final : IPlayerInputService {
    engine::Vec2 dir{0, 0};
    float Vertical() const override { return dir.y; }
    float Horizontal() const override { return dir.x; }
    engine::Vec2 Direction() const override { return dir; }
};

// A working storage and collector for effects that react to real collections. The volume of 100
// keeps the room check out of the way, and the slot count defaults to one piece at a time.
struct CollectRig : TrashWorld {
    FakeDataProvider data;
    RecordingExperience exp;
    RecordingResources res;
    FakeCharacteristics chars;
    TrashStorage storage{data, exp, res};
    TrashCollector collector{storage};
    ListAgent* agent;
    explicit CollectRig(float parallel = 1) {
        // Both values must be in the fake before the managers are connected, since the storage and
        // the collector read them at that point.
        chars.values[TruckCharacteristicType::STORAGE_VOLUME] = 100;
        chars.values[TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING] = parallel;
        storage.SetCharacteristicsManager(chars);
        collector.SetCharacteristicsManager(chars);
        agent = &world.CreateObject("truck").AddComponent<ListAgent>(CollectingLayer::PLAYER);
        collector.SetAgent(*agent);
    }
    // Runs whole frames of a sixtieth of a second. Adding 0.5 rounds to the nearest frame, so a
    // product that lands just below a whole number, as 0.3 * 60 may, does not lose a frame.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Frame(1.0 / 60.0);
    }
};

}  // namespace

TEST(TruckFastEffectController, StartsAboveEightyPercentAndStopsBelow) {
    engine::World world;
    LoadParticlePresets(world);
    FakeCore core;
    engine::GameObject& truck = world.Instantiate("truck", [](engine::GameObject& root) {
        root.AddComponent<MovementCoreAgent>();
        AddTruckEffects(root);
    });
    // The agent gets its core before the effect controller is initialized, so the controller finds
    // a complete chain to listen to.
    core.SetAgent(*truck.GetComponent<MovementCoreAgent>());
    auto* fast = truck.GetComponent<TruckFastEffectController>();
    fast->Initialize();
    ASSERT_TRUE(fast->IsInitialized());
    engine::ParticleSystem& fx = *fast->Effect();
    struct Step {
        float normalized;
        bool playing;
    };
    // The order of the steps matters, because 0.8 appears with both results: after 0.81 the effect
    // keeps playing, after 0.79 it stays off. Starting needs more than 0.8 and stopping needs
    // less, so a speed resting on the limit does not make the effect flicker.
    for (Step s : {Step{0.79f, false}, Step{0.81f, true}, Step{0.8f, true}, Step{0.79f, false}, Step{0.8f, false}}) {
        // The event carries the speed and its share of the top speed, taken as 20 here, so 0.79
        // goes with 15.8.
        core.Moving.Invoke({s.normalized * 20, s.normalized});
        EXPECT_EQ(fx.IsPlaying(), s.playing) << s.normalized;
    }
    // Destroyed with the wreck: it no longer listens.
    truck.DestroyComponent(*fast);
    // One frame lets the destruction take full effect before the event is raised again.
    world.Frame(1.0 / 60.0);
    core.Moving.Invoke({20, 1});
    // The effect is read after its controller is gone, so the particle system must not be
    // destroyed together with that component.
    EXPECT_FALSE(fx.IsPlaying());
}

TEST(DriftEffect, SmokeUnderEachRearWheelAndTracksWhileDrifting) {
    engine::World world;
    LoadParticlePresets(world);
    FakeCore core;
    engine::GameObject& truck =
        world.Instantiate("truck", [](engine::GameObject& root) { root.AddComponent<MovementCoreAgent>(); });
    core.SetAgent(*truck.GetComponent<MovementCoreAgent>());
    engine::GameObject& modelObject = world.Instantiate(
        "m", [](engine::GameObject& root) { BuildTruckModel(root, truckmodels::Large); }, &truck.transform());
    TruckModel& model = *modelObject.GetComponent<TruckModel>();
    // Setup connects the drift effect to the agent, so it has to come before the drift events
    // below.
    model.Setup(truck.GetComponent<MovementCoreAgent>(), TruckSkinType::DEFAULT);
    DriftEffect& drift = *modelObject.GetComponent<DriftEffect>();
    ASSERT_EQ(drift.Smokes().size(), 4u);  // two rear axles
    // Tracks are not made one per wheel: the whole model has two, while each of its four rear
    // wheels has its own smoke.
    ASSERT_EQ(drift.Trails().size(), 2u);
    for (auto* s : drift.Smokes()) EXPECT_FALSE(s->IsPlaying());
    // No frame runs between the event and the checks, so the effects must switch inside the event
    // handler itself.
    core.DriftStarted.Invoke();
    for (auto* s : drift.Smokes()) EXPECT_TRUE(s->IsPlaying());
    for (auto* t : drift.Trails()) EXPECT_TRUE(t->Emitting());
    core.DriftEnded.Invoke();
    for (auto* s : drift.Smokes()) EXPECT_FALSE(s->IsPlaying());
    for (auto* t : drift.Trails()) EXPECT_FALSE(t->Emitting());

    // Bound again (the model reused on a new truck): the smoke is not made twice.
    model.Setup(truck.GetComponent<MovementCoreAgent>(), TruckSkinType::PINK);
    // Setup may run many times on one model. Creating smoke on each call would give eight systems
    // here.
    EXPECT_EQ(drift.Smokes().size(), 4u);
}

TEST(TrashCollectingEffect, SwirlEndsInTheLastSecondAndBurstsOnCompletion) {
    CollectRig rig;
    auto config = MakeConfig("box", 40);  // 2 s at 20 per second
    Trash& trash = rig.MakeTrash(config);
    // Added before the agent enters, so the effect is already listening when the collection
    // starts.
    auto& effect = TrashCollectingEffect::AddTo(trash.gameObject());
    engine::ParticleSystem& swirl = *effect.Effect();
    // The burst is the first child of the swirl's object. Both checks of the burst rely on that
    // place in the hierarchy.
    engine::ParticleSystem& burst =
        *swirl.gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
    rig.agent->Enter(trash);
    EXPECT_TRUE(swirl.IsPlaying());
    // After 0.9 s the resistance is 40 - 18 = 22, still above the 20 that one second removes, so
    // the swirl goes on.
    rig.Seconds(0.9);
    EXPECT_TRUE(swirl.IsPlaying());
    rig.Seconds(0.2);  // remaining resistance fell to 20: one second's worth
    EXPECT_FALSE(swirl.IsPlaying());
    // The end of the swirl and the burst are separate moments: nothing bursts until the piece is
    // really collected.
    EXPECT_TRUE(burst.Particles().empty());
    // This brings the total to 2.1 s, just past the 2 s the piece needs.
    rig.Seconds(1.0);
    // A completed piece waits to be set up anew, whereas an interrupted one goes back to waiting
    // for collection.
    EXPECT_EQ(trash.CurrentState(), TrashStateKind::AwaitingSetupTrashState);
    EXPECT_FALSE(burst.Particles().empty());

    // An interrupted collection stops the swirl without the burst.
    CollectRig rig2;
    Trash& other = rig2.MakeTrash(config);
    auto& effect2 = TrashCollectingEffect::AddTo(other.gameObject());
    rig2.agent->Enter(other);
    // Only 0.3 s of 2 s have passed, well before the last second, so it must be the exit that
    // stops the swirl.
    rig2.Seconds(0.3);
    rig2.agent->Exit(other);
    EXPECT_FALSE(effect2.Effect()->IsPlaying());
    EXPECT_TRUE(effect2.Effect()
                    ->gameObject()
                    .transform()
                    .GetChild(0)
                    ->gameObject()
                    .GetComponent<engine::ParticleSystem>()
                    ->Particles()
                    .empty());
}

TEST(SciFiCollectorScannerController, OneBeamPerPieceStretchedToItAndEndingWhenCollected) {
    // Two slots, so that both pieces are collected at the same time and two beams are needed at
    // once.
    CollectRig rig(2);
    engine::GameObject& model =
        rig.world.Instantiate("scifi", [](engine::GameObject& root) { BuildTruckModel(root, truckmodels::SciFi); });
    auto& scanners = *model.GetComponent<SciFiCollectorScannerController>();
    // Connected before any piece enters, because the beams are handed out as collections start.
    scanners.Setup(rig.collector);
    // At 20 per second this piece takes 1 s and the far one 3 s, so one beam falls idle while the
    // other is still at work.
    auto near = MakeConfig("near", 20);
    auto far = MakeConfig("far", 60);
    // The pieces lie on opposite corners, front left and back right, so the nearest emitter
    // differs for each.
    Trash& a = rig.MakeTrash(near, {-6, 0, 8});
    Trash& b = rig.MakeTrash(far, {6, 0, -8});
    rig.agent->Enter(a);
    rig.agent->Enter(b);
    ASSERT_EQ(scanners.Scanners().size(), 2u);
    // A few frames let the beams turn and stretch toward their pieces before they are measured.
    rig.Seconds(0.1);
    for (SciFiCollectorScanner* s : scanners.Scanners()) {
        ASSERT_TRUE(s->IsEnabledOnTarget());
        float distance = glm::length(s->Target()->Position() - s->transform().Position());
        // The beam is stretched along its own z axis by exactly the distance to the piece, so this
        // scale is a length in world units.
        EXPECT_NEAR(s->transform().LocalScale().z, distance, 1e-3);
        // The dot product with a unit vector is the distance times the cosine of the angle, so
        // 0.99 allows the beam to point about 8 degrees off at most.
        EXPECT_GT(glm::dot(s->transform().Forward(), s->Target()->Position() - s->transform().Position()), 0.99f * distance);
    }
    // Each beam leaves from the emitter closest to its piece.
    SciFiCollectorScanner* toA =
        scanners.Scanners()[0]->Target() == &a.Transform() ? scanners.Scanners()[0] : scanners.Scanners()[1];
    // The piece lies at x = -6, z = 8, so its beam must start left of the centre and in front of
    // it.
    EXPECT_LT(toA->transform().Position().x, 0);
    EXPECT_GT(toA->transform().Position().z, 0);
    // 1.1 s have passed in all: enough for the near piece, while the far one still has almost two
    // seconds to go.
    rig.Seconds(1.0);  // the near piece is collected
    EXPECT_FALSE(toA->IsEnabledOnTarget());
    EXPECT_FALSE(toA->gameObject().ActiveSelf());
    // The next piece reuses the idle beam.
    Trash& c = rig.MakeTrash(near, {0, 0, 5});
    rig.agent->Enter(c);
    // The far piece still holds the second beam, so a count of two means that the new piece was
    // given the idle one.
    EXPECT_EQ(scanners.Scanners().size(), 2u);
    EXPECT_TRUE(toA->IsEnabledOnTarget());
}

TEST(SciFiMovementCore, FacesTheTrashBeingCollectedWhenTheStickIsReleased) {
    CollectRig rig;
    SciFiMovementCoreConfig config = SciFiMovementCoreConfig::Default();
    EffectsStickInput input;
    SciFiMovementCore core(config, input, nullptr, rig.collector);
    // The hovering truck is a different object from the one that carries the collecting agent, so
    // gliding away below does not make the trash leave the agent's reach.
    auto& agent = rig.world.CreateObject("hover").AddComponent<MovementCoreAgent>();
    core.SetAgent(agent);
    // 1000 at 20 per second lasts 50 s, far longer than the 7 s of this test, so the trash is
    // being collected throughout.
    auto slow = MakeConfig("slow", 1000);
    Trash& t = rig.MakeTrash(slow, {10, 0, 0});  // to the right
    rig.agent->Enter(t);
    ASSERT_TRUE(rig.collector.IsCollecting());
    int started = 0, stopped = 0;
    core.MoveStarted.Subscribe([&] { ++started; });
    core.MoveStopped.Subscribe([&] { ++stopped; });
    rig.Seconds(2.0);
    // The stick has not been touched, so the turn toward +x can only come from the collected
    // trash.
    EXPECT_NEAR(glm::dot(agent.transform().Forward(), engine::Vec3(1, 0, 0)), 1.0f, 0.02f);

    // Pushing the stick glides that way and faces along it.
    input.dir = {0, -1};
    rig.Seconds(2.0);
    // Holding the stick for two seconds counts as one start, not one per frame.
    EXPECT_EQ(started, 1);
    EXPECT_LT(agent.transform().Position().z, -5);
    // The trash is still being collected, so this also shows that the stick's direction wins over
    // the direction of the trash.
    EXPECT_NEAR(glm::dot(agent.transform().Forward(), engine::Vec3(0, 0, -1)), 1.0f, 0.02f);
    input.dir = {0, 0};
    // The truck glides on after the release; three seconds let the speed fall all the way to zero,
    // which is when the stop is signalled.
    rig.Seconds(3.0);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(core.CurrentSpeed(), 0);
    EXPECT_THROW(core.SetMaxSpeed(-1), std::out_of_range);
}

// Sparks fly when the truck bumps into a crate, not from the floor it stands on.
TEST(TruckObjectsDetector, SparksOnABumpButNotOnTheFloor) {
    engine::World world;
    LoadParticlePresets(world);
    auto& layers = engine::PhysicsWorld::Of(world).Layers();
    auto box = [&](const char* name, engine::Vec3 pos, engine::Vec3 size, const char* layer) -> engine::GameObject& {
        engine::GameObject& o = world.CreateObject(name);
        o.SetLayer(layers.NameToLayer(layer));
        o.transform().SetPosition(pos);
        o.AddComponent<engine::BoxCollider>(size);
        return o;
    };
    // The box is 1 high and centred at -0.5, which puts the surface of the floor at y = 0.
    box("Ground", {0, -0.5f, 0}, {200, 1, 200}, "Ground");
    // Centred at x = 8 and 2 wide, the crate turns its near face to the truck at x = 7.
    box("Crate", {8, 1, 0}, {2, 2, 2}, "Environment");
    // Moves the body in the fixed step, as a movement core would, so the contacts come from real
    // collisions. With zero velocity the truck just stands.
    struct Driver final : engine::Component {
        engine::Vec3 velocity{0, 0, 0};
        void FixedUpdate() override {
            gameObject().GetComponent<engine::CharacterBody>()->Move(velocity, GetTime().fixedDeltaTime);
        }
    };
    engine::GameObject& truck = world.Instantiate("Truck", [&](engine::GameObject& root) {
        root.SetLayer(layers.NameToLayer("Truck"));
        // The centre lies at half the height of 2.5, so the body's lower end is at the truck's
        // origin.
        root.AddComponent<engine::CharacterBody>(1.0f, 2.5f).SetCenter({0, 1.25f, 0});
        root.AddComponent<MovementCoreAgent>();
        root.AddComponent<Driver>();
        AddTruckEffects(root);
    });
    auto* sparks = truck.GetComponent<TruckObjectsDetector>();
    ASSERT_NE(sparks, nullptr);
    world.RunFrames(30);  // settles on the floor
    // The truck touches the floor all this time, so contact alone must not count as a bump.
    EXPECT_EQ(sparks->SparksPlayed(), 0);
    truck.GetComponent<Driver>()->velocity = {20, 0, 0};
    // At 20 units per second the crate is reached in at most 0.35 s of these 0.67 s. The truck
    // pushes against it for the rest, and that lasting contact must still give a single spark.
    world.RunFrames(40);
    EXPECT_EQ(sparks->SparksPlayed(), 1);
    EXPECT_TRUE(sparks->Sparks()->IsAlive());
    EXPECT_GT(sparks->Sparks()->transform().Position().x, 5.0f);  // at the contact, on the crate's face
}

TEST(WheelsAnimator, RearTurningWheelsSteerAgainstTheFrontOnesAndAllSpin) {
    engine::World world;
    FakeCore core;
    WheelsAnimator* wheels = nullptr;
    engine::Transform *front = nullptr, *rear = nullptr, *turning = nullptr;
    engine::GameObject& truck = world.Instantiate("truck", [&](engine::GameObject& root) {
        root.AddComponent<MovementCoreAgent>();
        // Each wheel is a pivot with a tyre below it: the pivot takes the steering and the tyre
        // the rolling, so the two rotations never mix.
        auto wheel = [&](const char* name) {
            auto& pivot = world.CreateObject(name, &root.transform());
            world.CreateObject("Tyre", &pivot.transform());
            return &pivot.transform();
        };
        front = wheel("Front");
        rear = wheel("Rear");
        turning = wheel("RearTurning");
        wheels = &root.AddComponent<WheelsAnimator>();
        wheels->AddFrontWheel(*front, *front->GetChild(0));
        wheels->AddRearWheel(*rear, *rear->GetChild(0));
        wheels->AddRearTurningWheel(*turning, *turning->GetChild(0));
        // The 30 is the steering limit in degrees that the checks below depend on.
        wheels->SetGeometry(0.5f, 30, 120);
    });
    core.SetAgent(*truck.GetComponent<MovementCoreAgent>());
    wheels->Initialize(*truck.GetComponent<MovementCoreAgent>());
    // The target must be cut to 30 first. Half a turn of the stick may not turn the wheels
    // sideways.
    core.target = 90;  // beyond the steering limit
    core.speed = 10;
    for (int i = 0; i < 60; ++i) world.Frame(1.0 / 60.0);
    // The steering eases toward its limit, so after one second it is only required to be within
    // 2.5 degrees.
    EXPECT_NEAR(wheels->CurrentSteering(), 30, 2.5f);
    // DeltaAngle brings the angle into a signed range, so a wheel at 330 degrees reads as -30 and
    // can be compared with the steering.
    EXPECT_NEAR(engine::DeltaAngle(0, front->LocalEulerAngles().y), wheels->CurrentSteering(), 0.1f);
    EXPECT_NEAR(engine::DeltaAngle(0, turning->LocalEulerAngles().y), -wheels->CurrentSteering(), 0.1f);
    // Plain rear wheels take no steering at all, unlike the turning ones.
    EXPECT_NEAR(rear->LocalEulerAngles().y, 0, 0.01f);
    // Every tyre, the turning ones too, rolls with the speed.
    for (engine::Transform* w : {front, rear, turning})
        EXPECT_NE(w->GetChild(0)->LocalRotation(), engine::Quat(1, 0, 0, 0)) << w->gameObject().Name();
}
