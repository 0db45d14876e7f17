/*
 * Keeps idle truck models in a queue per asset GUID, hands out the one that has waited longest and
 * builds a new one when none is left.
 */
#include "truck/TruckModelPool.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/TruckModels.h"

namespace game {

void TruckModelPool::PrepareAsset(const AssetReference& reference, std::function<void()> done) {
    if (!IsKnownTruckModel(reference.AssetGUID))
        engine::Log::Error("[TruckModelPool] Unknown truck model \"{}\"", reference.AssetGUID);
    // Called for an unknown reference as well; the caller then learns of the failure from the null
    // that Get returns.
    if (done) done();
}

engine::GameObject* TruckModelPool::Get(const AssetReference& reference) {
    auto& idle = _idle[reference.AssetGUID];
    // Idle objects can be destroyed while they wait, so dead entries are dropped until a live one
    // turns up.
    while (!idle.empty()) {
        engine::GameObject* o = idle.front();
        idle.pop_front();
        if (_world.IsAlive(o)) return o;
    }
    // Tested before building, because BuildTruckModel throws on an unknown reference.
    if (!IsKnownTruckModel(reference.AssetGUID)) return nullptr;
    ++_created;
    engine::GameObject& o =
        _world.Instantiate(reference.AssetGUID, [&](engine::GameObject& root) { BuildTruckModel(root, reference.AssetGUID); });
    o.SetActive(false);
    return &o;
}

void TruckModelPool::Return(const AssetReference& reference, engine::GameObject& object) {
    object.SetActive(false);
    object.transform().SetParent(_idleParent, false);
    _idle[reference.AssetGUID].push_back(&object);
}

std::size_t TruckModelPool::IdleCount(const AssetReference& reference) const {
    auto it = _idle.find(reference.AssetGUID);
    return it == _idle.end() ? 0 : it->second.size();
}

}  // namespace game
