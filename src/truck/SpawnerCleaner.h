#pragma once
// SpawnerCleaner: the instant-cleaning bonus: collects every piece of a spawner waiting to be
// collected at once, each taking the collector's collecting time plus half a second.
namespace game {

class CompositeSpawner;
class ITruckCharacteristicManager;
class TrashCollector;

class SpawnerCleaner {
public:
    static constexpr double CollectingTimeBonus = 0.5;  // seconds added while the pieces start

    SpawnerCleaner(TrashCollector& collector, ITruckCharacteristicManager& characteristics)
        : _collector(collector), _characteristics(characteristics) {}

    // A null spawner (none visited yet) cleans nothing.
    void CleanSpawner(CompositeSpawner* spawner);

private:
    TrashCollector& _collector;
    ITruckCharacteristicManager& _characteristics;
};

}  // namespace game
