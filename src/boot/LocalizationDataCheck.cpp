/*
 * Builds the set of terms the game needs and reports those the tables lack. The set comes from
 * code, from labels in scene and prefab documents, from the task and quest data and from enum
 * names. The check then widens it with every term found in a table, so the tables are also
 * compared with each other. Both functions append to the caller's problem list.
 */
#include "boot/LocalizationDataCheck.h"

#include "core/utils/Localization.h"
#include "economy/TruckCharacteristicType.h"
#include "engine/assets/AssetStore.h"
#include "tutorial/TutorIds.h"
#include "ui/UiTerms.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace game {

namespace {
// Every LocalizedText's term in an object tree document.
void CollectLabelTerms(const nlohmann::json& node, std::set<std::string>& terms) {
    // A matching label is still searched further down, so labels nested under it are found too. A
    // label without a string "term" adds nothing.
    if (node.is_object()) {
        auto type = node.find("type");
        if (type != node.end() && type->is_string() && *type == "LocalizedText") {
            auto fields = node.find("fields");
            if (fields != node.end() && fields->is_object() && fields->contains("term") && (*fields)["term"].is_string())
                terms.insert((*fields)["term"].get<std::string>());
        }
        for (const auto& [key, value] : node.items()) CollectLabelTerms(value, terms);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectLabelTerms(value, terms);
    }
}
}  // namespace

std::set<std::string> TermsUsedByContent(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    std::set<std::string> terms = UiTerms();
    engine::AssetStore store(assetsDir);
    std::vector<std::string> ignored;  // the catalogue's own check reports its problems
    store.LoadCatalog(&ignored);
    for (const auto& e : store.Entries()) {
        // Other kinds of asset are not searched for labels. A document that cannot be read adds no
        // terms.
        if (e->kind != engine::AssetKind::Scene && e->kind != engine::AssetKind::Prefab) continue;
        nlohmann::json doc;
        std::string error;
        if (store.ReadAsset(*e, doc, error)) CollectLabelTerms(doc, terms);
    }
    // Task headers: the task type's name.
    {
        std::ifstream in(assetsDir / "tasks" / "tasks.json");
        // With exceptions off, a missing or malformed file gives a discarded value. It is not an
        // object, so the block adds nothing.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_object() && doc.contains("Tasks") && doc["Tasks"].is_array())
            for (const auto& task : doc["Tasks"])
                if (task.is_object() && task.contains("Type") && task["Type"].is_string())
                    terms.insert(task["Type"].get<std::string>());
    }
    // Quest lines: the characters say terms; each speaker's name is "CHARACTER_<id>".
    {
        std::ifstream in(assetsDir / "bonuses" / "bonuses.json");
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        // A line {"Text": "HELLO", "Character": "7"} adds HELLO and CHARACTER_7; either field may
        // be absent.
        auto line = [&terms](const nlohmann::json& l) {
            if (!l.is_object()) return;
            if (l.contains("Text") && l["Text"].is_string()) terms.insert(l["Text"].get<std::string>());
            if (l.contains("Character") && l["Character"].is_string())
                terms.insert("CHARACTER_" + l["Character"].get<std::string>());
        };
        if (doc.is_object()) {
            for (const char* list : {"Quests", "QuestBuilders"})
                if (doc.contains(list) && doc[list].is_array())
                    for (const auto& q : doc[list])
                        for (const char* key : {"StartDialog", "CompleteDialog", "BusyLine"})
                            if (q.is_object() && q.contains(key)) line(q[key]);
        }
    }
    // The upgrade rows name each characteristic by its own name.
    for (TruckCharacteristicType type : AllTruckCharacteristicTypes)
        if (type != TruckCharacteristicType::NONE) terms.emplace(ToString(type));
    // Tutorial hints: one per step, under the step's name.
    for (int v = 1; v < 256; ++v)
        if (auto name = ToString(static_cast<TutorStepId>(v)); !name.empty()) terms.emplace(name);
    // The settings show each language under the text of its code.
    Localization localization;
    // Table load problems go to the caller here, which is why the check can drop those of its own
    // second load.
    localization.Load(assetsDir, problems);
    for (const auto& code : localization.LanguageCodes()) terms.insert(code);
    return terms;
}

bool CheckLocalizationData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // The list may already hold problems of other checks; only growth during this call makes the
    // result false.
    const std::size_t before = problems.size();
    std::set<std::string> used = TermsUsedByContent(assetsDir, problems);
    Localization localization;
    std::vector<std::string> ignored;  // reported once above
    localization.Load(assetsDir, ignored);
    // A term one table has is a term every table needs.
    for (const auto& table : localization.Tables())
        for (const auto& [term, text] : table.Terms) used.insert(term);
    // If one table has A and B and another only A, B is in the set by now and counts as missing
    // from the second.
    for (const auto& line : localization.MissingTerms(used)) problems.push_back(std::string(Localization::Folder) + "/" + line);
    return problems.size() == before;
}

}  // namespace game
