#include "boot/LocalizationDataCheck.h"

#include "core/utils/Localization.h"
#include "engine/assets/AssetStore.h"
#include "tutorial/TutorIds.h"
#include "ui/UiTerms.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace game {

namespace {
// Every LocalizedText's term in an object tree document.
void CollectLabelTerms(const nlohmann::json& node, std::set<std::string>& terms) {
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
        if (e->kind != engine::AssetKind::Scene && e->kind != engine::AssetKind::Prefab) continue;
        nlohmann::json doc;
        std::string error;
        if (store.ReadAsset(*e, doc, error)) CollectLabelTerms(doc, terms);
    }
    // Task headers: the task type's name.
    {
        std::ifstream in(assetsDir / "tasks" / "tasks.json");
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_object() && doc.contains("Tasks") && doc["Tasks"].is_array())
            for (const auto& task : doc["Tasks"])
                if (task.is_object() && task.contains("Type") && task["Type"].is_string()) terms.insert(task["Type"].get<std::string>());
    }
    // Tutorial hints: one per step, under the step's name.
    for (int v = 1; v < 256; ++v)
        if (auto name = ToString(static_cast<TutorStepId>(v)); !name.empty()) terms.emplace(name);
    // The settings show each language under the text of its code.
    Localization localization;
    localization.Load(assetsDir, problems);
    for (const auto& code : localization.LanguageCodes()) terms.insert(code);
    return terms;
}

bool CheckLocalizationData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    const std::size_t before = problems.size();
    std::set<std::string> used = TermsUsedByContent(assetsDir, problems);
    Localization localization;
    std::vector<std::string> ignored;  // reported once above
    localization.Load(assetsDir, ignored);
    // A term one table has is a term every table needs.
    for (const auto& table : localization.Tables())
        for (const auto& [term, text] : table.Terms) used.insert(term);
    for (const auto& line : localization.MissingTerms(used))
        problems.push_back(std::string(Localization::Folder) + "/" + line);
    return problems.size() == before;
}

}  // namespace game
