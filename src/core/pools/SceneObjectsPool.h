#pragma once
// SceneObjectsPool: idle instances of loaded assets, kept per asset identifier, oldest first. It
// neither moves, activates nor resets what it hands out; callers show what they take and hide
// what they return.
#include "core/utils/AssetReference.h"
#include "core/utils/AssetsService.h"
#include "engine/scene/GameObject.h"

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace game {

class SceneObjectsPool {
public:
    SceneObjectsPool(AssetsService& assets, engine::Transform* defaultParent) : _assets(assets), _defaultParent(defaultParent) {}

    // Waits for the asset's load (its result is not looked at) and registers the identifier.
    void PrepareAsset(const AssetReference& reference, std::function<void()> done = {});
    engine::Routine PrepareAssetRoutine(AssetReference reference);
    bool IsPrepared(const AssetReference& reference) const { return _pool.count(reference.AssetGUID) != 0; }

    // Throws "Need prepare asset before try to get it" for an identifier never prepared; the oldest
    // idle instance, else a new one (nullptr when the asset failed to load).
    engine::GameObject* Get(const AssetReference& reference);
    template <typename T>
    T* Get(const ComponentReference<T>& reference) {
        engine::GameObject* o = Get(static_cast<const AssetReference&>(reference));
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Throws "Trying to return asset with not prepared reference" for an identifier never prepared.
    void Return(const AssetReference& reference, engine::GameObject& object);
    template <typename T>
    void Return(const ComponentReference<T>& reference, T& component) {
        Return(static_cast<const AssetReference&>(reference), component.gameObject());
    }
    std::size_t IdleCount(const AssetReference& reference) const;

private:
    AssetsService& _assets;
    engine::Transform* _defaultParent;
    engine::World* _world = nullptr;  // known from the first return
    std::unordered_map<std::string, std::deque<engine::GameObject*>> _pool;
};

}  // namespace game
