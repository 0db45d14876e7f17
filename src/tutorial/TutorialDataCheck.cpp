/*
 * Compares what the tutorial's lessons rely on with the authored content and appends a line of
 * text for each mismatch. CheckTutorialData first loads the step data through TutorData, then
 * reads the scene, HUD, dialog, bonus, bot and world files as plain JSON and looks up the required
 * names in them. The small helpers answer with null instead of stopping, so a file that ReadJson
 * cannot read does not prevent the later checks. Required names are written out in the code, so a
 * change to the lessons has to be matched in these lists.
 */
#include "tutorial/TutorialDataCheck.h"

#include "core/utils/ContentReader.h"
#include "tasks/GameTasksContainer.h"
#include "tutorial/TutorData.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace game {

namespace {

constexpr const char* kFile = TutorData::FileName;

// On failure this records the problem and returns a null JSON value. The callers cope with that
// because contains is false on null and CollectNames ignores it; the lookups that depend on the
// file then add their own problems.
nlohmann::json ReadJson(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file);
    if (!in) {
        problems.push_back(fmt::format("{}: missing (the tutorial needs it)", file.string()));
        return {};
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        problems.push_back(fmt::format("{}: {}", file.string(), e.what()));
        return {};
    }
}

// Every object name in a scene or prefab tree.
void CollectNames(const nlohmann::json& node, std::set<std::string>& names) {
    // The walk goes into every value, not only into "children", so a "name" string at any depth is
    // collected, including one inside a component's fields.
    if (node.is_object()) {
        if (auto it = node.find("name"); it != node.end() && it->is_string()) names.insert(it->get<std::string>());
        for (auto& [key, value] : node.items()) CollectNames(value, names);
    } else if (node.is_array()) {
        for (auto& v : node) CollectNames(v, names);
    }
}

