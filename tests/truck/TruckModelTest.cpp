// Truck models by progress, skins, the drop-in swap and the death of a model.
#include "support/TruckTestSupport.h"

#include "core/components/MoveYoYoAnimator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "truck/HealthController.h"
#include "truck/IMovementCore.h"
#include "truck/ModelAnimator.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TruckModel.h"
#include "truck/TruckModelController.h"
#include "truck/TruckModelPool.h"
#include "truck/TruckModels.h"
#include "truck/TruckTuning.h"
#include "truck/Zorbel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace game;
using namespace truck_test;

namespace {

// Gives each amount the next known model, starting over when there are more amounts than models,
// so a test needs to name only the thresholds.
ModelControllerConfig Thresholds(std::initializer_list<int> amounts) {
    ModelControllerConfig c;
    const auto& models = KnownTruckModels();
    std::size_t i = 0;
    for (int a : amounts) c.ModelForUpgrades.push_back({a, AssetReference(std::string(models[i++ % models.size()]))});
    return c;
}

// A controller with everything it listens to. The controller is declared after its sources and the
// pool, so it is destroyed before them and never outlives what it points at.
struct ModelRig {
    engine::World world;
    FakeDataProvider data;
    FakeCharacteristics characteristics;
    HealthController health;
    engine::Event<Zorbel&> instanceChanged;
    TruckModelPool pool{world};
    std::unique_ptr<TruckModelController> controller;
    int numberChanged = 0;

    explicit ModelRig(const ModelControllerConfig& config = ModelControllerConfig::Default()) {
        // The sources are plain addresses of the rig's own members, so a rig has to stay where it
        // was built.
        TruckModelController::Sources s{&characteristics, &health, &instanceChanged};
        controller = std::make_unique<TruckModelController>(data, s, nullptr, config, pool);
        controller->ModelNumberChanged.Subscribe([this] { ++numberChanged; });
    }
    // Builds a truck and then announces it, as a spawn would. The first truck gets its model at
    // once; for later ones a new copy drops in, and tests have to run time before it becomes
    // current.
    Zorbel& NewTruck() {
        engine::GameObject& go = world.Instantiate("Truck", [this](engine::GameObject& root) {
            // The model hangs under this child, so it is made in the same callback as the truck
            // and exists before the truck is announced.
            world.CreateObject("ModelParent", &root.transform());
            root.AddComponent<Zorbel>();
        });
        Zorbel& z = *go.GetComponent<Zorbel>();
        instanceChanged.Invoke(z);
        return z;
    }
    // Needs a truck to have been announced first, as the current model is dereferenced. The cast
    // throws if the model is of another type.
    TruckModel& Current() { return dynamic_cast<TruckModel&>(*controller->CurrentModel()); }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Frame(1.0 / 60.0);
    }
    // Adds the upgrades one at a time, so the controller reacts to every step. Writing the total
    // directly, as other tests do, raises no change.
    void Upgrade(int n) {
        for (int i = 0; i < n; ++i) characteristics.AppendUpgrade(TruckCharacteristicType::MAX_SPEED, {});
    }
};

// Some models carry their colour on a part named "Container" and the others on "Bin". A model must
// have one of the two, since the result of the second search is used unchecked.
engine::Color BodyColour(TruckModel& m) {
    return m.gameObject().transform().FindDeep("Container") ? m.gameObject()
                                                                  .transform()
                                                                  .FindDeep("Container")
                                                                  ->gameObject()
                                                                  .GetComponent<engine::MeshRenderer>()
                                                                  ->GetMaterial()
                                                                  .GetColor()
                                                            : m.gameObject()
                                                                  .transform()
                                                                  .FindDeep("Bin")
                                                                  ->gameObject()
                                                                  .GetComponent<engine::MeshRenderer>()
                                                                  ->GetMaterial()
                                                                  .GetColor();
}

}  // namespace

