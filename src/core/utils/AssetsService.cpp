/*
 * Keeps one load handle per asset GUID, shared by the callback, the routine and Get. The first
 * request starts the load and later ones reuse its handle, even after a failure, since entries
 * stay until the destructor releases them. Get starts no load itself, so one of the other calls
 * must come first and its load must have finished.
 */
#include "core/utils/AssetsService.h"

#include "engine/assets/PrefabLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"

#include <stdexcept>

namespace game {

AssetsService::AssetsService(engine::AssetStore& store, engine::PrefabLibrary& prefabs, engine::Container& container)
    : _store(store), _prefabs(prefabs), _diContainer(container) {}

AssetsService::~AssetsService() {
    for (auto& [id, handle] : _preparedReferences) handle.Release();
}

engine::AssetHandle AssetsService::GetHandle(const AssetReference& reference) {
    auto it = _preparedReferences.find(reference.AssetGUID);
    if (it != _preparedReferences.end()) return it->second;
    engine::AssetHandle h = _store.LoadAssetAsync(reference.AssetGUID);
    _preparedReferences.emplace(reference.AssetGUID, h);
    return h;
}

void AssetsService::PrepareAsset(const AssetReference& reference, std::function<void(bool)> done) {
    engine::AssetHandle h = GetHandle(reference);
    h.Completed([done = std::move(done)](const engine::AssetHandle& handle) {
        // An empty done is allowed; the call then just starts the load.
        if (done) done(handle.Status() == engine::AsyncOperationStatus::Succeeded);
    });
}

// The reference is a copy held in the coroutine's frame, so it stays valid however late the body
// runs. ok is a bare pointer written after the wait, so its target must outlive the routine.
engine::Routine AssetsService::PrepareAssetRoutine(AssetReference reference, bool* ok) {
    engine::AssetHandle h = GetHandle(reference);
    co_await engine::WaitUntil([h] { return h.IsDone(); });
    if (ok) *ok = h.Status() == engine::AsyncOperationStatus::Succeeded;
}

engine::GameObject* AssetsService::Get(const AssetReference& reference, engine::Transform* parent) {
    auto it = _preparedReferences.find(reference.AssetGUID);
    if (it == _preparedReferences.end()) throw std::runtime_error("Need to prepare prefab before try to create it");
    const engine::LoadedAsset* asset = it->second.Result();
    if (!asset) {
        engine::Log::Error("[AssetsService] Asset {} has no template: {}", reference.AssetGUID,
                           it->second.IsDone() ? it->second.Error() : std::string("its load has not finished"));
        return nullptr;
    }
    return _prefabs.Instantiate(*asset, parent, &_diContainer);
}

}  // namespace game