// Looks at direct children only, so deeper objects are reached by chaining calls, and the first
// match wins when names repeat. The result points into the document passed in, so it is valid only
// while that document lives unchanged.
const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (auto& c : node["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Tests the components of this node alone; those of its children do not count.
bool HasComponent(const nlohmann::json& node, const std::string& type) {
    if (!node.contains("components")) return false;
    for (auto& c : node["components"])
        if (c.value("type", "") == type) return true;
    return false;
}

}  // namespace

bool CheckTutorialData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // The caller's list may already hold problems from elsewhere, so the result compares sizes
    // rather than testing for an empty list: 3 before and 3 after is a pass, 3 before and 5 after
    // is not.
    const std::size_t before = problems.size();
    std::vector<std::string> read;
    TutorData data = TutorData::Load(assetsDir, read);
    problems.insert(problems.end(), read.begin(), read.end());

    // The steps that show a hint, and what they need.
    for (TutorStepId id :
         {TutorStepId::TutorControlsStep1, TutorStepId::TutorSellStep1, TutorStepId::TutorSellStep3, TutorStepId::TutorSellStep4,
          TutorStepId::TutorUpgradesStep1, TutorStepId::TutorUpgradesStep2, TutorStepId::TutorUpgradesStep3,
          TutorStepId::TutorFastUpgradeBtnStep1, TutorStepId::TutorFastUpgradeBtnStep2, TutorStepId::TutorFastUpgradeBtnStep3,
          TutorStepId::TutorTasksRewardStep1, TutorStepId::TutorTasksRewardStep2})
        if (!data.FindStep(id)) problems.push_back(fmt::format("{}: no step data for {} (it shows a hint)", kFile, ToString(id)));
    for (PositionId id : {PositionId::FirstTruckSpawn, PositionId::FirstTruckBotSpawn, PositionId::HudAfterBlackout})
        if (!data.FindPosition(id)) problems.push_back(fmt::format("{}: no position {}", kFile, engine::EnumName(id)));
    bool finger = false;
    for (auto& i : data.Items) finger = finger || i.Id == ItemsId::ControlsFinger;
    if (!finger) problems.push_back(fmt::format("{}: no item ControlsFinger (the controls step spawns it)", kFile));

    // UI targets: the ones the hints aim at are authored (the shop's storage row is marked by code).
    std::set<UiTutorTargetType> targets{UiTutorTargetType::UpgradeDialogItem, UiTutorTargetType::UpgradeDialogItemBuyBtn};
    for (auto& t : data.Targets) targets.insert(t.Type);
    // A target matters only when its pointer or mask is switched on, so the type in a disabled
    // request is ignored. A step with both switched on and both targets unknown gives two
    // problems.
    for (auto& s : data.Steps) {
        if (s.Request.NeedToShowPointer && !targets.count(s.Request.PointerTargetType))
            problems.push_back(fmt::format("{}: {} points at {}, which no UI object carries", kFile, ToString(s.TutorStepId),
                                           engine::EnumName(s.Request.PointerTargetType)));
        if (s.Request.NeedShowBlackoutMask && !targets.count(s.Request.MaskTargetType))
            problems.push_back(fmt::format("{}: {} cuts out {}, which no UI object carries", kFile, ToString(s.TutorStepId),
                                           engine::EnumName(s.Request.MaskTargetType)));
    }
    // Target objects: named in a scene or prefab, or made by code under these names.
    std::set<std::string> names{"TutorItem_ControlsFinger", "TaskOpenButton", "RewardButton", "BuyButton"};
    // The names from all four documents go into one pool together with those made by code, so a
    // target passes wherever its object is found.
    for (const char* doc : {"scenes/game.json", "ui/hud/hud.json", "ui/dialogs/truck_upgrade.json", "ui/dialogs/tasks.json"})
        CollectNames(ReadJson(assetsDir / doc, problems), names);
    for (auto& t : data.Targets)
        if (!names.count(t.Object))
            problems.push_back(fmt::format("{}: target {} names object \"{}\", which no scene, prefab or HUD code makes", kFile,
                                           engine::EnumName(t.Type), t.Object));

    // HUD items the sequences fade (the task button is the task board's own).
    nlohmann::json hud = ReadJson(assetsDir / "ui/hud/hud.json", problems);
    std::set<std::string> items{"TaskOpenButton"};
    // Each level is tested before it is entered. If the file has another shape, the set keeps only
    // TaskOpenButton and the other four items are reported one by one.
    if (hud.contains("root") && hud["root"].contains("components"))
        for (auto& c : hud["root"]["components"])
            if (c.value("type", "") == "HudItemsVisibilityController" && c.contains("fields") && c["fields"].contains("items"))
                for (auto& [k, v] : c["fields"]["items"].items()) items.insert(k);
    for (const char* item : {"MoneyCounter", "GoldCounter", "TruckUpgradeButton", "FastTruckUpgradeButton", "TaskOpenButton"})
        if (!items.count(item)) problems.push_back(fmt::format("ui/hud/hud.json: no HUD item {} (the tutorial fades it)", item));

    // Tasks the selling lesson shows.
    {
        ContentReader reader(assetsDir / GameTasksContainer::FileName);
        GameTasksContainer tasks = GameTasksContainer::Read(reader);
        for (GameTaskType needed : {GameTaskType::TASK_TUTOR_TRASH_COLLECTING, GameTaskType::TASK_TUTOR_TRASH_SELLING}) {
            // Tasks are matched by type, and one of each needed type is enough.
            bool found = false;
            for (const auto& t : tasks.GetTasks()) found = found || t->Type == needed;
            if (!found)
                problems.push_back(
                    fmt::format("{}: no task {} (the selling lesson shows it)", GameTasksContainer::FileName, ToString(needed)));
        }
    }

    // The prepared quests.
    nlohmann::json bonuses = ReadJson(assetsDir / "bonuses/bonuses.json", problems);
    // A quest without a "QuestId" is stored as an empty name, which matches neither of the quests
    // looked for below.
    std::set<std::string> quests;
    if (bonuses.contains("Quests"))
        for (auto& q : bonuses["Quests"]) quests.insert(q.value("QuestId", ""));
    for (const char* q : {"CowboyBoxQuest", "ProspectorQuest"})
        if (!quests.count(q)) problems.push_back(fmt::format("bonuses/bonuses.json: no quest {} (the tutorial prepares it)", q));

    // The bot the upgrades lesson brings to the player.
    nlohmann::json bots = ReadJson(assetsDir / "bots/bots.json", problems);
    // Only the presence of the position is tested, not its value.
    if (!bots.contains("BotSpawner") || !bots["BotSpawner"].contains("DefaultPosition"))
        problems.push_back("bots/bots.json: no BotSpawner DefaultPosition (the upgrades lesson needs a rival truck)");

    // The polygon location: the spawners the lessons use and the exchanger they point at.
    nlohmann::json world = ReadJson(assetsDir / "world/world.json", problems);
    // Each step down the tree yields null when the level above is absent, so a gap at the root, at
    // "Locations" or at "POLYGON" ends in the same single problem. Both pointers refer into world,
    // which has to outlive them.
    const nlohmann::json* locations = world.contains("root") ? Child(world["root"], "Locations") : nullptr;
    const nlohmann::json* polygon = locations ? Child(*locations, "POLYGON") : nullptr;
    if (!polygon) {
        problems.push_back("world/world.json: no POLYGON location (the tutorial plays there)");
    } else {
        // A spawner counts only if it has the right name and carries a CompositeSpawner. When the
        // "Spawners" node itself is absent, both names are reported.
        const nlohmann::json* spawners = Child(*polygon, "Spawners");
        for (const char* s : {"POLYGON_1", "POLYGON_3"}) {
            const nlohmann::json* spawner = spawners ? Child(*spawners, s) : nullptr;
            if (!spawner || !HasComponent(*spawner, "CompositeSpawner"))
                problems.push_back(
                    fmt::format("world/world.json: the POLYGON location has no spawner {} (the tutorial uses it)", s));
        }
        bool exchanger = false;
        // The exchanger is recognised by its component, whatever its name, and must be a direct
        // child of the location. The empty array as default lets a location without children fall
        // through to the problem below.
        for (auto& c : polygon->value("children", nlohmann::json::array()))
            exchanger = exchanger || HasComponent(c, "ExchangerInteractiveObject");
        if (!exchanger)
            problems.push_back("world/world.json: the POLYGON location has no exchanger (the selling lesson points at it)");
    }
    return problems.size() == before;
}

}  // namespace game
