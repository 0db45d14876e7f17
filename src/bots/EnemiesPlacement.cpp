/*
 * Spawns the trash bots and the boss from the config and keeps one spot for each, holding its home
 * pose, trash kind and set-up delay. Initialize builds the spots, listens to their trash and puts
 * them down through Place. When a piece later reports that it awaits setup, SetUpLater waits out
 * the delay and calls Place again, so the same object is reused instead of spawned anew. Apart
 * from that cycle, Update switches enemies on and off by their distance to the player's truck.
 */
#include "bots/EnemiesPlacement.h"

#include "bots/EnemyModels.h"
#include "bots/SciFiBoss.h"
#include "bots/TrashBotBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"

#include <algorithm>

namespace game {

namespace {
// An exception while loading is logged and answered with an empty graph, so a bad file costs the
// animation but not the enemy.
engine::AnimatorController LoadGraph(const std::filesystem::path& file) {
    try {
        return engine::AnimatorController::LoadFile(file);
    } catch (const std::exception& ex) {
        engine::Log::Error("[EnemiesPlacement] {}; the model stands still", ex.what());
        return {};
    }
}
}  // namespace

void EnemiesPlacement::Initialize(const BotsConfig& config, const std::filesystem::path& assetsDir, CameraController* camera,
                                  PlayerInstanceController* player) {
    // Once spots exist, a repeated call changes nothing, not even the player.
    if (!_spots.empty()) return;
    _player = player;
    engine::World& world = GetWorld();
    engine::AnimatorController botGraph = LoadGraph(assetsDir / TrashBotGraph);
    // The pair keeps a pointer into the config, which is why the config has to outlive the spots.
    TrashModelPair botPair{config.TrashBots.Trash.Name, &config.TrashBots.Trash, "trash_bot"};
    int n = 0;
    for (const TrashBotPlacement& placement : config.TrashBots.Placements)
        for (const engine::Vec3& point : placement.Points) {
            // The number in the name runs on across placements: with 3 points in the first and 2
            // in the second, the names go from TrashBot0 to TrashBot4.
            engine::GameObject& o = world.Instantiate(
                "TrashBot" + std::to_string(n++),
                [&](engine::GameObject& root) { BuildTrashBot(root, config.TrashBots, botGraph); }, &transform());
            auto spot = std::make_unique<Spot>();
            spot->trash = o.GetComponent<Trash>();
            spot->position = point;
            spot->rotation = engine::AngleAxis(180.0f, engine::vec3::Up);
            spot->pair = botPair;
            spot->setupDelay = config.TrashBots.SetupDelay;
            _trashBots.push_back(o.GetComponent<TrashBotBehaviour>());
            _spots.push_back(std::move(spot));
        }
    // A boss without attacks in the config is not spawned at all.
    if (!config.Boss.Attacks.empty()) {
        engine::AnimatorController bossGraph = LoadGraph(assetsDir / BossGraph);
        engine::GameObject& o = world.Instantiate(
            "SciFiBoss", [&](engine::GameObject& root) { BuildSciFiBoss(root, config.Boss, bossGraph); }, &transform());
        _boss = o.GetComponent<SciFiBoss>();
        _boss->Initialize(camera);
        auto spot = std::make_unique<Spot>();
        spot->trash = o.GetComponent<Trash>();
        spot->position = config.Boss.Position;
        spot->rotation = engine::AngleAxis(config.Boss.Yaw, engine::vec3::Up);
        spot->pair = TrashModelPair{config.Boss.Trash.Name, &config.Boss.Trash, "scifi_boss"};
        spot->setupDelay = config.Boss.SetupDelay;
        _spots.push_back(std::move(spot));
    }
    for (auto& spot : _spots) {
        if (!spot->trash) continue;
        spot->trash->Initialize(nullptr);
        // The handler and the routine hold this raw pointer. Each spot is its own heap object, so
        // its address stays the same when the vector grows.
        Spot* s = spot.get();
        spot->stateChanged = spot->trash->StateChanged.Connect([this, s](AbstractTrashState* state) {
            if (state->Kind() != TrashStateKind::AwaitingSetupTrashState) return;
            ++_defeated;
            StartRoutine(SetUpLater(s));
        });
        Place(*spot);
    }
    engine::Log::Info("[EnemiesPlacement] {} trash bots and {} boss placed", _trashBots.size(), _boss ? 1 : 0);
}

// Used for the first placing and for every later one, so it has to undo what the last round left:
// the pose, the animation and the alert flag, before the trash gets its kind again.
void EnemiesPlacement::Place(Spot& spot) {
    engine::Transform& t = spot.trash->transform();
    t.SetPositionAndRotation(spot.position, spot.rotation);
    if (auto* animator = spot.trash->gameObject().GetComponentInChildren<engine::Animator>()) {
        animator->Play("Idle");
        // Both kinds of enemy pass through here, and a graph need not have the alert parameter.
        if (animator->HasParameter(SciFiBoss::AlertParameter)) animator->SetBool(SciFiBoss::AlertParameter, false);
    }
    spot.trash->Setup(spot.pair);
}

engine::Routine EnemiesPlacement::SetUpLater(Spot* spot) {
    co_await engine::WaitForSeconds(spot->setupDelay);
    // The state is read again after the wait, because a piece that was set up in the meantime must
    // not be moved back home.
    if (spot->trash->CurrentState() == TrashStateKind::AwaitingSetupTrashState) Place(*spot);
}

void EnemiesPlacement::Update() {
    if (!_player || GetTime().time < _nextWakeCheck) return;
    const BotsTuning::WakeTuning& wakeTuning = BotsTuning::Of(GetWorld()).Wake;
    // Set before the truck is looked up, so a missing truck also waits a full interval for the
    // next look.
    _nextWakeCheck = GetTime().time + wakeTuning.CheckInterval;
    Zorbel* truck = _player->Instance();
    if (!truck) return;
    engine::Vec3 p = truck->transform().Position();
    for (auto& spot : _spots) {
        if (!spot->trash) continue;
        engine::GameObject& o = spot->trash->gameObject();
        // The nearer of home and present place decides. With a wake distance of 60, an enemy 80
        // from the truck whose home is 50 away stays awake, since min(50, 80) is below 60.
        float home = engine::Distance(p, spot->position), now = engine::Distance(p, o.transform().Position());
        bool wake = std::min(home, now) < wakeTuning.Distance;
        if (o.ActiveSelf() != wake) o.SetActive(wake);
    }
}

int EnemiesPlacement::Hits() const {
    int hits = _boss ? _boss->Hits() : 0;
    for (auto* bot : _trashBots) hits += bot->Hits();
    return hits;
}

}  // namespace game