TEST(TruckModelController, ModelNumberAndUpgradeProgressByThresholds) {
    struct Case {
        std::initializer_list<int> thresholds;
        int total, number;
        bool max;
        std::int64_t forCurrent, forNext, progress;
    };
    // With thresholds 0, 10 and 25, a total of 12 has passed 10, so the number is 1, the next
    // model lies 25 - 10 = 15 further and 12 - 10 = 2 of those are done. At 30 the last model is
    // reached, so nothing is left to the next one. Below the first threshold the number is -1 and
    // progress counts from zero.
    const Case cases[] = {
        {{0, 10, 25}, 12, 1, false, 10, 15, 2}, {{0, 10, 25}, 30, 2, true, 25, 0, 5}, {{0, 10, 25}, 0, 0, false, 0, 10, 0},
        {{0, 10, 25}, 10, 1, false, 10, 15, 0}, {{5, 10}, 3, -1, false, 0, 5, 3},  // below the first threshold: the first model
                                                                                   // is shown
    };
    for (const Case& c : cases) {
        ModelRig rig(Thresholds(c.thresholds));
        rig.characteristics.total = c.total;
        SCOPED_TRACE(c.total);
        // The number is worked out from the total alone, so it is right before any truck exists.
        EXPECT_EQ(rig.controller->GetModelNumber(), c.number);
        EXPECT_EQ(rig.controller->GetUpgradesAmountForCurrentSkin(), c.forCurrent);
        EXPECT_EQ(rig.controller->GetUpgradesAmountForNextSkin(), c.forNext);
        EXPECT_EQ(rig.controller->GetCurrentUpgradesForNewSkin(), c.progress);
        rig.NewTruck();
        // Checked only once a truck has its model, unlike the figures above.
        EXPECT_EQ(rig.controller->IsMaxModelReached(), c.max);
        // Model objects bear the name of their asset, which ties the reference to what is actually
        // shown.
        EXPECT_EQ(rig.controller->GetCurrentModelReference().AssetGUID, rig.controller->CurrentModel()->ModelObject().Name());
    }
}

TEST(TruckModelController, CrossingAThresholdSignalsButSwapsOnlyOnUpdate) {
    ModelRig rig;
    rig.NewTruck();
    EXPECT_EQ(rig.Current().gameObject().Name(), truckmodels::Small);
    rig.Upgrade(9);
    EXPECT_EQ(rig.numberChanged, 0);
    rig.Upgrade(2);  // 10 and 11 upgrades: both differ from the shown model
    // The signal compares the new number with the model on show, not with the previous number, so
    // it repeats for each upgrade until the model is swapped.
    EXPECT_EQ(rig.numberChanged, 2);
    EXPECT_EQ(rig.Current().gameObject().Name(), truckmodels::Small);

    // The swap is a separate step, so crossing a threshold never changes the truck by itself.
    rig.controller->UpdateModel();
    ASSERT_TRUE(rig.controller->IsSwapping());
    rig.Seconds(1.0);
    EXPECT_FALSE(rig.controller->IsSwapping());
    EXPECT_EQ(rig.Current().gameObject().Name(), truckmodels::Medium);
    EXPECT_EQ(rig.controller->CurrentModelNumber(), 1);
    rig.Upgrade(1);
    // The twelfth upgrade still belongs to model 1, which is now the one shown, so no further
    // signal is due.
    EXPECT_EQ(rig.numberChanged, 2);
}

