#pragma once
// AssetsService: loads assets by reference once per scene and makes new instances of loaded
// templates through the scene's container, so that their injected initialisers run.
#include "core/utils/AssetReference.h"
#include "engine/assets/AssetStore.h"
#include "engine/time/Routine.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {
class Container;
class GameObject;
class PrefabLibrary;
class Transform;
}  // namespace engine

namespace game {

class AssetsService {
public:
    // `container` is the scene's: the instances it makes are injected from it.
    AssetsService(engine::AssetStore& store, engine::PrefabLibrary& prefabs, engine::Container& container);
    ~AssetsService();
    AssetsService(const AssetsService&) = delete;
    AssetsService& operator=(const AssetsService&) = delete;

    // Starts or joins the asset's load; `done(true)` when it succeeded (on the main thread).
    void PrepareAsset(const AssetReference& reference, std::function<void(bool)> done);
    // The same as a routine step: waits for the load; *ok (optional) receives the result.
    engine::Routine PrepareAssetRoutine(AssetReference reference, bool* ok = nullptr);
    engine::AssetHandle GetHandle(const AssetReference& reference);
    bool IsPrepared(const AssetReference& reference) const { return _preparedReferences.count(reference.AssetGUID) != 0; }

    // A new instance of the loaded template. Throws "Need to prepare prefab before try to create it"
    // for an asset whose load never started; nullptr (with the reason logged) when its load failed
    // or has not finished.
    engine::GameObject* Get(const AssetReference& reference, engine::Transform* parent = nullptr);

private:
    engine::AssetStore& _store;
    engine::PrefabLibrary& _prefabs;
    engine::Container& _diContainer;
    std::unordered_map<std::string, engine::AssetHandle> _preparedReferences;
};

}  // namespace game
