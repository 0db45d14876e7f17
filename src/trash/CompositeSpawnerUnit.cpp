/*
 * Runs one unit of a spawner from loading its model to refilling it. Construction launches
 * StartUp, which waits for the model, lays out the saved pieces and then applies access.
 * SpawnRoutine adds pieces until the timer reports the unit full and then ends; a completed
 * collection lowers the saved amount and starts it again. Changes from SetEnabled and from the
 * condition observer meet in UpdateUnitAccess, which drives the barrier and the player's layer on
 * the pieces. Collected pieces stay in _internalTrash and are used again.
 */
#include "trash/CompositeSpawnerUnit.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "trash/Barrier.h"
#include "trash/CompositeSpawner.h"
#include "trash/GarbageParent.h"
#include "trash/ITrashPool.h"
#include "trash/Trash.h"

#include <stdexcept>

namespace game {

namespace {
constexpr float JumpPower = 6.0f;
constexpr float FlySpeed = 30.0f;  // units per second of the fly-in

// Tolerates a missing pair or config because the member initialisers call it for the timer's save
// key before the constructor body gets to reject a null pair.
std::string_view TrashTypeNameOf(const SpawnerUnitData& data) {
    return data.TrashModelPair && data.TrashModelPair->Config ? ToString(data.TrashModelPair->Config->Type)
                                                              : std::string_view("NONE");
}
}  // namespace

CompositeSpawnerUnit::CompositeSpawnerUnit(const UnitViewItems& viewItems, SpawnerCommonItems& commonItems,
                                           const SpawnerUnitData& data, int unitId, bool enabled)
    : _viewItems(viewItems),
      _common(commonItems),
      _data(data),
      _unitId(unitId),
      _enabled(enabled),
      _timer(*commonItems.DataProvider, *commonItems.Clock, commonItems.SpawnerData->Type, unitId, TrashTypeNameOf(data),
             data.SpawnDelay, data.MaxObjectsAmount) {
    if (!_data.TrashModelPair) throw std::invalid_argument("Spawner unit has no trash pair");
    // Created before StartUp is launched, because the access check answers false as long as there
    // is no observer.
    _observer = std::make_unique<UnitConditionObserver>(_data, *_common.PlayerStorage, *_common.ExperienceService);
    _common.ParentSpawner->StartRoutine(StartUp());
}

// The routines belong to the spawner component and end with it.
CompositeSpawnerUnit::~CompositeSpawnerUnit() = default;

engine::Routine CompositeSpawnerUnit::StartUp() {
    // A named awaiter: temporaries inside a co_await expression are fragile with this compiler.
    const std::string* modelRef = &_data.TrashModelPair->ModelRef;
    ITrashPool* pool = _common.TrashPool;
    // Polled until it returns true; instances can be handed out only then, so RestoreTrash must
    // not run earlier.
    engine::WaitUntil loaded([pool, modelRef] { return pool->PrepareAsset(*modelRef); });
    co_await loaded;
    if (!_data.EmptyByDefault) RestoreTrash();
    _started = true;
    UpdateUnitAccess();
}

void CompositeSpawnerUnit::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Until StartUp has finished, the flag is only recorded; StartUp then applies it through its
    // own UpdateUnitAccess call.
    if (_started) UpdateUnitAccess();
}

void CompositeSpawnerUnit::UpdateUnitAccess() {
    // Dropped first so that repeated updates cannot stack handlers. It is connected again below
    // only while conditions are unmet; a unit that is merely disabled needs no subscription, as
    // SetEnabled updates access itself.
    _conditionsConnection.Disconnect();
    const bool open = IsAccessConditionsMet() && _enabled;
    if (_viewItems.HasBarrier && _viewItems.Barrier) _viewItems.Barrier->SetState(open, true);
    if (open) {
        // An empty-by-default unit fills the first time it opens; a later disable/enable cycle
        // must not lay a second batch over the pieces already there.
        if (_data.EmptyByDefault && !_trashRestored) RestoreTrash();
        // Gives back the layer that GetFreeInstance withheld while the conditions were unmet;
        // adding a layer already present changes nothing.
        for (auto* t : _internalTrash) t->AddCollectingLayer(CollectingLayer::PLAYER);
    } else if (!IsAccessConditionsMet()) {
        _conditionsConnection = _observer->OnConditionsBecameMet.Connect([this] { OnConditionsBecameMet(); });
    }
}

void CompositeSpawnerUnit::OnConditionsBecameMet() {
    // Access is updated first, so listeners find the barrier and the pieces in their new state.
    UpdateUnitAccess();
    OnBecameAvailable.Invoke(*this);
}

bool CompositeSpawnerUnit::SetMaxObjectsMultiplier(float value) {
    if (!_timer.SetMaxObjectsMultiplier(value)) return false;
    // A raised maximum can give room to a unit that was full and whose routine has therefore
    // ended.
    StartSpawnRoutineIfIdle();
    return true;
}

