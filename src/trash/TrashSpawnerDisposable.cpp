/*
 * Puts a one-off trash piece at each spawn point whose piece has not been collected, and records
 * collections in the save data. Initialize and SetTrashModelPair must come before Start, which
 * launches the Place routine. When a piece is completed, OnCollectingStopped saves it, forgets it
 * and returns it to the pool.
 */
#include "trash/TrashSpawnerDisposable.h"

#include "core/save/IDataProvider.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "trash/ITrashPool.h"
#include "trash/Trash.h"

namespace game {

void TrashSpawnerDisposable::Initialize(IDataProvider& dataProvider, ITrashPool& trashPool) {
    _dataProvider = &dataProvider;
    _trashPool = &trashPool;
}

std::string TrashSpawnerDisposable::KeyOf(int index) const {
    // The key is the prefix, the spawner type's text and the point's index. Spawners of the same
    // type therefore share saved state, and reordering the points changes which piece a saved flag
    // belongs to.
    return SpawnerStatePref + std::string(ToString(_spawnerType)) + std::to_string(index);
}

bool TrashSpawnerDisposable::DisposableTrashIsCollected(int index) const {
    // Without a data provider every piece counts as not collected.
    return _dataProvider && _dataProvider->GetLong(KeyOf(index)) > 0;
}

void TrashSpawnerDisposable::SetTrashAsCollected(int index) {
    if (_dataProvider) _dataProvider->SetLong(KeyOf(index), 1);
}

bool TrashSpawnerDisposable::AllTrashCollected() const {
    for (std::size_t i = 0; i < _spawnPoints.size(); ++i)
        if (!DisposableTrashIsCollected(static_cast<int>(i))) return false;
    return true;
}

void TrashSpawnerDisposable::Start() {
    if (!_dataProvider || !_trashPool || !_pair) {
        engine::Log::Error("[TrashSpawnerDisposable] {} is not initialized", gameObject().Name());
        return;
    }
    // Also true with no spawn points, so an empty spawner starts no routine.
    if (AllTrashCollected()) return;
    StartRoutine(Place());
}

engine::Routine TrashSpawnerDisposable::Place() {
    // A named awaiter: temporaries inside a co_await expression are fragile with this compiler.
    const std::string* modelRef = &_pair->ModelRef;
    ITrashPool* pool = _trashPool;
    engine::WaitUntil loaded([pool, modelRef] { return pool->PrepareAsset(*modelRef); });
    co_await loaded;
    // Connections run parallel to the spawn points by index, including points skipped below, whose
    // slots stay empty.
    _connections.resize(_spawnPoints.size());
    for (std::size_t i = 0; i < _spawnPoints.size(); ++i) {
        if (DisposableTrashIsCollected(static_cast<int>(i))) continue;
        auto& point = _spawnPoints[i];
        Trash& trash = _trashPool->NewTrash(*modelRef, nullptr);
        // World placement first, then parent keeping it: a pooled instance may arrive under a
        // moved parent, so its local position must not be taken for a world one.
        trash.Transform().SetParent(nullptr, true);
        trash.Transform().SetPosition(point.Parent->Position());
        trash.Transform().SetRotation(point.Parent->Rotation());
        trash.Transform().SetParent(point.Parent, true);
        // One-off pieces are the player's: a passing bot must not take them for good.
        trash.RemoveCollectingLayer(CollectingLayer::BOT);
        trash.Setup(*_pair);
        _connections[i] = trash.CollectingStopped.Connect([this](TrashCollectingStoppedEventArgs e) { OnCollectingStopped(e); });
        point.Instance = &trash;
    }
}

void TrashSpawnerDisposable::OnCollectingStopped(const TrashCollectingStoppedEventArgs& e) {
    // An interrupted collection leaves the piece in place, still connected, to be tried again.
    if (e.Reason != ReasonStoppingCollecting::COLLECTING_COMPLETED) return;
    for (std::size_t i = 0; i < _spawnPoints.size(); ++i) {
        auto& point = _spawnPoints[i];
        // The event carries the piece, not its index, so the point is found by comparing
        // instances.
        if (point.Instance != e.Trash) continue;
        SetTrashAsCollected(static_cast<int>(i));
        point.Instance = nullptr;
        // Disconnected before the piece goes back, so that its next use from the pool does not
        // report to this spawner.
        _connections[i].Disconnect();
        _trashPool->ReturnTrash(_pair->ModelRef, *e.Trash);
        return;
    }
}

}  // namespace game
