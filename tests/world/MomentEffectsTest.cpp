// The world's answer to the player's moments: each plays once per event and at its moment (a collect
// when the piece lands, a sale when the load reaches the exchanger), a reset of an upgrade or a
// bot's sale plays nothing, and nothing at all is built where nobody sees the world.
#include "support/PlayerGame.h"

#include "economy/TruckCharacteristicsManager.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Presentation.h"
#include "engine/scene/GameObject.h"
#include "truck/Zorbel.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/HomeArea.h"
#include "world/MomentEffects.h"

#include <gtest/gtest.h>

using namespace game;
using Moment = MomentEffects::Moment;

namespace {

struct MomentEffectsTest : ::testing::Test, test_support::PlayerGame {
    MomentEffectsTest() {
        engine::Log::SetQuiet(true);
        player = &HomeArea::CreatePlayer(world, {0, 0, 0}, Services());
        exchanger = &world.CreateObject("Exchanger").AddComponent<ExchangerInteractiveObject>();
        exchanger->transform().SetPosition({10, 0, 10});
        root = &world.CreateObject("World");
    }
    ~MomentEffectsTest() override { engine::Log::SetQuiet(false); }

    MomentEffects& Effects() {
        world.OwnSystem(std::make_unique<engine::Presentation>());
        MomentEffects* e = AddMomentEffects(*root, *player, exchanger);
        EXPECT_NE(e, nullptr);
        world.RunFrames(1);
        return *e;
    }
    int ParticlesUnder(MomentEffects& e, const std::string& preset) {
        for (engine::ParticleSystem* p : e.gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
            if (p->gameObject().Name() == preset) return static_cast<int>(p->Particles().size());
        return -1;
    }
    void Collected() {
        player->GetTrashCollector().CollectingStopped.Invoke(
            {ReasonStoppingCollecting::COLLECTING_COMPLETED, nullptr, nullptr, &player->GetTrashCollector()});
    }

    PlayerInstanceController* player = nullptr;
    ExchangerInteractiveObject* exchanger = nullptr;
    engine::GameObject* root = nullptr;
};

}  // namespace

TEST_F(MomentEffectsTest, HeadlessWorldGetsNoEffects) {
    EXPECT_EQ(AddMomentEffects(*root, *player, exchanger), nullptr);
    EXPECT_EQ(root->transform().ChildCount(), 0);
}

TEST_F(MomentEffectsTest, TheWindowOnlyEffectsDrawNoNumbersFromTheWorld) {
    // A run recorded in the window replays headless: what only the window builds must leave the
    // world's random stream as it is.
    world.Rng().Seed(7);
    Effects();
    engine::Random same(7);
    EXPECT_EQ(world.Rng().Generator()(), same.Generator()());
}

TEST_F(MomentEffectsTest, CollectAndSalePlayWhenThePiecesLandAndOnlyForThePlayer) {
    MomentEffects& e = Effects();
    Collected();
    player->GetTrashCollector().CollectingStopped.Invoke(
        {ReasonStoppingCollecting::COLLECTING_INTERRUPTED, nullptr, nullptr, &player->GetTrashCollector()});
    exchanger->TrashSold.Invoke({&player->transform(), 4, 120, true});
    exchanger->TrashSold.Invoke({&player->transform(), 4, 120, false});  // a bot's sale
    world.RunFrames(20);                                                 // 0.33 s: nothing has landed yet
    EXPECT_EQ(e.Played(Moment::Collect), 0);
    EXPECT_EQ(e.Played(Moment::Sale), 0);
    world.RunFrames(12);  // 0.53 s: the piece is in
    EXPECT_EQ(e.Played(Moment::Collect), 1);
    EXPECT_GT(ParticlesUnder(e, "CollectPuff"), 0);
    EXPECT_EQ(e.Played(Moment::Sale), 0);
    world.RunFrames(20);  // 0.87 s: the load is in the exchanger
    EXPECT_EQ(e.Played(Moment::Sale), 1);
    EXPECT_GT(ParticlesUnder(e, "SaleFlash"), 0);
    world.RunFrames(120);
    EXPECT_EQ(e.Played(Moment::Collect), 1);
    EXPECT_EQ(e.Played(Moment::Sale), 1);
}

TEST_F(MomentEffectsTest, UpgradeAndLevelUpPlayOnTheTruckAtOnceAndAResetPlaysNothing) {
    MomentEffects& e = Effects();
    auto& upgrades = player->TruckCharacteristicManager();
    upgrades.AppendUpgrade(TruckCharacteristicType::STORAGE_VOLUME, TruckUpgradePlacement::NONE);
    EXPECT_EQ(e.Played(Moment::Upgrade), 1);
    upgrades.ResetUpgrade(TruckCharacteristicType::STORAGE_VOLUME);
    EXPECT_EQ(e.Played(Moment::Upgrade), 1);

    player->ExperienceService().AppendExperience({10'000, ExpSupplierType::Debug}, true);
    EXPECT_GE(e.Played(Moment::LevelUp), 1);
    world.RunFrames(3);
    EXPECT_GT(ParticlesUnder(e, "LevelUpPillar"), 0);
    EXPECT_GT(ParticlesUnder(e, "UpgradeRing"), 0);

    // The truck-bound effects go along with the truck while they show.
    player->Instance()->transform().SetPosition({30, 0, -5});
    world.RunFrames(1);
    for (engine::ParticleSystem* p : e.gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        if (p->gameObject().Name() == "LevelUpPillar") {
            EXPECT_NEAR(p->transform().Position().x, 30.0f, 1e-3f);
        }
}
