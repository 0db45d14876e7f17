/*
 * Runs three independent checks over one assets folder, for physics layers, sound recipes and
 * sprite atlases, each adding lines to the caller's shared problem list. Exceptions from loading
 * the layer table or a recipe become lines in that list too. The final result comes from comparing
 * the list's length before and after.
 */
#include "boot/EngineDataCheck.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioRecipe.h"
#include "engine/physics/PhysicsLayers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace game {

namespace {

// The layers the game's code finds by name (trucks, trash, volumes, floors, walls): a table
// without one of them puts those objects on layer 0, where they meet everything.
constexpr std::array<const char*, 5> LayersLookedUp{"Ground", "Environment", "Truck", "CollectingObject", "Trigger"};

// If the table fails to load, the exception's text is the only line added and no name is looked
// up. A table that loads but lacks "Truck" and "Trigger" gives two lines.
void CheckLayers(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    const std::filesystem::path file = assetsDir / "physics/layers.json";
    try {
        engine::PhysicsLayers layers = engine::PhysicsLayers::LoadFile(file);
        for (const char* name : LayersLookedUp)
            if (layers.NameToLayer(name) < 0)
                problems.push_back(file.string() + ": layers: no layer named \"" + name + "\" (the game places objects on it)");
    } catch (const std::exception& e) {
        problems.emplace_back(e.what());
    }
}

void CheckSounds(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    const std::filesystem::path dir = assetsDir / "audio";
    std::error_code ec;
    // With an error code this overload returns false instead of throwing, so a path that can't be
    // examined is reported as missing too.
    if (!std::filesystem::is_directory(dir, ec)) {
        problems.push_back(dir.string() + ": the folder of sound recipes is missing");
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // The try sits inside the loop so that one broken recipe doesn't stop the check of those
        // after it.
        try {
            // Parsing checks every parameter; the samples are made when a sound first plays.
            engine::AudioRecipe::FromFile(f);
        } catch (const std::exception& e) {
            problems.emplace_back(e.what());
        }
    }
}

// A sprite atlas names the sprites its images may ask for: {"name", "sprites": [text, ...]}.
void CheckAtlases(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    engine::AssetStore store(assetsDir);
    std::vector<std::string> ignored;  // the catalogue's own check reports its problems
    store.LoadCatalog(&ignored);
    for (const auto& e : store.Entries()) {
        if (e->kind != engine::AssetKind::SpriteAtlas) continue;
        nlohmann::json doc;
        std::string error;
        if (!store.ReadAsset(*e, doc, error)) continue;  // reported with the catalogue's assets
        const std::string file = e->file.string();
        if (!doc.is_object()) {
            problems.push_back(file + ": expected an object with \"name\" and \"sprites\"");
            continue;
        }
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "name" && it.key() != "sprites" && it.key() != "_doc")
                problems.push_back(file + ": unknown key \"" + it.key() + "\"");
        // The contains test must come first: operator[] on a non-const JSON object inserts a null
        // for a missing key.
        if (!doc.contains("name") || !doc["name"].is_string() || doc["name"].get<std::string>().empty())
            problems.push_back(file + ": name: expected a non-empty text");
        if (!doc.contains("sprites") || !doc["sprites"].is_array() || doc["sprites"].empty()) {
            problems.push_back(file + ": sprites: expected a non-empty list of sprite names");
            // Without a usable list there are no elements to check, so go on to the next atlas.
            continue;
        }
        // Each bad element gets its own line with a zero-based index: ["a", "", 5] reports
        // sprites[1] and sprites[2].
        for (std::size_t i = 0; i < doc["sprites"].size(); ++i) {
            const auto& sprite = doc["sprites"][i];
            if (!sprite.is_string() || sprite.get<std::string>().empty())
                problems.push_back(file + ": sprites[" + std::to_string(i) + "]: expected a non-empty text");
        }
    }
}

}  // namespace

bool CheckEngineData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // The list may already hold problems from earlier checks, so success means no growth, not
    // emptiness: 3 before and 3 after returns true.
    const std::size_t before = problems.size();
    CheckLayers(assetsDir, problems);
    CheckSounds(assetsDir, problems);
    CheckAtlases(assetsDir, problems);
    return problems.size() == before;
}

}  // namespace game
