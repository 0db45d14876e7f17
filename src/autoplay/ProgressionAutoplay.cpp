#include "autoplay/ProgressionAutoplay.h"

#include "autoplay/AutoplayDecision.h"
#include "autoplay/AutoplayPolicy.h"
#include "autoplay/AutoplaySteering.h"
#include "economy/GameResourcesType.h"
#include "economy/TruckUpgradesData.h"
#include "engine/physics/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashCollector.h"
#include "truck/Zorbel.h"
#include "ui/GetBoostDialog.h"
#include "ui/TruckUpgradeItemModel.h"
#include "uikit/Dialog.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"
#include "world/LocationGatesController.h"
#include "world/LocationInstaller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

namespace game {

namespace {
// Lines that make the loop faster; health and the hidden lines wait for hostile bots and boosts.
bool IsUseful(TruckCharacteristicType t) {
    switch (t) {
        case TruckCharacteristicType::STORAGE_VOLUME:
        case TruckCharacteristicType::MAX_SPEED:
        case TruckCharacteristicType::COLLECTING_PER_SECOND:
        case TruckCharacteristicType::COLLECTING_RADIUS_MULTIPLIER:
        case TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING:
            return true;
        default:
            return false;
    }
}
constexpr float GateApproach = 7.0f;  // metres either side of a gate
constexpr float GateRetreat = 11.0f;  // just outside a gate's volume (7 m deep either side)
}  // namespace

ProgressionAutoplay::ProgressionAutoplay(engine::World& world, PlayerInstanceController& player, engine::Vec3 exchangerPosition,
                                         LocationController& locations, const TruckUpgradesData& upgrades)
    : _world(world),
      _player(player),
      _input(engine::InputSystem::Of(world)),
      _exchanger(exchangerPosition),
      _locations(locations),
      _upgrades(upgrades),
      _base(std::make_unique<AutoplayPolicy>(world, player, exchangerPosition)) {
    // The gate list is taken once, so routing knows only the gates present when the driver is
    // built.
    _gates = world.FindObjectsOfType<LocationGatesController>();
    // Added after the base policy's hook, so this decision overrides its steering each frame.
    _hook = world.ConnectHook(engine::LoopPhase::Update, [this] { Step(); });
    _startTime = world.GetTime().time;
    // Money earned = money now - money at the start + what the upgrades cost.
    _moneyEarned = -player.PlayerResourceService().GetResourceAmount(GameResourcesType::MONEY);
}

// Defined here because AutoplayPolicy is only forward declared in the header and unique_ptr needs
// the full type to delete it. Members go in reverse order, so the hook ends before the base policy
// is destroyed.
ProgressionAutoplay::~ProgressionAutoplay() = default;

std::unique_ptr<ProgressionAutoplay> ProgressionAutoplay::Create(engine::World& world) {
    auto* installer = world.FindObjectOfType<LocationInstaller>();
    auto* player = world.FindObjectOfType<PlayerInstanceController>();
    if (!installer || !player || !installer->Locations() || !installer->Exchanger() || !installer->Upgrades()) return nullptr;
    return std::make_unique<ProgressionAutoplay>(world, *player, installer->Exchanger()->ExchangeAreaCenter(),
                                                 *installer->Locations(), *installer->Upgrades());
}

// Cells are centred on multiples of CellSize: x = 50 falls in cell 0, x = 70 in cell 1 and x = -70
// in cell -1.
ProgressionAutoplay::Cell ProgressionAutoplay::CellOf(engine::Vec3 p) {
    return {static_cast<int>(std::lround(p.x / CellSize)), static_cast<int>(std::lround(p.z / CellSize))};
}

GameLocation* ProgressionAutoplay::LocationAt(Cell c) const {
    for (GameLocation* l : _locations.Locations())
        if (CellOf(l->transform().Position()) == c) return l;
    return nullptr;
}

bool ProgressionAutoplay::Passable(const LocationGatesController& gate) const {
    // A gate whose location is available opens as the truck drives in.
    return gate.IsOpen() || (gate.ObservableLocation() && gate.ObservableLocation()->IsAvailable());
}

bool ProgressionAutoplay::NextWaypoint(engine::Vec3 from, engine::Vec3 to, engine::Vec3& waypoint, int* hops,
                                       const LocationGatesController** gateOut) const {
    Cell start = CellOf(from), goal = CellOf(to);
    if (start == goal) {
        waypoint = to;
        if (hops) *hops = 0;
        return true;
    }
    // Breadth-first over the cells joined by passable gates; remembers the first gate taken.
    std::map<std::pair<int, int>, std::pair<int, const LocationGatesController*>> seen;  // cell -> hops, first gate
    std::deque<Cell> open{start};
    seen[{start.x, start.z}] = {0, nullptr};
    while (!open.empty()) {
        Cell c = open.front();
        open.pop_front();
        auto [depth, firstGate] = seen[{c.x, c.z}];
        if (c == goal) {
            engine::Vec3 g = firstGate->transform().Position();
            // Approach on our side of the gate, then cross to a point on the far side.
            engine::Vec3 across = g - engine::Vec3(start.x * CellSize, 0, start.z * CellSize);
            across.y = 0;
            engine::Vec3 normal = std::abs(across.x) > std::abs(across.z) ? engine::Vec3(across.x > 0 ? 1.f : -1.f, 0, 0)
                                                                          : engine::Vec3(0, 0, across.z > 0 ? 1.f : -1.f);
            engine::Vec3 approach = g - normal * GateApproach;
            engine::Vec3 lateral(normal.z, 0, normal.x);
            float side = std::abs(glm::dot(from - g, lateral));
            float ahead = glm::dot(g - from, normal);
            waypoint = (side < 3.5f && ahead < GateApproach + 2.0f) ? g + normal * GateApproach : approach;
            waypoint.y = from.y;
            if (gateOut) *gateOut = firstGate;
            if (hops) *hops = depth;
            return true;
        }
        for (const LocationGatesController* gate : _gates) {
            if (!Passable(*gate)) continue;
            engine::Vec3 g = gate->transform().Position();
            // A gate sits on the edge between two cells: the one on either side of it.
            Cell a{static_cast<int>(std::floor(g.x / CellSize + 0.5f - 0.01f)),
                   static_cast<int>(std::floor(g.z / CellSize + 0.5f - 0.01f))};
            Cell b{static_cast<int>(std::floor(g.x / CellSize + 0.5f + 0.01f)),
                   static_cast<int>(std::floor(g.z / CellSize + 0.5f + 0.01f))};
            Cell other;
            if (a == c)
                other = b;
            else if (b == c)
                other = a;
            else
                continue;
            if (other == c || seen.count({other.x, other.z})) continue;
            seen[{other.x, other.z}] = {depth + 1, firstGate ? firstGate : gate};
            open.push_back(other);
        }
    }
    return false;
}

// Availability without a visit marks a location as new; the first such one in list order wins.
GameLocation* ProgressionAutoplay::NewlyOpenedLocation() const {
    for (GameLocation* l : _locations.Locations())
        if (l->Type() != LocationType::POLYGON && l->IsAvailable() && l->VisitsAmount() <= 0) return l;
    return nullptr;
}

// Looser than the test in ChooseTrash, which also demands the awaiting-collect state. UpdateTarget
// applies only this one to the current target, so a piece that has moved on to another state is
// not dropped for that reason.
bool ProgressionAutoplay::Collectable(Trash& t, float freeVolume) const {
    if (!t.IsActiveAndEnabled() || t.CurrentState() == TrashStateKind::AwaitingSetupTrashState ||
        !t.CanCollectByLayer(CollectingLayer::PLAYER))
        return false;
    return !t.TrashConfig() || t.TrashConfig()->OccupiedVolumeOfStorage <= freeVolume;
}

Trash* ProgressionAutoplay::ChooseTrash(engine::Vec3 from, float freeVolume) const {
    Trash* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    double now = _world.GetTime().time;
    for (Trash* t : _world.FindObjectsOfType<Trash>()) {
        if (t->CurrentState() != TrashStateKind::AwaitingCollectTrashState || !Collectable(*t, freeVolume)) continue;
        if (auto it = _ignoredUntil.find(t); it != _ignoredUntil.end() && it->second > now) continue;
        engine::Vec3 p = t->transform().Position();
        engine::Vec3 waypoint;
        int hops = 0;
        if (!NextWaypoint(from, p, waypoint, &hops)) continue;
        engine::Vec3 d = p - from;
        d.y = 0;
        // Richer pieces are worth a longer drive: what a piece pays for the room it takes, since the
        // storage is what a trip fills; every gate crossed counts as half a cell.
        float value = t->TrashConfig() ? static_cast<float>(t->TrashConfig()->BaseCost) : 10.0f;
        const float volume =
            t->TrashConfig() ? std::max(1.0f, static_cast<float>(t->TrashConfig()->OccupiedVolumeOfStorage)) : 1.0f;
        float cost = (glm::length(d) + hops * CellSize * 0.5f) / (value / volume);
        if (cost < bestCost) {
            bestCost = cost;
            best = t;
        }
    }
    return best;
}

void ProgressionAutoplay::Drive(engine::Vec3 target, bool slowNear) {
    Zorbel* truck = _player.Instance();
    if (!truck) return;
    engine::Vec3 pos = truck->transform().Position();
    engine::Vec3 waypoint;
    const LocationGatesController* gate = nullptr;
    if (!NextWaypoint(pos, target, waypoint, nullptr, &gate)) waypoint = target;
    if (gate && !gate->IsOpen()) {
        // Outside the gate volume first, then straight in, so the entry opens the gate.
        engine::Vec3 g = gate->transform().Position();
        engine::Vec3 side = pos - g;
        side.y = 0;
        engine::Vec3 normal = std::abs(gate->transform().Forward().z) > 0.5f ? engine::Vec3(0, 0, side.z > 0 ? 1.f : -1.f)
                                                                             : engine::Vec3(side.x > 0 ? 1.f : -1.f, 0, 0);
        engine::Vec3 outside = g + normal * GateRetreat;
        outside.y = pos.y;
        if (_armedGate != gate) {
            waypoint = outside;
            if (glm::length(outside - pos) < 2.5f) _armedGate = gate;
        } else {
            waypoint = g - normal * GateApproach;
            waypoint.y = pos.y;
            if (std::abs(glm::dot(pos - g, normal)) < 1.5f) _armedGate = nullptr;  // still shut: out and in again
        }
    }
    waypoint = AroundObstacles(pos, waypoint);
    SteerTowards(_input, _unstick, pos, waypoint, target, slowNear, _world.GetTime().time);
}

engine::Vec3 ProgressionAutoplay::AroundObstacles(engine::Vec3 pos, engine::Vec3 waypoint) {
    // Straight at the waypoint is right almost always; when that stops getting the truck closer
    // (a building in the way), a player steers round it: the navigation mesh's path for a while.
    const double now = _world.GetTime().time;
    engine::Vec3 d = waypoint - pos;
    d.y = 0;
    const float distance = glm::length(d);
    if (glm::length(waypoint - _progressWaypoint) > 3.0f || distance < _bestDistance - 2.0f) {
        _progressWaypoint = waypoint;
        _bestDistance = distance;
        _progressSince = now;
    }
    if (now - _progressSince > BlockedAfter && distance > 4.0f) {
        _detourUntil = now + DetourDuration;
        _progressSince = now;
        _bestDistance = distance;
    }
    if (now >= _detourUntil) return waypoint;
    engine::NavMesh* nav = _world.GetSystem<engine::NavMesh>();
    std::vector<engine::Vec3> corners;
    if (!nav || !nav->IsReady() || !nav->CalculatePath(pos, waypoint, corners) || corners.size() < 3) return waypoint;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        engine::Vec3 c = corners[i] - pos;
        c.y = 0;
        if (glm::length(c) > 2.0f) return {corners[i].x, waypoint.y, corners[i].z};
    }
    return waypoint;
}

