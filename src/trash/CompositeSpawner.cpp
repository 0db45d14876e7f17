/*
 * Runs a group of spawner units built from one production plan and a matching list of view
 * records. Units are created once both Initialize and Start have run, in either order. From then
 * on the spawner forwards their events, passes its enabled flag down and, while the player's truck
 * is inside, keeps the pop-ups in line with which units are locked. ForceOpen grants the player
 * whatever the units' conditions still lack.
 */
#include "trash/CompositeSpawner.h"

#include "economy/IExperienceService.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/IPlayerTrashStorage.h"

#include <stdexcept>

namespace game {

CompositeSpawner::~CompositeSpawner() {
    // The connections listen to events inside the units, so they go first.
    _unitConnections.clear();
    _units.clear();
}

void CompositeSpawner::Initialize(IDataProvider& dataProvider, IPlayerTrashStorage& playerStorage, IExperienceService& experience,
                                  ITrashPool& trashPool, const engine::IClock* clock) {
    _common.ParentSpawner = this;
    // Copies the pointer, so SetData has to come before Initialize; a later call would not reach
    // these shared items.
    _common.SpawnerData = _data;
    _common.DataProvider = &dataProvider;
    _common.PlayerStorage = &playerStorage;
    _common.ExperienceService = &experience;
    _common.TrashPool = &trashPool;
    _common.Clock = clock ? clock : &GetWorld().Clock();
    _isInitialized = true;
    // Raised before the units are created here, so on a first Initialize listeners still find
    // Units() empty.
    Initialized.Invoke();
    if (_started && !_isUnitsInitialized) CreateUnits();
}

void CompositeSpawner::Start() {
    _started = true;
    if (_isInitialized && !_isUnitsInitialized) CreateUnits();
}

void CompositeSpawner::CreateUnits() {
    if (!_data) throw std::logic_error("Spawner " + gameObject().Name() + " has no data");
    // Plan and views are matched by index: three planned units with two view records would leave
    // the third without a view.
    if (_data->Units.size() != _unitViewItems.size()) throw std::length_error("Incorrect length of spawner or units data");
    for (std::size_t i = 0; i < _data->Units.size(); ++i) {
        auto unit =
            std::make_unique<CompositeSpawnerUnit>(_unitViewItems[i], _common, _data->Units[i], static_cast<int>(i), _enabled);
        _unitConnections.push_back(
            unit->OnBecameAvailable.Connect([this](CompositeSpawnerUnit& u) { OnUnitBecameAvailable(u); }));
        _unitConnections.push_back(unit->TrashCollected.Connect([this] { TrashCollected.Invoke(); }));
        _units.push_back(std::move(unit));
    }
    // Set only after the whole loop, so SetEnabled does not touch the units while they are being
    // built.
    _isUnitsInitialized = true;
}

void CompositeSpawner::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before the units exist the stored flag is enough, because CreateUnits passes it to each of
    // them.
    if (!_isUnitsInitialized) return;
    for (auto& u : _units)
        if (u->IsEnabled() != enabled) u->SetEnabled(enabled);
}

void CompositeSpawner::OnTruckEnter() {
    _truckInside = true;
    ShowPopUps();
}

void CompositeSpawner::OnTruckExit() {
    _truckInside = false;
    if (HidePopUps) HidePopUps(GetSpawnerType());
}

// Walks the units in plan order and stops at the first locked one. With an open timer unit, a
// locked unit and another timer unit, it shows the first timer and the second's conditions, and
// nothing for the third.
void CompositeSpawner::ShowPopUps() {
    if (!ShowPopUp) return;
    for (auto& u : _units) {
        if (!u->IsAccessConditionsMet()) {
            ShowPopUp(*u, true);
            return;
        }
        if (u->UnitData().HasTimer) ShowPopUp(*u, false);
    }
}

void CompositeSpawner::OnUnitBecameAvailable(CompositeSpawnerUnit& unit) {
    if (_truckInside) {
        // Hides everything before showing again, so the conditions of the unit just opened give
        // way to those of the next locked one.
        if (HidePopUps) HidePopUps(GetSpawnerType());
        ShowPopUps();
    }
    OnBecameAvailable.Invoke(unit);
}

void CompositeSpawner::ForceOpen() {
    if (!_isInitialized) return;
    auto& exp = *_common.ExperienceService;
    for (auto& u : _units) {
        // Totals are read anew for each condition, so needs are not summed: with 40 pieces
        // collected, conditions of 100 and 150 of one kind ask for 60 and then, once those count,
        // 50.
        for (auto& c : u->UnitData().Conditions) {
            switch (c.ConditionType) {
                case ISpawnerCondition::Type::None:
                    break;
                case ISpawnerCondition::Type::GetLevel: {
                    // Only what is missing: an exceeded condition must not grant negative experience.
                    const std::int64_t missing =
                        exp.GetTotalExperienceForLevel(c.NecessaryAmount) - exp.GetTotalExperienceForLevel(exp.CurrentLevel());
                    if (missing > 0) exp.AppendExperience(ExperienceAppendedData(missing, ExpSupplierType::Debug), true);
                    break;
                }
                case ISpawnerCondition::Type::CollectTrash: {
                    if (!c.TrashModelPair || !c.TrashModelPair->Config)
                        throw std::invalid_argument("TrashModelPair is not assigned for condition");
                    auto& storage = *_common.PlayerStorage;
                    const TrashType type = c.TrashModelPair->Config->Type;
                    const std::int64_t missing = c.NecessaryAmount - storage.GetCollectedTrashTotalAmount(type);
                    if (missing > 0) storage.AppendTrashAmount(type, missing);
                    break;
                }
                default:
                    throw std::invalid_argument("ConditionType isn`t correct");
            }
        }
    }
}

}  // namespace game
