/*
 * Hands a loaded asset's document to SceneDocument::BuildPrefab() with the stored world and
 * registry. The asset's name takes the place of the file name in problem texts, and one overload
 * logs those texts while the other returns them.
 */
#include "engine/assets/PrefabLibrary.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"

namespace engine {

GameObject* PrefabLibrary::Instantiate(const LoadedAsset& asset, Transform* parent, Container* container) {
    std::vector<std::string> problems;
    GameObject* o = Instantiate(asset, parent, container, problems);
    for (const auto& p : problems) Log::Error("[PrefabLibrary] {}", p);
    return o;
}

GameObject* PrefabLibrary::Instantiate(const LoadedAsset& asset, Transform* parent, Container* container,
                                       std::vector<std::string>& problems) {
    return SceneDocument::BuildPrefab(_world, _registry, asset.document, asset.Name(), parent, container, problems);
}

}  // namespace engine