bool ProgressionAutoplay::TryBuyUpgrade() {
    TruckCharacteristicsManager& characteristics = _player.TruckCharacteristicManager();
    IPlayerResourceService& resources = _player.PlayerResourceService();
    const TruckUpgradeData* cheapest = nullptr;
    double cheapestPrice = std::numeric_limits<double>::max();
    for (const TruckUpgradeData& entry : _upgrades.GetAll()) {
        if (!entry.ShowInUpgradesDialog || !IsUseful(entry.Type)) continue;
        // A temporary model is built and updated per entry to ask whether that line can be
        // upgraded now.
        TruckUpgradeItemModel model(entry, characteristics, resources);
        model.UpdateItem();
        if (!model.IsOpen()) continue;
        double price = characteristics.GetNextUpgradePrice(entry.Type);
        if (price < cheapestPrice) {
            cheapestPrice = price;
            cheapest = &entry;
        }
    }
    // If the cheapest open upgrade is out of reach, so are the others, and the money is left to
    // grow. The same line covers an empty choice.
    if (!cheapest || cheapestPrice > resources.GetResourceAmount(GameResourcesType::MONEY)) return false;
    TruckUpgradeItemModel model(*cheapest, characteristics, resources);
    model.UpdateItem();
    // A refused purchase leaves both the upgrade count and the money tally unchanged.
    if (!model.Buy()) return false;
    ++_upgradesBought;
    _moneyEarned += cheapestPrice;
    return true;
}

