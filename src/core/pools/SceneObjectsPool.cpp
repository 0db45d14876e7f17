/*
 * Lends out scene objects by asset identifier, reusing returned ones before asking the asset
 * service for another. An identifier has to be registered by one of the prepare calls first, or
 * Get and Return throw. Return appends to the back of a queue and Get takes from the front.
 */
#include "core/pools/SceneObjectsPool.h"

#include "engine/scene/World.h"

#include <stdexcept>

namespace game {

void SceneObjectsPool::PrepareAsset(const AssetReference& reference, std::function<void()> done) {
    std::string id = reference.AssetGUID;
    _assets.PrepareAsset(reference, [this, id, done = std::move(done)](bool) {
        // Preparing the same identifier again leaves its existing queue, and the idle objects in
        // it, untouched.
        _pool.try_emplace(id);
        if (done) done();
    });
}

engine::Routine SceneObjectsPool::PrepareAssetRoutine(AssetReference reference) {
    co_await _assets.PrepareAssetRoutine(reference);
    _pool.try_emplace(reference.AssetGUID);
}

engine::GameObject* SceneObjectsPool::Get(const AssetReference& reference) {
    auto it = _pool.find(reference.AssetGUID);
    if (it == _pool.end()) throw std::runtime_error("Need prepare asset before try to get it");
    auto& idle = it->second;
    // Drop idle instances destroyed behind the pool's back (a scene object destroyed by its owner).
    while (!idle.empty() && _world && !_world->IsAlive(idle.front())) idle.pop_front();
    if (idle.empty()) return _assets.Get(reference);
    engine::GameObject* o = idle.front();
    idle.pop_front();
    return o;
}

void SceneObjectsPool::Return(const AssetReference& reference, engine::GameObject& object) {
    auto it = _pool.find(reference.AssetGUID);
    if (it == _pool.end()) throw std::runtime_error("Trying to return asset with not prepared reference");
    // Get needs a world to test whether idle objects are alive; before the first return there are
    // none to test.
    _world = &object.GetWorld();
    it->second.push_back(&object);
    object.transform().SetParent(_defaultParent, true);
}

// May count destroyed objects, since they are dropped only when Get finds them at the front.
std::size_t SceneObjectsPool::IdleCount(const AssetReference& reference) const {
    auto it = _pool.find(reference.AssetGUID);
    return it == _pool.end() ? 0 : it->second.size();
}

}  // namespace game
