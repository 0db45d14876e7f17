/*
 * Turns the authored JSON table into pairs of dialog type and asset, and finds a pair by linear
 * search. Read notes a bad entry on the reader and moves on, so one pass gathers the problems that
 * Load then throws together.
 */
#include "uikit/DialogConfig.h"

#include "core/utils/ContentReader.h"

#include <stdexcept>

namespace game {

const DialogAssetReference& DialogConfig::operator[](DialogType type) const {
    for (const auto& p : Dialogs)
        if (p.Key == type) return p.Value;
    throw std::out_of_range("No dialog " + DialogTypeName(type) + " in the dialog config");
}

DialogConfig DialogConfig::Read(ContentReader& reader) {
    DialogConfig config;
    ContentNode root = reader.Root();
    root.AllowOnly({"AllScenesDialogCanvasTag", "Dialogs"});
    if (root.Has("AllScenesDialogCanvasTag"))
        config.AllScenesDialogCanvasTag = root.Field("AllScenesDialogCanvasTag").AsString(false);
    for (ContentNode item : root.Field("Dialogs").Items()) {
        item.AllowOnly({"Key", "Value"});
        std::string name = item.Field("Key").AsString(false);
        std::string guid = item.Field("Value").AsString(false);
        DialogType type{};
        // NONE is a real member name and would parse, hence the separate test that keeps it from
        // becoming a key.
        if (!TryParseDialogType(name, type) || type == DialogType::NONE) {
            item.Field("Key").Problem("\"" + name + "\" is not a dialog type");
            continue;
        }
        bool duplicate = false;
        // The first entry of a type wins: a second SETTINGS is reported and not stored.
        for (const auto& p : config.Dialogs) duplicate |= p.Key == type;
        if (duplicate) {
            item.Field("Key").Problem(name + " appears twice");
            continue;
        }
        config.Dialogs.push_back({type, DialogAssetReference(guid)});
    }
    return config;
}

DialogConfig DialogConfig::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    DialogConfig config = Read(reader);
    // Must follow Read, which returns a partial table when entries were skipped.
    reader.ThrowIfProblems();
    return config;
}

}  // namespace game
