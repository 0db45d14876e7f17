#pragma once
// PlayerGame: a headless world with the authored content and real economy services a player's
// truck needs, for scenario tests that build the truck themselves.
#include "support/FakeDataProvider.h"

#include "economy/ExperienceData.h"
#include "economy/ExperienceService.h"
#include "economy/PlayerResourceService.h"
#include "economy/TruckUpgradesData.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/InputSystem.h"
#include "trash/TrashCatalog.h"
#include "truck/MobilePlayerInputService.h"
#include "truck/MovementCoreConfig.h"
#include "truck/PlayerInstanceController.h"

#include <filesystem>

namespace test_support {

struct PlayerGame {
    static std::filesystem::path ContentDir() { return std::filesystem::path(JH_SOURCE_DIR) / "assets"; }

    // Services and content outlive the world, so components may still use them as they go.
    FakeDataProvider save;
    game::TrashCatalog catalog = game::TrashCatalog::Load(ContentDir() / game::TrashCatalog::FileName);
    game::TruckUpgradesData upgrades = game::TruckUpgradesData::Load(ContentDir() / game::TruckUpgradesData::FileName);
    game::ExperienceData expData = game::ExperienceData::Load(ContentDir() / game::ExperienceData::FileName);
    game::MovementCoreConfig movement = game::MovementCoreConfig::Load(ContentDir() / game::MovementCoreConfig::FileName);
    game::PlayerResourceService resources{save};
    game::ExperienceService experience{save, expData};
    engine::ManualClock clock;
    engine::World world;
    game::MobilePlayerInputService input{engine::InputSystem::Of(world)};

    PlayerGame() {
        world.SetClock(clock);
        engine::PhysicsWorld::Of(world).SetLayers(engine::PhysicsLayers::LoadFile(ContentDir() / "physics/layers.json"));
        engine::ParticlePresets::Of(world).Load(ContentDir() / engine::ParticlePresets::FileName);
    }

    // The player's services over this game's store, content and input.
    game::PlayerInstanceController::Services Services() {
        game::PlayerInstanceController::Services s;
        s.dataProvider = &save;
        s.playerResourceService = &resources;
        s.experienceService = &experience;
        s.input = &input;
        s.truckUpgradesData = &upgrades;
        s.movementConfig = &movement;
        s.catalog = &catalog;
        return s;
    }
};

}  // namespace test_support
