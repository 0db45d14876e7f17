/*
 * Prepares the panel's asset on Start and, once that succeeds, creates the panel under this
 * object's transform. Initialize must come first: Start does nothing without the assets service or
 * with an empty asset GUID.
 */
#include "ui/DebugPanelLoader.h"

#include "core/utils/AssetsService.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"

namespace game {

DebugPanelLoader::DebugPanelLoader() = default;
DebugPanelLoader::~DebugPanelLoader() = default;

void DebugPanelLoader::Initialize(engine::AssetStore& store, engine::PrefabLibrary& prefabs, engine::Container& container) {
    _assets = std::make_unique<AssetsService>(store, prefabs, container);
}

void DebugPanelLoader::Start() {
    if (!_assets || _panel.AssetGUID.empty()) return;
    engine::GameObject* self = &gameObject();
    std::weak_ptr<bool> alive = _alive;
    _assets->PrepareAsset(_panel, [this, self, alive](bool ok) {
        // _alive is released with this component, so an expired pointer means its members can no
        // longer be used.
        if (alive.expired()) return;
        if (!ok) {
            engine::Log::Warning("[DebugPanelLoader] The debug panel could not be loaded");
            return;
        }
        _assets->Get(_panel, &self->transform());
    });
}

}  // namespace game
