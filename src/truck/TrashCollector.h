#pragma once
// TrashCollector: the truck module that collects the trash around the truck, several pieces at
// once up to its parallel limit, and moves each finished piece into its storage.
#include "engine/base/Event.h"
#include "trash/ITrashCollector.h"
#include "trash/Trash.h"
#include "truck/UpgradeableTruckModule.h"

#include <utility>
#include <vector>

namespace game {

class TrashCollectorAgent;

class TrashCollector : public UpgradeableTruckModule, public ITrashCollector {
public:
    explicit TrashCollector(ITrashStorage& storage);
    ~TrashCollector() override;

    engine::Event<> NotEnoughStorageForCollect;
    engine::Event<Trash*> CollectingStarting;

    void SetAgent(TrashCollectorAgent& agent);
    void UpdateCharacteristicsValue(TruckCharacteristicType type) override;
    void SetRadius(float value);
    void SetCollectingSpeed(float value);
    void SetCollectingTime(float value) { _collectingTime = value; }
    void SetMaxCountOfParallelCollecting(int value);

    float CollectingPerSecond() const override { return _collectingPerSecond; }
    float CollectingTime() const override { return _collectingTime; }
    TrashCollectorAgent* CurrentAgent() const override { return _agent; }
    ITrashStorage& Storage() override { return _storage; }
    void ForceCollectTrash(Trash& trash) override;

    bool IsCollecting() const { return !_beingCollected.empty(); }
    const std::vector<Trash*>& CurrentlyBeingCollecting() const { return _beingCollected; }
    const std::vector<Trash*>& TrashInRange() const { return _inRange; }
    int MaxCountOfParallelCollecting() const { return _maxCountOfParallelCollecting; }
    int CurrentCountOfParallelCollecting() const { return _currentCountOfParallelCollecting; }
    float Radius() const { return _radiusMultiplier; }

    // After the truck's death: interrupts everything, forgets the range and the agent.
    void Reset();

private:
    void OnTrashEnter(Trash* trash);
    void OnTrashExit(Trash* trash);
    void OnTrashStateChanged(AbstractTrashState* state);
    void OnTrashCollectingStopped(const TrashCollectingStoppedEventArgs& e);
    void OnTrashCollectedAndAwaitingStop(const CollectedAndAwaitingStopEventArgs& e);
    void UpdateTrashInRangeList();
    void TryStartCollecting();
    void SetRadiusVisibility();
    void FlyIntoTruck(Trash& trash);
    void ListenToCollection(Trash* trash);

    ITrashStorage& _storage;
    std::vector<Trash*> _inRange;
    std::vector<Trash*> _beingCollected;
    std::vector<Trash*> _queryBuffer;
    TrashCollectorAgent* _agent = nullptr;
    CollectingLayer _layer = CollectingLayer::PLAYER;
    float _collectingPerSecond = 20;
    float _collectingTime = 0;
    float _radiusMultiplier = 1;
    int _maxCountOfParallelCollecting = 1;
    int _currentCountOfParallelCollecting = 0;
    // Scoped, so neither a dead trash nor a dead collector is ever touched through them.
    std::vector<std::pair<Trash*, engine::ScopedConnection>> _stateListeners;
    std::vector<std::pair<Trash*, engine::ScopedConnection>> _collectionListeners;  // two per trash
    std::vector<std::pair<Trash*, engine::ScopedConnection>> _forcedListeners;
    engine::ScopedConnection _enterListener;
    engine::ScopedConnection _exitListener;
};

}  // namespace game
