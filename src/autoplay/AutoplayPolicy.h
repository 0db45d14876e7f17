#pragma once
// AutoplayPolicy: a small driver for --autoplay and scenario tests: steers the player's truck
// through the same joystick slots a player uses: to the nearest collectable trash, to the
// exchanger when full or when nothing is left, and out of places where it got stuck.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/ui/InputSystem.h"
#include "truck/UnstickSteering.h"

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace game {

class PlayerInstanceController;
class Trash;

class AutoplayPolicy {
public:
    AutoplayPolicy(engine::World& world, PlayerInstanceController& player, engine::Vec3 exchangerPosition);
    ~AutoplayPolicy();
    AutoplayPolicy(const AutoplayPolicy&) = delete;
    AutoplayPolicy& operator=(const AutoplayPolicy&) = delete;

    // One decision; the world's Update hook calls it every frame while the policy lives.
    void Step();

    int PiecesCollected() const { return _piecesCollected; }
    int LoadsSold() const { return _loadsSold; }
    // "money=… experience=… level=… collected=… sold=…"
    std::string Summary() const;

private:
    void Steer(engine::Vec3 target, bool slowNear);
    Trash* NearestTrash(engine::Vec3 pos) const;

    engine::World& _world;
    PlayerInstanceController& _player;
    engine::InputSystem& _input;
    engine::Vec3 _exchanger;
    engine::EventToken _hook = 0;
    engine::ScopedConnection _replenished, _unloaded;
    int _piecesCollected = 0;
    int _loadsSold = 0;
    long long _experienceGained = 0;  // base experience of the pieces collected
    UnstickSteering _unstick{1.0};    // backs off sideways for a second when stuck
};

}  // namespace game