TEST(TruckModelController, SetSkinSavesAndDropsTheRepaintedModelIn) {
    ModelRig rig;
    Zorbel& truck = rig.NewTruck();
    TruckModel& first = rig.Current();
    EXPECT_EQ(first.CurrentSkinType(), TruckSkinType::DEFAULT);
    int changed = 0;
    rig.controller->SkinChanged.Subscribe([&](TruckSkinType t) { changed += t == TruckSkinType::FIRE; });

    // One call saves the skin, signals the change and starts the swap; the new skin is reported as
    // current while the old copy is still on the truck.
    rig.controller->SetSkin(TruckSkinType::FIRE);
    EXPECT_EQ(rig.data.longs[TruckModelController::CurrentTruckSkinKey], 2);
    EXPECT_EQ(rig.controller->CurrentSkinType(), TruckSkinType::FIRE);
    EXPECT_EQ(changed, 1);
    ASSERT_TRUE(rig.controller->IsSwapping());  // same model number, reloaded all the same
    // The old copy remains the current model until the new one has landed.
    EXPECT_EQ(&rig.Current(), &first);

    // The new copy drops from 50 units up: 45 units fast, the last 5 with a bounce.
    engine::Transform* parent = truck.ModelParent();
    // During a swap both copies hang under the same parent, so the incoming one is found as the
    // child that is not the first.
    TruckModel* incoming = nullptr;
    for (engine::Transform* c : parent->Children())
        if (&c->gameObject() != &first.gameObject()) incoming = c->gameObject().GetComponent<TruckModel>();
    ASSERT_NE(incoming, nullptr);
    EXPECT_FLOAT_EQ(incoming->transform().LocalPosition().y, 50);
    // The fast part covers 45 units in 0.7 s, from 50 down to 5.
    rig.Seconds(0.7);
    EXPECT_NEAR(incoming->transform().LocalPosition().y, 5, 0.1);
    EXPECT_NEAR(first.transform().LocalPosition().y, 0, 1e-4);  // the old one still waits
    // 1.05 s in all, by which time the bounce is over and the swap is done.
    rig.Seconds(0.35);
    EXPECT_NEAR(incoming->transform().LocalPosition().y, 0, 1e-4);
    EXPECT_EQ(&rig.Current(), incoming);
    EXPECT_EQ(incoming->CurrentSkinType(), TruckSkinType::FIRE);
    EXPECT_EQ(BodyColour(*incoming), engine::Color::Hex(0xd7261e));
    EXPECT_FALSE(first.gameObject().ActiveSelf());
    // The replaced copy is switched off and kept for reuse, not destroyed, so exactly one idle
    // small model is waiting.
    EXPECT_EQ(rig.pool.IdleCount(AssetReference(std::string(truckmodels::Small))), 1u);
}

TEST(TruckModelController, SavedSkinOutsideTheSkinsFallsBackToDefault) {
    ModelRig rig;
    // Written after the controller was built and still respected, so the saved skin is read when
    // asked for and not kept from construction.
    rig.data.longs[TruckModelController::CurrentTruckSkinKey] = 7;
    EXPECT_EQ(rig.controller->CurrentSkinType(), TruckSkinType::DEFAULT);
    rig.NewTruck();
    // The fallback must reach the model as well, since a model throws on a skin it does not have.
    EXPECT_EQ(rig.Current().CurrentSkinType(), TruckSkinType::DEFAULT);
}

TEST(TruckModel, UnknownSkinIsAnError) {
    engine::World world;
    // A bare model with no skins registered, so even a valid skin type is unknown to it.
    engine::GameObject& go = world.Instantiate("m", [](engine::GameObject& root) { root.AddComponent<TruckModel>(); });
    EXPECT_THROW(go.GetComponent<TruckModel>()->SetSkin(TruckSkinType::PINK), std::invalid_argument);
}

