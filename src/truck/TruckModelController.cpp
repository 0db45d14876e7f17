/*
 * Keeps the visible truck model in step with the upgrades, the saved skin and the current truck
 * object. A new truck or skin leads to UpdateModel, which asks the pool to prepare the asset;
 * ShowPreparedModel then applies the first model at once or starts a timed swap. During a swap the
 * pending and outgoing fields hold both models, and CompleteSwap returns the old one to the pool
 * and binds the new one to the truck's core. FinishRunningSwap ends a swap early, before another
 * update or a death touches the models.
 */
#include "truck/TruckModelController.h"

#include "audio/SoundPlayer.h"
#include "economy/ITruckCharacteristicManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "truck/HealthController.h"
#include "truck/ITruckModel.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckModelPool.h"
#include "truck/TruckTuning.h"
#include "truck/Zorbel.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {
TruckModelController::Sources SourcesOf(PlayerInstanceController& pic) {
    TruckModelController::Sources s;
    s.characteristics = &pic.TruckCharacteristicManager();
    s.health = &pic.GetHealthController();
    s.instanceChanged = &pic.InstanceChanged;
    return s;
}
}  // namespace

TruckModelController::TruckModelController(IDataProvider& dataProvider, PlayerInstanceController& playerInstanceController,
                                           SoundPlayer* soundPlayer, const ModelControllerConfig& config, ITruckModelPool& pool)
    : TruckModelController(dataProvider, SourcesOf(playerInstanceController), soundPlayer, config, pool) {}

TruckModelController::TruckModelController(IDataProvider& dataProvider, const Sources& sources, SoundPlayer* soundPlayer,
                                           const ModelControllerConfig& config, ITruckModelPool& pool)
    : _dataProvider(dataProvider), _sources(sources), _soundPlayer(soundPlayer), _models(config.ModelForUpgrades), _pool(pool) {
    // Checked before GetModelNumber below reads it. The health and the instance stream may be null
    // and are then not followed.
    if (!_sources.characteristics) throw std::invalid_argument("TruckModelController needs the truck characteristics");
    _currentModelNumber = GetModelNumber();
    if (_sources.health) _healthConnection = _sources.health->HealthEnded.Connect([this] { OnHealthEnded(); });
    if (_sources.instanceChanged)
        _instanceConnection = _sources.instanceChanged->Connect([this](Zorbel& truck) { OnInstanceChanged(truck); });
    _upgradedConnection = _sources.characteristics->TruckUpgraded.Connect([this](TruckCharacteristicType) { OnTruckUpgraded(); });
}

// The delayed call captures this, so it must not fire after the controller is gone.
TruckModelController::~TruckModelController() { _swapDone.Kill(); }

std::int64_t TruckModelController::TotalUpgrades() const { return _sources.characteristics->GetTotalUpgradesCount(); }

TruckSkinType TruckModelController::CurrentSkinType() const {
    std::int64_t v = _dataProvider.GetLong(CurrentTruckSkinKey);
    // The range is tested before the cast, with PINK as the highest accepted value; a saved -1,
    // for example, gives DEFAULT.
    if (v < 0 || v > static_cast<std::int64_t>(TruckSkinType::PINK)) {
        engine::Log::Warning("[TruckModelController] Saved skin {} is not a skin; the default one is shown", v);
        return TruckSkinType::DEFAULT;
    }
    return static_cast<TruckSkinType>(v);
}

// Returns the index just before the first threshold above the total, so the list must ascend. With
// thresholds 0, 10 and 25, a total of 12 stops at 25 and gives 1, while 30 passes them all and
// gives 2. The result is -1 for an empty list or a total below the first threshold.
int TruckModelController::GetModelNumber() const {
    const std::int64_t total = TotalUpgrades();
    for (std::size_t i = 0; i < _models.size(); ++i)
        if (_models[i].UpgradesAmount > total) return static_cast<int>(i) - 1;
    return static_cast<int>(_models.size()) - 1;
}

// Takes the last threshold that the total has reached, or 0 if there is none: with 0, 10 and 25, a
// total of 12 gives 10.
std::int64_t TruckModelController::GetUpgradesAmountForCurrentSkin() const {
    const std::int64_t total = TotalUpgrades();
    std::int64_t amount = 0;
    for (const auto& m : _models)
        if (m.UpgradesAmount <= total) amount = m.UpgradesAmount;
    return amount;
}

