/*
 * Builds a complete game for the truck bot tests: the constructor brings up the world, services
 * and player, raises the level, bakes the navigation mesh and sets up a spawner, in that order.
 * Start then hands the spawner the locations, player and trash pool, and no bots should be
 * expected before it. Time is shared between the clock and the world: Seconds moves both, while a
 * test that advances the clock alone lets cooldowns run out without simulating a frame. The
 * remaining helpers feed experience, collisions and items straight into the same objects the game
 * uses.
 */
#pragma once
// BotsTestSupport: the authored world with the player's truck and a bot spawner over it, the
// navigation mesh baked as the bots' installer bakes it, and helpers to raise the level and to ram.
#include "support/PlayerGame.h"

#include "boot/BootComponents.h"
#include "bots/BotSpawner.h"
#include "bots/BotsConfig.h"
#include "bots/BotsInstaller.h"
#include "bots/TruckBot.h"
#include "bots/TruckBotFactory.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/NavMesh.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "port/PortInstaller.h"
#include "skins/SkinsInstaller.h"
#include "trash/TrashObjectPool.h"
#include "truck/Zorbel.h"
#include "world/HomeArea.h"
#include "world/LocationController.h"
#include "world/LocationInstaller.h"
#include "world/WorldComponents.h"

namespace bots_test {

inline std::filesystem::path Assets() { return test_support::PlayerGame::ContentDir(); }

struct BotsGame : test_support::PlayerGame {
    engine::ComponentRegistry registry;
    engine::Container container;
    game::LocationInstaller* installer = nullptr;
    game::PlayerInstanceController* player = nullptr;
    // Loaded by the member initializer, so the constructor body can already use it for the
    // navigation mesh and the spawner.
    game::BotsConfig config = game::BotsConfig::Load(Assets() / game::BotsConfig::FileName);
    game::BotSpawner* spawner = nullptr;

    // The spawner is made but not initialized: tests start it when they have set it up.
    explicit BotsGame(int level = 1) {
        engine::Log::SetQuiet(true);
        game::RegisterBootComponents(registry);
        game::RegisterWorldComponents(registry);
        auto& root = world.CreateObject("World");
        installer = &root.AddComponent<game::LocationInstaller>();
        installer->BuildWorld(world, registry, Assets(), &catalog);
        game::HomeArea::CreateTransfers(world);
        player = &game::HomeArea::CreatePlayer(world, installer->TruckSpawnPosition(), Services(), 3.0f);
        container.BindInstance<game::IDataProvider>(save);
        container.BindInstance<game::IExperienceService>(experience);
        container.BindInstance<game::LocationController>(*installer->Locations());
        container.BindInstance<game::PlayerInstanceController>(*player);
        // The player and the bindings have to exist by now, since both are handed over here; the
        // injectors bound next are used by the InjectGameObject call after them.
        installer->InitializeWorld(save, experience, player, &container);
        game::LocationInstaller::BindInjectors(container);
        game::SkinsInstaller::BindInjectors(container);
        game::PortInstaller::BindInjectors(container);
        container.InjectGameObject(root);
        // The level is raised before the spawner exists, so Start meets a world already at that
        // level instead of a run of level changes.
        RaiseToLevel(level);
        world.RunFrames(1);
        auto& nav = engine::NavMesh::Of(world);
        // Works on a copy of the current settings and changes just three of them; they must be set
        // back before Bake to have an effect on the mesh.
        engine::NavMeshSettings s = nav.Settings();
        s.cellSize = config.Tuning.Navigation.CellSize;
        s.cellHeight = config.Tuning.Navigation.CellHeight;
        s.agentRadius = config.TruckBot.AgentRadius * config.Tuning.Navigation.AgentRadiusShare;
        nav.SetSettings(s);
        nav.Bake();
        auto& spawnerObject = world.CreateObject("BotSpawner");
        spawner = &spawnerObject.AddComponent<game::BotSpawner>();
        game::TruckBotSettings settings = config.TruckBot;
        // The settings are captured by value because the template runs whenever a bot is made,
        // long after this constructor's locals are gone.
        spawner->SetTemplate([settings](engine::GameObject& r) { game::BuildTruckBot(r, settings); });
        spawner->SetDefaultPosition(config.Spawner.DefaultPosition);
        spawner->SetRespawnDelay(config.Spawner.RespawnDelay);
    }
    ~BotsGame() { engine::Log::SetQuiet(false); }

    void Start() { spawner->Initialize(*installer->Locations(), *player, installer->TrashPool(), nullptr); }

    void RaiseToLevel(int level) {
        // Climbs one level per pass, so listeners see each level in turn. At least one point is
        // added even when nothing seems to be needed, which keeps the loop moving. A level at or
        // below the current one changes nothing.
        while (experience.CurrentLevel() < level) {
            std::int64_t need =
                experience.GetTotalExperienceForLevel(experience.CurrentLevel() + 1) - experience.TotalExperienceAmount();
            experience.AppendExperience({need > 0 ? need : 1, game::ExpSupplierType::Debug}, true);
        }
    }
    void Seconds(double s) {
        // Time is rounded to whole frames of 1/60 s: 1.0 s gives 60 frames, and 0.2 s gives 12.
        // The clock moves ahead of each frame, so code run in that frame already sees the new
        // time.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            clock.AdvanceSeconds(1.0 / 60.0);
            world.Frame(1.0 / 60.0);
        }
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (auto* b : spawner->GetBots()) ids.push_back(b->Id());
        // A respawned bot may stand elsewhere in the spawner's list, so the numbers are sorted to
        // compare as a set.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // A ram by the player's truck as the bot's body reports it: contact normal along +x.
    engine::Collision Ram() const {
        engine::Collision c;
        c.collider = player->Instance()->gameObject().GetComponent<engine::CharacterBody>();
        c.contacts.push_back({player->Instance()->transform().Position(), {1, 0, 0}, 0});
        return c;
    }
    // Puts `count` collected items into the bot's hold, as its collector would.
    void Fill(game::TruckBot& bot, int count) {
        // The pair must exist in the catalog, as it is used unchecked. Nothing here tests whether
        // the hold took an item, so callers compare the occupied volume themselves.
        const game::TrashModelPair* pair = catalog.FindPair("pair_polygon_s1_1");
        for (int i = 0; i < count; ++i) {
            game::Trash& t = installer->TrashPool().NewTrash(pair->ModelRef, nullptr);
            t.Setup(*pair);
            game::TrashCollectingStoppedEventArgs e;
            e.Reason = game::ReasonStoppingCollecting::COLLECTING_COMPLETED;
            e.Trash = &t;
            e.TrashConfig = pair->Config;
            bot.Storage().TryAddTrash(e);
        }
    }
};

}  // namespace bots_test
