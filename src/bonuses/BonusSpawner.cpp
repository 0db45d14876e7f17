/*
 * Shows a bonus at one spot and hides it again once it is collected. A request passes the checks
 * for a one-time bonus and for the services, then a routine fetches the object from the pool,
 * waiting for its template if needed, and sets it up. The object stays attached to the spot, so
 * later appearances only switch it back on and set it up again. Initialize has to come before the
 * first request, or nothing appears.
 */
#include "bonuses/BonusSpawner.h"

#include "bonuses/BonusObjectsPool.h"
#include "bonuses/DefaultBonus.h"
#include "bonuses/TrashBonusConfig.h"
#include "core/save/IDataProvider.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"

namespace game {

void BonusSpawner::Initialize(BonusObjectsPool& pool, IDataProvider& dataProvider) {
    _pool = &pool;
    _dataProvider = &dataProvider;
}

std::string BonusSpawner::CompletionKey() const { return WasCompletedPrefix + (BonusConfig ? BonusConfig->SaveId() : ""); }

bool BonusSpawner::CanSpawn() const {
    if (!BonusConfig) return false;
    if (!BonusConfig->IsOneTimeBonus()) return true;
    // Only a stored 1 blocks a one-time bonus; without a store it may appear again.
    return !_dataProvider || _dataProvider->GetLong(CompletionKey()) != 1;
}

void BonusSpawner::InstantiateBonus(std::function<void()> callback) {
    if (!CanSpawn() || !IsInitialized()) return;
    _isActive = true;
    _spawning = StartRoutine(Instantiate(std::move(callback)));
}

engine::Routine BonusSpawner::Instantiate(std::function<void()> callback) {
    if (!Instance) {
        BonusObjectsPool* pool = _pool;
        AssetReference reference = BonusConfig->BonusTemplate;
        if (!pool->IsPrepared(reference)) {
            pool->PrepareAsset(reference);
            engine::WaitUntil prepared([pool, reference] { return pool->IsPrepared(reference); });
            co_await prepared;
        }
        if (!_isActive) co_return;  // deactivated while the template loaded
        engine::GameObject* object = pool->Get(reference);
        DefaultBonus* bonus = object ? object->GetComponent<DefaultBonus>() : nullptr;
        if (!bonus) {
            engine::Log::Error("[BonusSpawner] {}: the bonus template of '{}' did not give a bonus", gameObject().Name(),
                               BonusConfig->Name);
            _isActive = false;
            co_return;
        }
        object->transform().SetParent(&transform(), false);
        object->transform().SetLocalPosition({0, 0, 0});
        object->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        Instance = bonus;
    }
    Instance->gameObject().SetActive(true);
    Instance->Setup(*BonusConfig, nullptr, true);
    _isFree = false;
    _bonusConnection = Instance->BonusCollected.Connect([this] { OnBonusCollected(); });
    OnInstantiated();
    if (callback) callback();
}

void BonusSpawner::OnBonusCollected() {
    // Frees the spot before anyone is told: a group that ran out of points restarts its cycle from
    // this event and must already find this one free.
    DeactivateBonus();
    if (BonusConfig && BonusConfig->IsOneTimeBonus() && _dataProvider) _dataProvider->SetLong(CompletionKey(), 1);
    BonusCollected.Invoke(*this);
}

void BonusSpawner::DeactivateBonus() {
    _isActive = false;
    _isFree = true;
    // Ends a wait for the template too, so a bonus cannot turn up after its spot was switched off.
    StopRoutine(_spawning);
    if (Instance) {
        _bonusConnection.Disconnect();
        Instance->gameObject().SetActive(false);
    }
}

}  // namespace game