// The width of the current step, not what is left of it: with thresholds 0, 10 and 25, a total of
// 12 gives 25 - 10 = 15. Past the last threshold both ends are 25 and the result is 0, which a
// caller dividing by it must handle.
std::int64_t TruckModelController::GetUpgradesAmountForNextSkin() const {
    if (_models.empty()) return 0;
    const std::int64_t total = TotalUpgrades();
    std::int64_t next = _models.back().UpgradesAmount;
    for (const auto& m : _models)
        if (m.UpgradesAmount > total) {
            next = m.UpgradesAmount;
            break;
        }
    return next - GetUpgradesAmountForCurrentSkin();
}

// The part of the step already done: a total of 12 above the threshold 10 gives 2, to be read
// against the 15 of GetUpgradesAmountForNextSkin.
std::int64_t TruckModelController::GetCurrentUpgradesForNewSkin() const {
    return TotalUpgrades() - GetUpgradesAmountForCurrentSkin();
}

const AssetReference& TruckModelController::GetCurrentModelReference() const {
    if (_models.empty()) throw std::out_of_range("The truck model list is empty");
    // A model number of -1, below the first threshold, still shows the first model.
    int i = std::clamp(GetModelNumber(), 0, static_cast<int>(_models.size()) - 1);
    return _models[static_cast<std::size_t>(i)].ModelReference;
}

// The skin is saved first because ShowPreparedModel and ApplyModel read it back through
// CurrentSkinType. If a model is already showing, this runs a full swap, even when the model
// number stays the same.
void TruckModelController::SetSkin(TruckSkinType type) {
    _dataProvider.SetLong(CurrentTruckSkinKey, static_cast<std::int64_t>(type));
    UpdateModel();
    SkinChanged.Invoke(type);
}

void TruckModelController::OnInstanceChanged(Zorbel& truck) {
    _currentTruck = &truck;
    UpdateModel();
}

void TruckModelController::OnHealthEnded() {
    // A model still dropping in belongs to the dying truck: it becomes current before it breaks.
    FinishRunningSwap();
    if (_currentModel) _currentModel->AnimateDeath();
}

// Only announces the new number. The model changes at the next UpdateModel, and until one is shown
// a further upgrade announces again.
void TruckModelController::OnTruckUpgraded() {
    if (GetModelNumber() != _currentModelNumber) ModelNumberChanged.Invoke();
}

void TruckModelController::UpdateModel() {
    if (_models.empty()) {
        engine::Log::Error("[TruckModelController] No truck models configured");
        return;
    }
    // Ends a drop still under way, so that its incoming model is the current one and becomes the
    // outgoing one of the next swap.
    FinishRunningSwap();
    _previousReference = _currentReference;
    _currentReference = GetCurrentModelReference();
    if (!_currentTruck) return;  // the next truck object shows it
    // The callback carries its own number: if request 1 is ready after request 2 was made, 1 no
    // longer equals _request and is dropped.
    const std::uint64_t request = ++_request;
    _pool.PrepareAsset(_currentReference, [this, request] { ShowPreparedModel(request); });
}