// A model that died, went back to the pool and is handed out again must be whole: no loose
// parts, no physics bodies, its layers and its physics object back.
TEST(TruckModelController, PooledModelIsWholeAgainAfterADeath) {
    // A single threshold yields one model whatever the total, so all copies in this test come from
    // the same pool entry.
    ModelRig rig(Thresholds({0}));
    rig.characteristics.total = 30;  // the hauler: it has a bobbing beacon too
    engine::PhysicsWorld::Of(rig.world);
    rig.NewTruck();
    rig.Seconds(0.1);
    TruckModel& first = rig.Current();
    struct Pose {
        engine::Transform* t;
        engine::Vec3 p;
        int layer;
    };
    // The pose and layer of every rendered part, inactive ones included, taken while the model is
    // whole. The pointers stay valid later because the model is pooled and not destroyed.
    std::vector<Pose> before;
    for (auto* r : first.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        before.push_back({&r->transform(), r->transform().LocalPosition(), r->gameObject().Layer()});
    const int environment = engine::PhysicsWorld::Of(rig.world).Layers().NameToLayer("Environment");

    rig.health.HealthEnded.Invoke();
    EXPECT_TRUE(first.IsWrecked());
    EXPECT_FALSE(first.TruckPhysics()->ActiveSelf());
    EXPECT_EQ(first.gameObject().Layer(), environment);
    // The wreck falls apart into many bodies of its own, and all of them must be gone before the
    // model is used again.
    EXPECT_GT(first.gameObject().GetComponentsInChildren<engine::Rigidbody>(true).size(), 10u);
    rig.Seconds(2.0);
    bool moved = false;
    // One part that moved more than half a unit is enough to prove that there is something to
    // restore.
    for (auto& b : before) moved |= glm::length(b.t->LocalPosition() - b.p) > 0.5f;
    EXPECT_TRUE(moved);

    // Respawn: the wreck's model is swapped out into the pool, a fresh copy drops in.
    rig.NewTruck();
    rig.Seconds(1.1);
    TruckModel& second = rig.Current();
    // The wreck stays on the truck until the new copy lands, so the pool has no idle copy to give
    // and must create a second.
    ASSERT_NE(&second, &first);
    // The second copy has to die too, so that the next truck needs a replacement while the first
    // lies idle in the pool.
    rig.health.HealthEnded.Invoke();
    rig.Seconds(2.0);
    rig.NewTruck();  // the pool hands the first model out again
    EXPECT_EQ(rig.controller->IsSwapping(), true);
    rig.Seconds(1.1);
    // The checks below mean something only if this is the very copy that was wrecked before.
    ASSERT_EQ(&rig.Current(), &first);
    EXPECT_FALSE(first.IsWrecked());
    EXPECT_TRUE(first.TruckPhysics()->ActiveSelf());
    EXPECT_TRUE(first.gameObject().GetComponentsInChildren<engine::Rigidbody>(true).empty());
    EXPECT_NE(first.gameObject().Layer(), environment);
    for (auto& b : before) {
        // The margin of 0.2 leaves room for parts that an animator keeps moving, while a part left
        // where it fell would be much further off.
        EXPECT_NEAR(glm::length(b.t->LocalPosition() - b.p), 0, 0.2f) << b.t->gameObject().Name();
        EXPECT_EQ(b.t->gameObject().Layer(), b.layer);
    }
    for (auto* yoyo : first.gameObject().GetComponentsInChildren<MoveYoYoAnimator>(true)) EXPECT_TRUE(yoyo->Enabled());
}

TEST(ModelAnimator, RollLeansWithSpeedAndTurnAndSettlesWhenStopped) {
    struct Case {
        float speed, angle, roll;
    };
    // A roll of 0.5 is upright, with 0 and 1 as the full lean to either side. Speed counts up to
    // 25 and the angle up to 45, and the two shares multiply: 12.5 at 45 degrees gives 0.5 + 0.5 *
    // 0.5 * 1 = 0.75. If either is zero the model stays upright.
    for (Case c :
         {Case{25, 45, 1}, Case{30, 90, 1}, Case{25, -45, 0}, Case{25, 0, 0.5f}, Case{12.5f, 45, 0.75f}, Case{0, 45, 0.5f}})
        EXPECT_FLOAT_EQ(ModelAnimator::TargetFor(TruckTuning().Roll, c.speed, c.angle), c.roll) << c.speed << " " << c.angle;

    engine::World world;
    // Keeps reporting full speed and a full turn even after the stop event, so the later return to
    // upright must come from the event itself.
    struct Core final : IMovementCore {
        float speed = 25, angle = 45;
        float CurrentSpeed() const override { return speed; }
        float TargetRotationAngle() const override { return angle; }
        MovementCoreAgent* CurrentAgent() const override { return nullptr; }
        void SetAgent(MovementCoreAgent& a) override { a.Initialize(*this); }
        void SetModifier(MovementCoreModifier) override {}
        void DoMove() override {}
        void ForceMove(const engine::Vec3&, const engine::Quat&) override {}
    } core;
    auto& agent = world.CreateObject("truck").AddComponent<MovementCoreAgent>();
    core.SetAgent(agent);
    auto& roll = world.CreateObject("model").AddComponent<ModelAnimator>();
    roll.Setup(agent);
    // Only the event is raised and no frame runs, so the roll advances with each movement step.
    for (int i = 0; i < 60; ++i) core.Moving.Invoke({25, 1});
    EXPECT_NEAR(roll.CurrentRoll(), 1, 0.01);
    core.MoveStopped.Invoke();
    EXPECT_FLOAT_EQ(roll.TargetRoll(), 0.5f);
    // After the stop no more movement events arrive, so the frame update has to bring the model
    // back upright.
    for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60.0);
    // Settling ends within this tolerance of the target, so an exact 0.5 must not be expected.
    EXPECT_NEAR(roll.CurrentRoll(), 0.5f, TruckTuning().Roll.SettleTolerance);
}

