/*
 * Requests a sprite atlas asynchronously and, once it has arrived, checks that it lists the
 * image's current sprite name before setting that sprite again by name. Initialize has to hand
 * over the store before Start runs. The handle obtained in Start is kept until OnDestroy releases
 * it.
 */
#include "core/components/AtlasImageSetter.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void AtlasImageSetter::Start() {
    auto* image = gameObject().GetComponent<engine::Image>();
    // An image without a sprite name has nothing to look up, so no atlas is requested and no error
    // is logged.
    if (!image || image->SpriteName().empty()) return;
    if (!_store) {
        engine::Log::Error("Atlas was not loaded");
        return;
    }
    _handle = _store->LoadAssetAsync(_atlasReference);
    _handle.Completed([this](const engine::AssetHandle& h) { OnAtlasLoaded(h); });
}

void AtlasImageSetter::OnAtlasLoaded(const engine::AssetHandle& handle) {
    const engine::LoadedAsset* atlas = handle.Result();
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded || !atlas) {
        engine::Log::Error("Atlas was not loaded");
        return;
    }
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image) return;
    // The UI draws every sprite from one texture; the atlas document says which names it holds.
    const auto& doc = atlas->document;
    // A missing or non-array "sprites" field counts as not found, and ends in the warning below.
    bool found = false;
    if (doc.contains("sprites") && doc["sprites"].is_array())
        for (const auto& s : doc["sprites"])
            if (s.is_string() && s.get<std::string>() == image->SpriteName()) found = true;
    if (found) {
        image->SetSprite(image->SpriteName());
        _loaded = true;
    } else {
        // Keeping the current sprite beats blanking the image.
        engine::Log::Warning("[AtlasImageSetter] Atlas {} has no sprite \"{}\"; the image keeps it", atlas->Name(),
                             image->SpriteName());
    }
}

void AtlasImageSetter::OnDestroy() { _handle.Release(); }

}  // namespace game