void TruckModelController::ShowPreparedModel(std::uint64_t request) {
    if (request != _request || !_currentTruck) return;
    engine::GameObject* object = _pool.Get(_currentReference);
    if (object) _world = &object->GetWorld();
    ITruckModel* model = object ? object->GetComponent<ITruckModel>() : nullptr;
    if (!model) {
        engine::Log::Error("[TruckModelController] Truck model \"{}\" could not be made", _currentReference.AssetGUID);
        return;
    }
    // A pooled model may have been a wreck: it must come back whole.
    model->RestoreWhole();
    engine::Transform* parent = _currentTruck->ModelParent();
    object->transform().SetParent(parent, false);
    // RestoreWhole leaves the root's pose alone, so a reused model could still carry the offset of
    // its last swap.
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    object->SetActive(true);
    // A model without the saved skin throws here; it is logged and the model is shown in the
    // colours it has.
    try {
        model->SetSkin(CurrentSkinType());
    } catch (const std::exception& e) {
        engine::Log::Error("[TruckModelController] {}", e.what());
    }

    // With nothing to replace, the model is bound at once. Otherwise the new one stays unbound
    // until CompleteSwap.
    if (!_currentModel) {
        ApplyModel(*model);
    } else {
        _pendingModel = model;
        _pendingObject = object;
        _outgoingModel = _currentModel;
        _outgoingObject = &_currentModel->ModelObject();
        _outgoingReference = _previousReference.IsEmpty() ? _currentReference : _previousReference;
        engine::World& world = object->GetWorld();
        engine::Transform& incoming = object->transform();
        engine::Transform& outgoing = _outgoingModel->ModelTransform();
        // Taken now, because the old model may have sunk or been removed by the time the dust
        // appears there.
        const engine::Vec3 outgoingPosition = outgoing.Position();
        const TruckTuning::ModelSwapSettings swap = TruckTuning::Of(world).ModelSwap;
        incoming.SetLocalPosition({0, swap.DropHeight, 0});
        // Falls in two stages: with a DropHeight of 10 and a DropFastPart of 8 it drops quickly to
        // 2, then bounces down to 0.
        engine::DOLocalMoveY(incoming, swap.DropHeight - swap.DropFastPart, swap.DropFastDuration)
            .SetEase(engine::Ease::InCirc)
            .OnComplete([model, &incoming, outgoingPosition, bounce = swap.DropBounceDuration] {
                model->PlayAppearingEffect(outgoingPosition);
                engine::DOLocalMoveY(incoming, 0, bounce).SetEase(engine::Ease::OutBounce);
            });
        // The swap ends when this sinking is due to end, whatever the drop is doing: a delay of
        // 0.3 and a duration of 0.7 complete it after 1.0.
        engine::DOLocalMoveY(outgoing, outgoing.LocalPosition().y - swap.OldModelSink, swap.OldModelSinkDuration)
            .SetDelay(swap.OldModelDelay);
        // The completion does not hang on the outgoing model's tween: a wreck removed early must
        // not leave the new model unapplied.
        _swapDone = engine::TweenManager::Of(world).DelayedCall(
            swap.OldModelDelay + swap.OldModelSinkDuration, [this] { CompleteSwap(); }, this);
    }

    if (_soundPlayer) {
        try {
            _soundPlayer->PlaySoundByType(SoundPlayer::SoundType::ON_CAR_MODEL_CHANGED, 1.0f);
        } catch (const std::exception& e) {
            engine::Log::Warning("[TruckModelController] {}", e.what());
        }
    }
    // Set only once a model has been shown, since OnTruckUpgraded compares against it.
    _currentModelNumber = GetModelNumber();
}

// Without a truck the agent is null and Setup just paints. A failing Setup is logged, and the
// model stays current.
void TruckModelController::ApplyModel(ITruckModel& model) {
    _currentModel = &model;
    MovementCoreAgent* agent = _currentTruck ? _currentTruck->GetMovementCoreAgent() : nullptr;
    try {
        model.Setup(agent, CurrentSkinType());
    } catch (const std::exception& e) {
        engine::Log::Error("[TruckModelController] {}", e.what());
    }
}

// Reached from the timer or from FinishRunningSwap.
void TruckModelController::CompleteSwap() {
    ITruckModel* incoming = _pendingModel;
    ITruckModel* outgoing = _outgoingModel;
    engine::GameObject* incomingObject = _pendingObject;
    engine::GameObject* outgoingObject = _outgoingObject;
    // The fields are cleared before any work, so IsSwapping turns false and a second call returns
    // early.
    _pendingModel = _outgoingModel = nullptr;
    _pendingObject = _outgoingObject = nullptr;
    if (!incoming || !_world) return;
    // The old model may have been removed together with its truck, so its object is checked before
    // it is touched.
    if (outgoing && outgoing != incoming && _world->IsAlive(outgoingObject)) {
        // A sinking tween left running would go on moving the object after it is back in the pool.
        engine::DOKill(outgoingObject->transform());
        outgoingObject->SetActive(false);
        _pool.Return(_outgoingReference, *outgoingObject);
    }
    // Cleared before the new model is applied: if that one is dead too, _currentModel stays null
    // instead of pointing at a returned model.
    if (outgoing == _currentModel) _currentModel = nullptr;
    if (_world->IsAlive(incomingObject)) ApplyModel(*incoming);
}

void TruckModelController::FinishRunningSwap() {
    if (!_pendingModel) return;
    _swapDone.Kill();
    if (_world && _world->IsAlive(_pendingObject)) {
        // A drop cut short would leave the model in mid-air, so it is put at its resting place by
        // hand.
        engine::DOKill(_pendingObject->transform());
        _pendingObject->transform().SetLocalPosition({0, 0, 0});
    }
    CompleteSwap();
}

}  // namespace game
