#pragma once
// CompositeSpawner: a yard where trash keeps reappearing; owns its units, forwards their
// events and tells the pop-ups when the player's truck drives in.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "trash/CompositeSpawnerData.h"
#include "trash/CompositeSpawnerUnit.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class CompositeSpawner : public engine::Component {
public:
    CompositeSpawner() = default;
    ~CompositeSpawner() override;

    // Authored: the production plan and one view record per unit.
    void SetData(const CompositeSpawnerData* data) { _data = data; }
    // The SpawnerType name of the plan in assets/world/spawners.json; resolved by the installer.
    void SetConfigName(std::string name) { _configName = std::move(name); }
    const std::string& ConfigName() const { return _configName; }
    const CompositeSpawnerData* Data() const { return _data; }
    void AddUnitViewItems(const CompositeSpawnerUnit::UnitViewItems& items) { _unitViewItems.push_back(items); }
    std::size_t UnitViewItemCount() const { return _unitViewItems.size(); }

    // By the composition root; the clock is the UTC clock of the world when not given.
    void Initialize(IDataProvider& dataProvider, IPlayerTrashStorage& playerStorage, IExperienceService& experience,
                    ITrashPool& trashPool, const engine::IClock* clock = nullptr);

    void SetEnabled(bool enabled);
    bool IsSpawnerEnabled() const { return _enabled; }
    SpawnerType GetSpawnerType() const { return _data ? _data->Type : SpawnerType::NONE; }
    const std::vector<std::unique_ptr<CompositeSpawnerUnit>>& Units() const { return _units; }
    bool IsUnitsInitialized() const { return _isUnitsInitialized; }
    bool IsInitialized() const { return _isInitialized; }

    // Debug: meets every condition of every unit by granting what is missing (never takes away).
    void ForceOpen();

    // The player's truck drove in / out (the pop-ups of the units listen).
    void OnTruckEnter();
    void OnTruckExit();
    bool IsPlayerTruckInside() const { return _truckInside; }
    // Pop-up hooks: (unit, isConditionPopUp) to show, spawner type to hide; optional.
    std::function<void(CompositeSpawnerUnit&, bool)> ShowPopUp;
    std::function<void(SpawnerType)> HidePopUps;

    engine::Event<CompositeSpawnerUnit&> OnBecameAvailable;
    engine::Event<> TrashCollected;
    engine::Event<> Initialized;

    void Start() override;

private:
    void CreateUnits();
    void ShowPopUps();
    void OnUnitBecameAvailable(CompositeSpawnerUnit& unit);

    const CompositeSpawnerData* _data = nullptr;
    std::string _configName;
    std::vector<CompositeSpawnerUnit::UnitViewItems> _unitViewItems;
    SpawnerCommonItems _common;
    std::vector<std::unique_ptr<CompositeSpawnerUnit>> _units;
    std::vector<engine::ScopedConnection> _unitConnections;
    bool _isInitialized = false;
    bool _isUnitsInitialized = false;
    bool _enabled = true;
    bool _truckInside = false;
    bool _started = false;
};

}  // namespace game
