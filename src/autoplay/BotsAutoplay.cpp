/*
 * Steers the player's truck into rival bots and keeps the tallies for a summary. Step runs from
 * the world's Update hook, holds one target at a time, picked by ChooseBot, and writes a joystick
 * direction towards it; without a target it writes nothing, so steering set earlier in the frame
 * stands. Damage is summed separately from health events, while rams, kills and sales are read
 * from the spawner.
 */
#include "autoplay/BotsAutoplay.h"

#include "bots/BotSpawner.h"
#include "bots/BotsInstaller.h"
#include "bots/EnemiesPlacement.h"
#include "bots/TruckBot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {

BotsAutoplay::BotsAutoplay(engine::World& world, PlayerInstanceController& player, BotSpawner& spawner, EnemiesPlacement* enemies)
    : _world(world), _player(player), _spawner(spawner), _enemies(enemies), _input(engine::InputSystem::Of(world)) {
    // Added after the driver's hook, so a ram overrides its steering for the frame.
    _hook = world.AddHook(engine::LoopPhase::Update, [this] { Step(); });
    WatchHealth();
}

// The hook's lambda captures this and is held by a bare token, so it has to be removed before the
// object goes.
BotsAutoplay::~BotsAutoplay() { _world.RemoveHook(_hook); }

// The spawner must already exist when this is called. Enemies may be null, in which case Summary
// reports 0 hits.
std::unique_ptr<BotsAutoplay> BotsAutoplay::Create(engine::World& world) {
    auto* installer = world.FindObjectOfType<BotsInstaller>();
    auto* player = world.FindObjectOfType<PlayerInstanceController>();
    if (!installer || !installer->Spawner() || !player) return nullptr;
    return std::make_unique<BotsAutoplay>(world, *player, *installer->Spawner(), installer->Enemies());
}

void BotsAutoplay::WatchHealth() {
    _health = _player.GetHealthController().HealthChanged.Connect([this](const HealthChangedEventArgs& e) {
        // A loss arrives as a negative change, so -5 adds 5; healing is skipped and does not lower
        // the total.
        if (e.ChangedValue < 0) _damageTaken -= e.ChangedValue;
    });
}

// Picks the nearest bot that is loaded or in the way. It dereferences the truck unchecked, so Step
// tests for one first.
TruckBot* BotsAutoplay::ChooseBot() const {
    Zorbel* truck = _player.Instance();
    engine::Vec3 pos = truck->transform().Position();
    engine::Vec3 forward = truck->transform().Forward();
    TruckBot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (TruckBot* bot : _spawner.GetBots()) {
        if (!bot->IsInitialized() || !bot->gameObject().ActiveInHierarchy() || bot->Health().CurrentHealth() <= 0) continue;
        engine::Vec3 d = bot->transform().Position() - pos;
        d.y = 0;
        float distance = engine::Magnitude(d);
        bool loaded = bot->Storage().OccupiedVolume() > 0 && distance < RamDistance;
        // The lower bound guards the division. A dot above 0.7 is a cone of about 45 degrees
        // either side of a level forward: a bot 8 m dead ahead gives 1 and blocks, one 8 m abeam
        // gives 0 and must be loaded to count.
        bool blocking = distance < BlockDistance && distance > 0.01f && glm::dot(d / distance, forward) > 0.7f;
        if ((loaded || blocking) && distance < bestDistance) {
            bestDistance = distance;
            best = bot;
        }
    }
    return best;
}

void BotsAutoplay::Step() {
    Zorbel* truck = _player.Instance();
    if (!truck || truck->IsWrecked()) {
        _target = nullptr;
        return;
    }
    double now = _world.GetTime().time;
    auto& bots = _spawner.GetBots();
    // The pointer is compared with the list before anything reads through it.
    if (_target && std::find(bots.begin(), bots.end(), _target) == bots.end()) _target = nullptr;  // died
    if (_target && now - _chaseSince > ChaseLimit) {
        _target = nullptr;
        // A chase begun at 100 s is dropped just after 106 s, and the next may start about 126 s.
        // Losing a target in other ways brings no rest.
        _restUntil = now + RestAfterChase;
    }
    if (!_target && now >= _restUntil) {
        _target = ChooseBot();
        _chaseSince = now;
    }
    if (!_target) return;
    engine::Vec3 d = _target->transform().Position() - truck->transform().Position();
    d.y = 0;
    float distance = engine::Magnitude(d);
    if (distance < 0.01f) return;
    // World x and z become stick x and y at full deflection: an offset of 3 and 4 m gives (0.6,
    // 0.8).
    _input.SetJoystick({d.x / distance, d.z / distance}, true);
}

int BotsAutoplay::Rams() const { return _spawner.Rams(); }
int BotsAutoplay::BotKills() const { return _spawner.Kills(); }
int BotsAutoplay::BotSales() const { return _spawner.LoadsSold(); }

std::string BotsAutoplay::Summary() const {
    return fmt::format("rams={} bot kills={} bot sales={} damage taken={} enemy hits={}", Rams(), BotKills(), BotSales(),
                       _damageTaken, _enemies ? _enemies->Hits() : 0);
}

}  // namespace game