bool CompositeSpawnerUnit::SetSpawnDelayMultiplier(float value) {
    if (!_timer.SetSpawnDelayMultiplier(value)) return false;
    StartSpawnRoutineIfIdle();
    return true;
}

void CompositeSpawnerUnit::StartSpawnRoutineIfIdle() {
    // A second routine would produce pieces in parallel. One that is already waiting finishes its
    // current wait and meets changed multipliers on its next pass.
    if (!_spawnRoutine.IsRunning()) _spawnRoutine = _common.ParentSpawner->StartRoutine(SpawnRoutine());
}

void CompositeSpawnerUnit::RestoreTrash() {
    _trashRestored = true;
    // RestoreCount leaves the due time alone, so calling it again before the next spawn would
    // credit the same elapsed time twice; _trashRestored keeps the access path from doing so.
    const std::int64_t count = _timer.RestoreCount();
    _availableTrashInside = count;
    auto& rng = _common.ParentSpawner->GetWorld().Rng();
    for (std::int64_t i = 0; i < count; ++i) {
        Trash& t = GetFreeInstance();
        t.Transform().SetPosition(_viewItems.GarbageParent ? _viewItems.GarbageParent->GetSpawnPosition()
                                                           : _common.ParentSpawner->transform().Position());
        t.Transform().SetEulerAngles({0.0f, static_cast<float>(rng.Range(0, 360)), 0.0f});
    }
    if (_timer.SavedObjectsAmount() < _timer.MaxObjectAmount()) StartSpawnRoutineIfIdle();
}

// Prefers a piece in the free state and asks the pool only when there is none. Setup takes the
// piece out of the free state, so successive calls in RestoreTrash yield different pieces.
Trash& CompositeSpawnerUnit::GetFreeInstance() {
    Trash* free = nullptr;
    for (auto* t : _internalTrash)
        if (t->CurrentState() == TrashStateKind::AwaitingSetupTrashState) {
            free = t;
            break;
        }
    if (!free) {
        engine::Transform* parent = _viewItems.GarbageParent ? &_viewItems.GarbageParent->Transform() : nullptr;
        free = &_common.TrashPool->NewTrash(_data.TrashModelPair->ModelRef, parent);
        // Connected once, when the piece joins the unit; connecting on each reuse would report one
        // collection several times.
        _trashConnections.push_back(
            free->CollectingStopped.Connect([this](TrashCollectingStoppedEventArgs e) { OnTrashCollectingStopped(e); }));
        _internalTrash.push_back(free);
    }
    free->Setup(*_data.TrashModelPair);
    free->AddCollectingLayer(CollectingLayer::BOT);
    // Layers survive Setup, so a reused piece may still carry PLAYER from an earlier round.
    if (!IsAccessConditionsMet()) free->RemoveCollectingLayer(CollectingLayer::PLAYER);
    return *free;
}

void CompositeSpawnerUnit::ShowInstanceAnimated(Trash& trash) {
    if (!_viewItems.TrashAppearingStartPoint)
        throw std::logic_error("Trash appearing point at " + _common.ParentSpawner->gameObject().Name() + " is not specify");
    auto& rng = _common.ParentSpawner->GetWorld().Rng();
    const engine::Vec3 from = _viewItems.TrashAppearingStartPoint->Position();
    const engine::Vec3 to = _viewItems.GarbageParent ? _viewItems.GarbageParent->GetSpawnPosition() : from;
    auto& tr = trash.Transform();
    tr.SetPosition(from);
    tr.SetEulerAngles({0.0f, static_cast<float>(rng.Range(0, 360)), 0.0f});
    // A landing point 15 units away takes 0.5 s; without a landing area both ends coincide and the
    // duration is 0.
    const float duration = engine::Distance(to, from) / FlySpeed;
    engine::DOJump(tr, to, JumpPower, 1, duration).SetEase(engine::Ease::InQuad);
}

engine::Routine CompositeSpawnerUnit::SpawnRoutine() {
    while (true) {
        const double s = GetSecondsBeforeSpawn();
        // A full unit gives -1, which ends the routine until a collection or a multiplier change
        // starts a new one.
        if (s <= 0) break;
        co_await engine::WaitForSeconds(s);
        Trash& t = GetFreeInstance();
        ShowInstanceAnimated(t);
        // Must precede the next pass, which reads the saved values: with a maximum of 5 and 4
        // saved, the amount becomes 5 and the loop ends.
        _timer.OnSpawned();
        ++_availableTrashInside;
    }
}

void CompositeSpawnerUnit::OnTrashCollectingStopped(const TrashCollectingStoppedEventArgs& e) {
    if (e.Reason != ReasonStoppingCollecting::COLLECTING_COMPLETED) return;
    // Read before the timer is told: with production idle, as in a full unit, the delay counts
    // from this collection, while a running wait keeps its due time. The amount must also drop
    // before the restart, or the new routine would find the unit full and end at once.
    const bool running = _spawnRoutine.IsRunning();
    _timer.OnCollected(running);
    --_availableTrashInside;
    if (!running) StartSpawnRoutineIfIdle();
    TrashCollected.Invoke();
}

}  // namespace game
