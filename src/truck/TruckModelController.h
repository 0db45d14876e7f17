#pragma once
// TruckModelController: loads the truck model for the player's progress onto every new truck
// object, swaps models with a drop-in animation, keeps the chosen skin saved and plays the
// model's death when the truck's health ends.
#include "core/save/IDataProvider.h"
#include "engine/base/Event.h"
#include "engine/tweens/TweenHandle.h"
#include "truck/ModelControllerConfig.h"
#include "truck/TruckSkinType.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class HealthController;
class ITruckCharacteristicManager;
class ITruckModel;
class ITruckModelPool;
class PlayerInstanceController;
class SoundPlayer;
class Zorbel;

class TruckModelController {
public:
    static constexpr const char* CurrentTruckSkinKey = "CurrentTruckSkinType";

    engine::Event<TruckSkinType> SkinChanged;
    engine::Event<> ModelNumberChanged;
    engine::Event<> SkinApplied;

    // The parts of the player's truck it follows: the characteristics (total upgrades, TruckUpgraded),
    // the health (HealthEnded) and the stream of truck objects (InstanceChanged).
    struct Sources {
        ITruckCharacteristicManager* characteristics = nullptr;
        HealthController* health = nullptr;
        engine::Event<Zorbel&>* instanceChanged = nullptr;
    };

    TruckModelController(IDataProvider& dataProvider, PlayerInstanceController& playerInstanceController,
                         SoundPlayer* soundPlayer, const ModelControllerConfig& config, ITruckModelPool& pool);
    TruckModelController(IDataProvider& dataProvider, const Sources& sources, SoundPlayer* soundPlayer,
                         const ModelControllerConfig& config, ITruckModelPool& pool);
    ~TruckModelController();
    TruckModelController(const TruckModelController&) = delete;
    TruckModelController& operator=(const TruckModelController&) = delete;

    TruckSkinType CurrentSkinType() const;
    int CurrentModelNumber() const { return _currentModelNumber; }
    bool IsMaxModelReached() const { return static_cast<int>(_models.size()) == _currentModelNumber + 1; }
    int GetModelNumber() const;
    std::int64_t GetUpgradesAmountForCurrentSkin() const;
    std::int64_t GetUpgradesAmountForNextSkin() const;
    std::int64_t GetCurrentUpgradesForNewSkin() const;
    const AssetReference& GetCurrentModelReference() const;

    void UpdateModel();
    void SetSkin(TruckSkinType type);
    void ApplyDialog() { SkinApplied.Invoke(); }

    ITruckModel* CurrentModel() const { return _currentModel; }
    Zorbel* CurrentTruck() const { return _currentTruck; }
    bool IsSwapping() const { return _pendingModel != nullptr; }

private:
    void OnInstanceChanged(Zorbel& truck);
    void OnHealthEnded();
    void OnTruckUpgraded();
    void ShowPreparedModel(std::uint64_t request);
    void ApplyModel(ITruckModel& model);
    void CompleteSwap();
    void FinishRunningSwap();
    std::int64_t TotalUpgrades() const;

    IDataProvider& _dataProvider;
    Sources _sources;
    SoundPlayer* _soundPlayer;
    std::vector<ModelForUpgrade> _models;
    ITruckModelPool& _pool;

    Zorbel* _currentTruck = nullptr;
    ITruckModel* _currentModel = nullptr;
    int _currentModelNumber = -1;
    AssetReference _currentReference, _previousReference;

    // A swap in flight: the incoming model and the outgoing one with the reference it goes back under.
    ITruckModel* _pendingModel = nullptr;
    ITruckModel* _outgoingModel = nullptr;
    engine::GameObject* _pendingObject = nullptr;  // liveness is checked through the objects
    engine::GameObject* _outgoingObject = nullptr;
    engine::World* _world = nullptr;
    AssetReference _outgoingReference;
    engine::TweenHandle _swapDone;
    std::uint64_t _request = 0;  // the latest UpdateModel, so a late asset load shows only the newest

    engine::ScopedConnection _instanceConnection, _healthConnection, _upgradedConnection;
};

}  // namespace game
