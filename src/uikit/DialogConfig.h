#pragma once
// DialogConfig: the authored dialog table (assets/ui/dialog_config.json): which asset holds each
// dialog, and the tag of the object dialogs are created under.
#include "core/utils/AssetReference.h"
#include "core/utils/KeyValue.h"
#include "uikit/DialogType.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

class ContentReader;

struct DialogAssetReference : AssetReference {
    using AssetReference::AssetReference;
};

class DialogConfig {
public:
    static constexpr const char* FileName = "ui/dialog_config.json";  // under the assets folder

    std::string AllScenesDialogCanvasTag = "DialogParent";
    std::vector<KeyValue<DialogType, DialogAssetReference>> Dialogs;

    // The reference of the first pair with that type; throws std::out_of_range when there is none.
    const DialogAssetReference& operator[](DialogType type) const;

    static DialogConfig Read(ContentReader& reader);
    // Throws ContentError naming every problem.
    static DialogConfig Load(const std::filesystem::path& file);
};

}  // namespace game