void ProgressionAutoplay::Step() {
    double now = _world.GetTime().time;
    // An open dialog holds play (game time stands still): it is answered on real time.
    const double real = _world.GetTime().unscaledTime;
    if (real >= _nextDialogCheck) {
        _nextDialogCheck = real + UpgradeCheckInterval;
        // A level-up or new-truck window waits for a tap on OK, as a player would give it.
        for (Dialog* d : _world.FindObjectsOfType<Dialog>())
            if ((d->Type() == DialogType::LEVEL_UP || d->Type() == DialogType::NEW_TRUCK) && !d->IsClosed()) d->Close();
        // So does an offered boost (else every later dialog queues behind it): every other one is taken.
        if (auto* offer = _world.FindObjectOfType<GetBoostDialog>(); offer && !offer->IsClosed()) {
            if (_boostOffersAnswered++ % 2 == 0)
                offer->Take();
            else
                offer->Close();
        }
    }
    if (now >= _nextUpgradeCheck) {
        _nextUpgradeCheck = now + UpgradeCheckInterval;
        if (!_upgradeGate || _upgradeGate()) TryBuyUpgrade();
    }
    Zorbel* truck = _player.Instance();
    if (!truck || truck->IsWrecked()) return;  // the base policy lets go of the stick
    if (_claim && _claim()) {
        _action = "a bonus or quest";
        return;
    }
    TrashStorage& storage = _player.GetTrashStorage();
    AutoplaySight sight;
    sight.TruckReady = true;
    sight.TruckPosition = truck->transform().Position();
    sight.PiecesCount = storage.PiecesCount();
    sight.CollectRadius = _player.GetTrashCollector().Radius();
    sight.ReachFraction = 0.9f;
    if (sight.PiecesCount == 0)
        if (GameLocation* fresh = NewlyOpenedLocation()) sight.ExploreTarget = fresh->PointerTarget().Position();
    if (!sight.ExploreTarget) {
        if (UpdateTarget(sight.TruckPosition, static_cast<float>(storage.FreeVolume()), now)) {
            _action = "detour to a boost";
            return;
        }
        if (_target) sight.ChosenTrash = _target->transform().Position();
    }
    switch (DecideAutoplay(sight)) {
        case AutoplayAction::Release:
            _action = "release";
            _input.SetJoystick({0, 0}, false);
            break;
        case AutoplayAction::Hold:
            _action = "hold";
            _input.SetJoystick({0, 0}, true);
            break;
        case AutoplayAction::Explore:
            _action = "explore a new place";
            _goal = *sight.ExploreTarget;
            Drive(*sight.ExploreTarget, false);
            break;
        case AutoplayAction::DriveToTrash:
            _action = "drive to a piece";
            _goal = *sight.ChosenTrash;
            Drive(*sight.ChosenTrash, true);
            break;
        case AutoplayAction::DriveToExchanger:
            _action = "drive to the exchanger";
            _goal = _exchanger;
            Drive(_exchanger, false);
            break;
    }
}