// A second swap while one is dropping in finishes the first: no model is lost or returned twice.
TEST(TruckModelController, SwapDuringASwapFinishesTheFirstOne) {
    ModelRig rig;
    rig.NewTruck();
    TruckModel& first = rig.Current();
    rig.controller->SetSkin(TruckSkinType::FIRE);
    // The drop takes about a second, so at this point the first swap is well under way.
    rig.Seconds(0.2);
    rig.controller->SetSkin(TruckSkinType::PINK);
    EXPECT_NE(&rig.Current(), &first);  // the fire copy became current at once, in the saved skin
    // The skin is saved before the unfinished swap is completed, so the copy made for fire lands
    // already in pink.
    EXPECT_EQ(rig.Current().CurrentSkinType(), TruckSkinType::PINK);
    rig.Seconds(1.1);
    EXPECT_EQ(rig.Current().CurrentSkinType(), TruckSkinType::PINK);
    EXPECT_EQ(&rig.Current(), &first);  // the pooled first copy came back repainted
    // Finishing the first swap frees the original copy in time for the second one, so two copies
    // are enough for both swaps.
    EXPECT_EQ(rig.pool.Created(), 2);
    // The one idle copy is the one made for the fire skin; returning a model twice would show up
    // here as two.
    EXPECT_EQ(rig.pool.IdleCount(AssetReference(std::string(truckmodels::Small))), 1u);
    EXPECT_FALSE(rig.controller->IsSwapping());
}

TEST(ModelControllerConfig, AuthoredListLoadsAndBadListsNameTheirProblems) {
    ModelControllerConfig authored =
        ModelControllerConfig::Load(std::filesystem::path(JH_SOURCE_DIR) / "assets" / ModelControllerConfig::FileName);
    // The sizes must match before the loop indexes both lists, so a mismatch ends the test here.
    ASSERT_EQ(authored.ModelForUpgrades.size(), ModelControllerConfig::Default().ModelForUpgrades.size());
    for (std::size_t i = 0; i < authored.ModelForUpgrades.size(); ++i) {
        EXPECT_EQ(authored.ModelForUpgrades[i].UpgradesAmount,
                  ModelControllerConfig::Default().ModelForUpgrades[i].UpgradesAmount);
        EXPECT_EQ(authored.ModelForUpgrades[i].ModelReference,
                  ModelControllerConfig::Default().ModelForUpgrades[i].ModelReference);
    }
    // One fault in each text: an empty list, the same amount twice, a model that is not known, and
    // a field that does not belong.
    const char* bad[] = {
        R"({"ModelForUpgrades": []})",
        R"({"ModelForUpgrades": [{"UpgradesAmount": 5, "ModelReference": "truck_model_small"},
                                 {"UpgradesAmount": 5, "ModelReference": "truck_model_large"}]})",
        R"({"ModelForUpgrades": [{"UpgradesAmount": 0, "ModelReference": "golden_truck"}]})",
        R"({"ModelForUpgrades": [{"UpgradesAmount": 0, "ModelReference": "truck_model_small", "Colour": 1}]})",
    };
    for (const char* text : bad) {
        ContentReader reader = ContentReader::FromText(text, "models.json");
        // Reading does not throw on bad content; the problems gather in the reader, so whoever
        // reads a config has to look at them before using the result.
        ModelControllerConfig::Read(reader);
        EXPECT_FALSE(reader.Problems().empty()) << text;
    }
}
