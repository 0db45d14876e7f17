#pragma once
// BotFakeTrashStorage: a bot's hold: counts the items it collected, empties for nothing at the
// exchanger, and drops one item at a time as free trash only the player may pick up.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/time/Clock.h"
#include "trash/ITrashStorage.h"
#include "trash/TrashModelPair.h"

#include <cstdint>
#include <vector>

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

class ITrashPool;
class Trash;

class BotFakeTrashStorage final : public ITrashStorage {
public:
    engine::Event<> Replenished;
    engine::Event<> StorageUnloaded;
    engine::Event<> StorageMaxVolumeChanged;  // never raised: a bot's hold does not grow
    engine::Event<> StorageIsFull;

    // The runner carries the drop's wait for the pool; the clock gives UTC now.
    void Initialize(ITrashPool& trashPool, engine::Transform& truckTransform, engine::Component& runner,
                    const engine::IClock& clock);
    void SetStorageVolume(int volume) { _totalVolume = volume; }

    std::int64_t TotalVolume() const { return _totalVolume; }
    std::int64_t OccupiedVolume() const { return static_cast<std::int64_t>(_trashInside.size()); }
    std::int64_t FreeVolume() const override { return _totalVolume - OccupiedVolume(); }
    const std::vector<TrashModelPair>& TrashInside() const { return _trashInside; }

    // Empties the hold and hands back what it held, by kind (what a sale shows); the exchanger
    // pays nothing for a bot's load.
    TrashContent Unload(UnloadReason reason) override;
    bool TryAddTrash(const TrashCollectingStoppedEventArgs& e) override;
    // Bots never force-collect; a call is a programming error.
    void ForceAddTrash(const TrashCollectingStoppedEventArgs& e) override;

    // False when empty or within the tuning's MinDropInterval of the last drop; otherwise records now.
    bool CanDrop();
    // Drops the last item at the bot, jumping to the bot's position + offset. Returns the trash
    // placed at once (the pool has the model ready), else null (nothing dropped yet or at all).
    Trash* DropTrash(const engine::Vec3& relativePosition);
    int Drops() const { return _drops; }

private:
    Trash* PlaceDropped(const TrashModelPair& pair, const engine::Vec3& from, const engine::Vec3& to);

    std::int64_t _totalVolume = 0;
    std::vector<TrashModelPair> _trashInside;
    ITrashPool* _trashPool = nullptr;
    engine::Transform* _truckTransform = nullptr;
    engine::Component* _runner = nullptr;
    const engine::IClock* _clock = nullptr;
    engine::DateTime _lastDropTime = engine::DateTimeMin();
    int _drops = 0;
};

}  // namespace game