// Keeps the piece being driven to until it is collected or not reached in time (then it is left
// alone for a while), and chooses the next one when there is room. True when it drove to a boost
// on the way instead: then that is this frame's one steer (two targets a frame would each reset
// the other's blocked-drive watch, and a truck wedged on the way never steered round).
bool ProgressionAutoplay::UpdateTarget(engine::Vec3 pos, float free, double now) {
    if (_target && (!_world.IsAlive(&_target->gameObject()) || !Collectable(*_target, free))) _target = nullptr;
    if (_target && now - _targetSince > TargetTimeout) {
        _ignoredUntil[_target] = now + IgnoreDuration;
        _target = nullptr;
    }
    engine::Vec3 detour;
    if (free > 0 && _detour && _detour(pos, detour)) {
        _goal = detour;
        Drive(detour, false);
        return true;
    }
    if (!_target && free > 0) {
        _target = ChooseTrash(pos, free);
        _targetSince = now;
    }
    return false;
}

std::string ProgressionAutoplay::Describe() const {
    Zorbel* truck = _player.Instance();
    if (!truck) return "no truck";
    const engine::Vec3 p = truck->transform().Position();
    TrashStorage& storage = _player.GetTrashStorage();
    int pieces = 0;
    for (Trash* t : _world.FindObjectsOfType<Trash>())
        if (t->CurrentState() == TrashStateKind::AwaitingCollectTrashState) ++pieces;
    return fmt::format(
        "truck at ({:.0f}, {:.0f}, {:.0f}){}, {} ({:.0f}, {:.0f}, {:.0f}); storage {} pieces, {}/{} "
        "volume; {} pieces awaiting collection in the world, {} left alone for now",
        p.x, p.y, p.z, truck->IsWrecked() ? " wrecked" : "", _action, _goal.x, _goal.y, _goal.z, storage.PiecesCount(),
        storage.OccupiedVolume(), storage.TotalVolume(), pieces,
        std::count_if(_ignoredUntil.begin(), _ignoredUntil.end(),
                      [now = _world.GetTime().time](const auto& e) { return e.second > now; }));
}

// Counts visits, not availability: a location that is open but not yet entered is missing from the
// list.
std::vector<LocationType> ProgressionAutoplay::LocationsOpened() const {
    std::vector<LocationType> out;
    for (GameLocation* l : _locations.Locations())
        if (l->Type() != LocationType::POLYGON && l->VisitsAmount() > 0) out.push_back(l->Type());
    return out;
}

std::string ProgressionAutoplay::Summary() const {
    std::string names;
    auto opened = LocationsOpened();
    for (auto t : opened) names += (names.empty() ? "" : ", ") + std::string(ToString(t));
    double minutes = (_world.GetTime().time - _startTime) / 60.0;
    double earned = _moneyEarned + _player.PlayerResourceService().GetResourceAmount(GameResourcesType::MONEY);
    return fmt::format("{} | progression: level={} locations opened={} ({}) upgrades bought={} money/min={:.1f}",
                       _base->Summary(), _player.ExperienceService().CurrentLevel(), opened.size(), names, _upgradesBought,
                       minutes > 0 ? earned / minutes : 0.0);
}

}  // namespace game
