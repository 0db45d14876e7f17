#pragma once
// BotsAutoplay: the autoplay's dealings with the rivals: rams a truck bot that blocks the way or
// carries a load when one is close, and counts rams, bot kills, bot sales and damage taken.
#include "engine/base/Event.h"
#include "engine/ui/InputSystem.h"

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace game {

class BotSpawner;
class EnemiesPlacement;
class PlayerInstanceController;
class TruckBot;

class BotsAutoplay {
public:
    static constexpr float RamDistance = 16.0f;     // m: a loaded bot this near is worth a ram
    static constexpr float BlockDistance = 9.0f;    // m ahead: a bot this near in the way is rammed
    static constexpr double ChaseLimit = 6.0;       // game seconds of chasing one bot
    static constexpr double RestAfterChase = 20.0;  // game seconds before chasing again

    BotsAutoplay(engine::World& world, PlayerInstanceController& player, BotSpawner& spawner, EnemiesPlacement* enemies);
    ~BotsAutoplay();
    // For the game scene when it has truck bots; null otherwise.
    static std::unique_ptr<BotsAutoplay> Create(engine::World& world);
    BotsAutoplay(const BotsAutoplay&) = delete;
    BotsAutoplay& operator=(const BotsAutoplay&) = delete;

    // One decision after the driver's (the world's Update hook calls it every frame).
    void Step();

    int Rams() const;
    int BotKills() const;
    int BotSales() const;
    std::int64_t DamageTaken() const { return _damageTaken; }
    // "rams=… bot kills=… bot sales=… damage taken=… enemy hits=…"
    std::string Summary() const;

private:
    TruckBot* ChooseBot() const;
    void WatchHealth();

    engine::World& _world;
    PlayerInstanceController& _player;
    BotSpawner& _spawner;
    EnemiesPlacement* _enemies;
    engine::InputSystem& _input;
    engine::EventToken _hook = 0;
    engine::ScopedConnection _health;
    std::int64_t _damageTaken = 0;
    TruckBot* _target = nullptr;
    double _chaseSince = 0;
    double _restUntil = 0;
};

}  // namespace game
