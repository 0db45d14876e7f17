/*
 * Evaluates a unit's conditions on construction and, while some are unmet, again when a level
 * change or added trash could affect them. The two handlers filter events by condition type, so
 * Evaluate runs only when its answer may have changed.
 */
#include "trash/UnitConditionObserver.h"

#include "economy/IExperienceService.h"
#include "trash/CompositeSpawnerData.h"
#include "trash/IPlayerTrashStorage.h"

namespace game {

UnitConditionObserver::UnitConditionObserver(const SpawnerUnitData& data, IPlayerTrashStorage& storage,
                                             IExperienceService& experience)
    : _data(data), _storage(storage), _experience(experience) {
    ++_evaluations;
    _isConditionsMet = _data.IsAllConditionsMet(_storage, _experience);
    // Met at once: nothing is connected and OnConditionsBecameMet will not fire, so the owner has
    // to check IsConditionsMet after construction.
    if (_isConditionsMet) return;
    _levelConnection = _experience.LevelChanged.Connect([this] { OnLevelChanged(); });
    _storageConnection = _storage.Replenished.Connect([this](TrashStorageReplenishedEventArgs e) { OnReplenished(e); });
}

void UnitConditionObserver::OnLevelChanged() {
    if (_isConditionsMet) return;
    for (auto& c : _data.Conditions)
        if (c.ConditionType == ISpawnerCondition::Type::GetLevel) {
            Evaluate();
            return;
        }
}

void UnitConditionObserver::OnReplenished(const TrashStorageReplenishedEventArgs& e) {
    if (_isConditionsMet || !e.TrashConfig) return;
    for (auto& c : _data.Conditions)
        if (c.ConditionType == ISpawnerCondition::Type::CollectTrash && c.TrashModelPair && c.TrashModelPair->Config &&
            c.TrashModelPair->Config->Type == e.TrashConfig->Type) {
            Evaluate();
            return;
        }
}

void UnitConditionObserver::Evaluate() {
    ++_evaluations;
    _isConditionsMet = _data.IsAllConditionsMet(_storage, _experience);
    if (!_isConditionsMet) return;
    // The flag is set and both connections dropped before listeners run, so a listener that adds
    // trash cannot set off another evaluation.
    _levelConnection.Disconnect();
    _storageConnection.Disconnect();
    OnConditionsBecameMet.Invoke();
}

}  // namespace game
