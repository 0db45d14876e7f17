#pragma once
// ProgressionAutoplay: --autoplay across the whole world: the base policy's collecting and selling,
// routed through the gates between locations, plus buying the cheapest useful upgrade when it is
// affordable and driving into every newly opened location; keeps a progression summary.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/ui/InputSystem.h"
#include "truck/UnstickSteering.h"
#include "world/LocationType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

class AutoplayPolicy;
class GameLocation;
class LocationController;
class LocationGatesController;
class PlayerInstanceController;
class Trash;
class TruckUpgradesData;

class ProgressionAutoplay {
public:
    static constexpr double UpgradeCheckInterval = 1.0;  // game seconds
    static constexpr float CellSize = 120.0f;            // metres; the world's location grid
    static constexpr double TargetTimeout = 25.0;        // game seconds to reach a chosen piece
    static constexpr double IgnoreDuration = 120.0;      // game seconds a missed piece is left alone
    static constexpr double BlockedAfter = 6.0;          // game seconds without getting closer
    static constexpr double DetourDuration = 12.0;       // game seconds of following the mesh then

    ProgressionAutoplay(engine::World& world, PlayerInstanceController& player, engine::Vec3 exchangerPosition,
                        LocationController& locations, const TruckUpgradesData& upgrades);
    ~ProgressionAutoplay();
    // For the game scene built by LocationInstaller and PlayerInstaller; null when the world has no
    // locations, player, exchanger or upgrade table (then the base policy alone drives).
    static std::unique_ptr<ProgressionAutoplay> Create(engine::World& world);
    ProgressionAutoplay(const ProgressionAutoplay&) = delete;
    ProgressionAutoplay& operator=(const ProgressionAutoplay&) = delete;

    // One decision after the base policy's (the world's Update hook calls it every frame).
    void Step();
    int BoostOffersAnswered() const { return _boostOffersAnswered; }
    // Buys the cheapest open, affordable upgrade of the driving and collecting lines; true if bought.
    bool TryBuyUpgrade();

    int UpgradesBought() const { return _upgradesBought; }
    // Something worth a short drive when the truck has room (a boost pick-up): given the truck's
    // position, true with the point to drive to.
    using Detour = std::function<bool(engine::Vec3 from, engine::Vec3& to)>;
    void SetDetour(Detour detour) { _detour = std::move(detour); }
    // A driver layered on top (bonuses and quests) that may take this frame's steer: true when it
    // drove, and then this driver does not. One steer a frame keeps the blocked-drive watch on the
    // drive that actually moves the truck.
    using Claim = std::function<bool()>;
    void SetClaim(Claim claim) { _claim = std::move(claim); }
    // Asked before each upgrade purchase of its own (the tutorial teaches the first ones).
    void SetUpgradeGate(std::function<bool()> gate) { _upgradeGate = std::move(gate); }
    std::vector<LocationType> LocationsOpened() const;
    // "level=… locations opened=N (A, B) upgrades=… money/min=…" after the base summary.
    std::string Summary() const;
    // What the driver sees and wants now, for a stall report: the truck, its goal, the storage.
    std::string Describe() const;
    // Steers towards `target` through the gates between locations (drivers layered on top use it).
    void Drive(engine::Vec3 target, bool slowNear);

private:
    struct Cell {
        int x = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };
    static Cell CellOf(engine::Vec3 p);
    GameLocation* LocationAt(Cell c) const;
    bool Passable(const LocationGatesController& gate) const;
    // The next point to drive to on the way from `from` to `to` (through gates); false: unreachable.
    bool NextWaypoint(engine::Vec3 from, engine::Vec3 to, engine::Vec3& waypoint, int* hops = nullptr,
                      const LocationGatesController** gate = nullptr) const;
    Trash* ChooseTrash(engine::Vec3 from, float freeVolume) const;
    bool Collectable(Trash& t, float freeVolume) const;
    GameLocation* NewlyOpenedLocation() const;
    bool UpdateTarget(engine::Vec3 pos, float freeVolume, double now);
    // The point to steer at on the way to `waypoint`: itself, or the navigation mesh's next corner
    // for a while once driving straight at it has stopped getting the truck closer.
    engine::Vec3 AroundObstacles(engine::Vec3 pos, engine::Vec3 waypoint);

    engine::World& _world;
    PlayerInstanceController& _player;
    engine::InputSystem& _input;
    engine::Vec3 _exchanger;
    LocationController& _locations;
    const TruckUpgradesData& _upgrades;
    std::unique_ptr<AutoplayPolicy> _base;
    std::vector<LocationGatesController*> _gates;
    engine::ScopedConnection _hook;  // ends itself, whichever of the world and the driver goes first
    double _moneyEarned = 0;
    double _startTime = 0;
    double _nextUpgradeCheck = 0;
    double _nextDialogCheck = 0;  // real seconds: dialogs are answered while play is held
    std::function<bool()> _upgradeGate;
    int _upgradesBought = 0;
    int _boostOffersAnswered = 0;
    // The piece being driven to: kept until collected so two near pieces never make the truck
    // swing between them; one not reached in time is left alone for a while.
    Trash* _target = nullptr;
    double _targetSince = 0;
    std::map<const Trash*, double> _ignoredUntil;
    // A closed gate opens only as the truck enters its volume: drive out, then in again.
    const LocationGatesController* _armedGate = nullptr;
    UnstickSteering _unstick{1.2};  // gates and barriers need a longer back-off
    Detour _detour;
    Claim _claim;
    engine::Vec3 _progressWaypoint{0, 0, 0};
    float _bestDistance = 0;
    double _progressSince = 0, _detourUntil = -1;
    const char* _action = "nothing";  // the last decision, for Describe
    engine::Vec3 _goal{0, 0, 0};
};

}  // namespace game
