#pragma once
// SpawnerCleaner: the instant-cleaning bonus: collects every piece of a spawner waiting to be
// collected at once, each taking the collector's collecting time plus the tuning's instant-clean bonus.
namespace game {

class CompositeSpawner;
class ITruckCharacteristicManager;
class TrashCollector;

class SpawnerCleaner {
public:
    SpawnerCleaner(TrashCollector& collector, ITruckCharacteristicManager& characteristics)
        : _collector(collector), _characteristics(characteristics) {}

    // A null spawner (none visited yet) cleans nothing.
    void CleanSpawner(CompositeSpawner* spawner);

private:
    TrashCollector& _collector;
    ITruckCharacteristicManager& _characteristics;
};

}  // namespace game
