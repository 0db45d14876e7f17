#pragma once
// AtlasImageSetter: swaps its image's sprite for the one of the same name in a sprite atlas
// loaded from the asset store, and releases the atlas when it goes.
#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

class AtlasImageSetter : public engine::Component {
public:
    void SetAtlasReference(std::string reference) { _atlasReference = std::move(reference); }
    const std::string& AtlasReference() const { return _atlasReference; }
    bool IsLoaded() const { return _loaded; }

    // Handed in by the installer; without it the image keeps its sprite and the load is reported.
    void Initialize(engine::AssetStore& store) { _store = &store; }
    void Start() override;
    void OnDestroy() override;

private:
    void OnAtlasLoaded(const engine::AssetHandle& handle);

    std::string _atlasReference;
    engine::AssetStore* _store = nullptr;
    engine::AssetHandle _handle;
    bool _loaded = false;
};

}  // namespace game
