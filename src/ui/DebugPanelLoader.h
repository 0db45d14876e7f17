#pragma once
// DebugPanelLoader: puts the debug panel (a prefab, hidden until the developer key) into the game
// scene under its own object, through the scene's container so the panel gets its services.
#include "core/utils/AssetReference.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class AssetStore;
class Container;
class PrefabLibrary;
}  // namespace engine

namespace game {

class AssetsService;

class DebugPanelLoader final : public engine::Component {
public:
    DebugPanelLoader();
    ~DebugPanelLoader() override;
    void SetPanel(AssetReference panel) { _panel = std::move(panel); }
    // The panel is built through `container` (the scene's), so it gets the scene's services.
    void Initialize(engine::AssetStore& store, engine::PrefabLibrary& prefabs, engine::Container& container);
    void Start() override;

private:
    AssetReference _panel;
    std::unique_ptr<AssetsService> _assets;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // the load may end after this is gone
};

}  // namespace game
