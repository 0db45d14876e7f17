/*
 * Drives the truck from an update hook: each frame it gathers what it sees into a sight record,
 * lets the shared decision pick an action and turns that into joystick input. Two storage events,
 * separate from the steering, feed the counters that the summary prints. The world and the player
 * are held by reference and must outlive the object.
 */
#include "autoplay/AutoplayPolicy.h"

#include "autoplay/AutoplayDecision.h"
#include "autoplay/AutoplaySteering.h"
#include "economy/GameResourcesType.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"
#include "truck/MovementCoreAgent.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/Zorbel.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace game {

AutoplayPolicy::AutoplayPolicy(engine::World& world, PlayerInstanceController& player, engine::Vec3 exchangerPosition)
    : _world(world), _player(player), _input(engine::InputSystem::Of(world)), _exchanger(exchangerPosition) {
    _hook = world.AddHook(engine::LoopPhase::Update, [this] { Step(); });
    _replenished = player.GetTrashStorage().Replenished.Connect([this](const TrashStorageReplenishedEventArgs& e) {
        ++_piecesCollected;
        _experienceGained += e.TrashConfig->Experience;
    });
    _unloaded = player.GetTrashStorage().StorageUnloaded.Connect([this](const TrashStorageUnloadedEventArgs& e) {
        if (e.UnloadedVolume > 0) ++_loadsSold;
    });
}

AutoplayPolicy::~AutoplayPolicy() {
    // The hook captures this object, so it must be gone before the object is; the stick is
    // released after it, so that no further step can push it again.
    _world.RemoveHook(_hook);
    _input.SetJoystick({0, 0}, false);
}

void AutoplayPolicy::Steer(engine::Vec3 target, bool slowNear) {
    Zorbel* truck = _player.Instance();
    if (!truck || !truck->GetMovementCoreAgent()) return;
    // The target doubles as the waypoint, so the truck heads straight for it and each drive counts
    // as the last leg. With slowNear, a distance of 3 gives 3 / 6 = 0.5 of full stick, and below
    // 2.1 it stays at 0.35.
    SteerTowards(_input, _unstick, truck->transform().Position(), target, target, slowNear, _world.GetTime().time);
}

void AutoplayPolicy::Step() {
    Zorbel* truck = _player.Instance();
    AutoplaySight sight;
    sight.TruckReady = truck && !truck->IsWrecked();
    // Leaves before the truck's position is read, since the pointer may be null here.
    if (!sight.TruckReady) {
        _input.SetJoystick({0, 0}, false);
        return;
    }
    TrashStorage& storage = _player.GetTrashStorage();
    sight.TruckPosition = truck->transform().Position();
    sight.PiecesCount = storage.PiecesCount();
    sight.CollectRadius = _player.GetTrashCollector().Radius();
    // With a collecting radius of 5 the truck drives until the piece is less than 3 away on the
    // ground, then holds still for it.
    sight.ReachFraction = 0.6f;
    if (Trash* nearest = NearestTrash(sight.TruckPosition)) sight.ChosenTrash = nearest->Transform().Position();
    switch (DecideAutoplay(sight)) {
        case AutoplayAction::Release:
            _input.SetJoystick({0, 0}, false);
            break;
        case AutoplayAction::Hold:
            _input.SetJoystick({0, 0}, true);
            break;
        case AutoplayAction::Explore:
            break;  // this driver knows no places to explore
        case AutoplayAction::DriveToTrash:
            Steer(*sight.ChosenTrash, true);
            break;
        case AutoplayAction::DriveToExchanger:
            Steer(_exchanger, false);
            break;
    }
}

// The nearest piece the player may collect, while the storage has room.
Trash* AutoplayPolicy::NearestTrash(engine::Vec3 pos) const {
    TrashStorage& storage = _player.GetTrashStorage();
    // With no piece chosen, the decision sends a loaded truck to the exchanger and holds an empty
    // one still.
    if (storage.FreeVolume() <= 0) return nullptr;
    Trash* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Trash* t : _world.FindObjectsOfType<Trash>()) {
        if (t->CurrentState() == TrashStateKind::AwaitingSetupTrashState || !t->CanCollectByLayer(CollectingLayer::PLAYER))
            continue;
        engine::Vec3 d = t->Transform().Position() - pos;
        // Height is dropped, as in the decision's reach test: a piece offset by (3, 10, 4) counts
        // as 5 away.
        d.y = 0;
        float len = glm::length(d);
        if (len < best) {
            best = len;
            nearest = t;
        }
    }
    return nearest;
}

std::string AutoplayPolicy::Summary() const {
    return fmt::format("money={} experience={} level={} collected={} sold={}",
                       static_cast<long long>(_player.PlayerResourceService().GetResourceAmount(GameResourcesType::MONEY)),
                       _experienceGained, _player.ExperienceService().CurrentLevel(), _piecesCollected, _loadsSold);
}

}  // namespace game
