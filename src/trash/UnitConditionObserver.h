#pragma once
// UnitConditionObserver: watches a spawner unit's access conditions until they are all met;
// they never lock again.
#include "engine/base/Event.h"

namespace game {

class IExperienceService;
class IPlayerTrashStorage;
struct SpawnerUnitData;
struct TrashStorageReplenishedEventArgs;

class UnitConditionObserver {
public:
    UnitConditionObserver(const SpawnerUnitData& data, IPlayerTrashStorage& storage, IExperienceService& experience);
    UnitConditionObserver(const UnitConditionObserver&) = delete;
    UnitConditionObserver& operator=(const UnitConditionObserver&) = delete;

    bool IsConditionsMet() const { return _isConditionsMet; }
    engine::Event<> OnConditionsBecameMet;

    // Times the conditions were evaluated (a re-evaluation costs a storage read per condition).
    int Evaluations() const { return _evaluations; }

private:
    void Evaluate();
    void OnLevelChanged();
    void OnReplenished(const TrashStorageReplenishedEventArgs& e);

    const SpawnerUnitData& _data;
    IPlayerTrashStorage& _storage;
    IExperienceService& _experience;
    bool _isConditionsMet = false;
    int _evaluations = 0;
    engine::ScopedConnection _levelConnection;
    engine::ScopedConnection _storageConnection;
};

}  // namespace game
