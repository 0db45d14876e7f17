/*
 * Turns the authored task list into typed task data. Read goes through the items, has MakeKind
 * choose the class and read the fields special to it, then fills in the shared fields, goals and
 * rewards. Faults in the content are noted in the reader, so one pass can report many of them.
 * Load turns them into an exception, while CheckTasksData adds them to the caller's list.
 */
#include "tasks/GameTasksContainer.h"

#include "core/utils/ContentReader.h"
#include "economy/GameResourcesType.h"
#include "tasks/GameTaskDataCollectTrash.h"
#include "tasks/GameTaskDataGetLevel.h"
#include "tasks/GameTaskDataGetResource.h"
#include "tasks/GameTaskDataLocationSpawners.h"
#include "tasks/GameTaskDataManualCompleting.h"
#include "tasks/GameTaskDataTrashSelling.h"
#include "tasks/GameTaskDataUpgradeTruck.h"
#include "tasks/GameTaskDataVisitLocation.h"

#include <spdlog/fmt/fmt.h>
#include <set>

namespace game {

namespace {

constexpr double Big = 1.0e12;  // far beyond any sensible goal or reward; catches typos

// Accepts just these four names; for another one the caller gets nothing and reports it with the
// node at hand.
std::optional<GameResourcesType> ParseResource(std::string_view name) {
    for (auto t : {GameResourcesType::MONEY, GameResourcesType::GOLD, GameResourcesType::ADS_KEY, GameResourcesType::EXP})
        if (ToString(t) == name) return t;
    return std::nullopt;
}

// Reads only the fields special to a kind. The shared ones are read later by Read but must still
// be named in each AllowOnly list, so a new shared field has to be added to all of them. Returns
// null for an unknown kind.
std::unique_ptr<GameTaskData> MakeKind(const ContentNode& item) {
    ContentNode kindNode = item.Field("Kind");
    const std::string kind = kindNode.AsString(false);
    if (kind == "CollectTrash") {
        item.AllowOnly(
            {"Kind", "Type", "Title", "Goals", "SortingOrder", "Icon", "IsForceTask", "IsIncludingList", "TrashTypes"});
        auto d = std::make_unique<GameTaskDataCollectTrash>();
        // Read before the list, because the least number of entries depends on it. Without the
        // field the default of true stays.
        if (item.Has("IsIncludingList")) d->_isIncludingList = item.Field("IsIncludingList").AsBool();
        ContentNode list = item.Field("TrashTypes");
        // A list of kinds to include needs an entry, while a list of exclusions may be empty and
        // then selects every kind.
        for (const ContentNode& n : list.Items(d->_isIncludingList ? 1 : 0)) {
            std::string name = n.AsString(false);
            auto t = ParseTrashType(name);
            // NONE is a member of the enum, so its name needs its own check besides the failed
            // parse.
            if (!t || *t == TrashType::NONE)
                n.Problem(fmt::format("\"{}\" is not a trash type", name));
            else
                d->_userTrashTypes.push_back(*t);
        }
        return d;
    }
    if (kind == "GetLevel") {
        item.AllowOnly({"Kind", "Type", "Title", "Goals", "SortingOrder", "Icon", "IsForceTask"});
        return std::make_unique<GameTaskDataGetLevel>();
    }
    if (kind == "GetResource") {
        item.AllowOnly({"Kind", "Type", "Title", "Goals", "SortingOrder", "Icon", "IsForceTask", "ResourceType"});
        auto d = std::make_unique<GameTaskDataGetResource>();
        ContentNode n = item.Field("ResourceType");
        std::string name = n.AsString(false);
        // The field keeps its default of MONEY when the name is unknown. The message about the
        // name is added only for a valid node.
        if (auto t = ParseResource(name))
            d->_resourceType = *t;
        else if (n.IsValid())
            n.Problem(fmt::format("\"{}\" is not a resource a player receives (MONEY, GOLD, ADS_KEY, EXP)", name));
        return d;
    }
    if (kind == "LocationSpawners") {
        item.AllowOnly({"Kind", "Type", "Title", "Goals", "SortingOrder", "Icon", "IsForceTask", "Locations"});
        auto d = std::make_unique<GameTaskDataLocationSpawners>();
        // No minimum here, unlike the upgrade list: an empty list stands for all locations.
        for (const ContentNode& n : item.Field("Locations").Items()) {
            std::string name = n.AsString(false);
            auto t = ParseLocationType(name);
            if (!t || *t == LocationType::NONE)
                n.Problem(fmt::format("\"{}\" is not a location", name));
            else
                d->_locations.push_back(*t);
        }
        return d;
    }
    if (kind == "ManualCompleting") {
        item.AllowOnly({"Kind", "Type", "Title", "Goals", "SortingOrder", "Icon", "IsForceTask"});
        return std::make_unique<GameTaskDataManualCompleting>();
    }
    if (kind == "TrashSelling") {
        item.AllowOnly({"Kind", "Type", "Title", "Goals", "SortingOrder", "Icon", "IsForceTask"});
        return std::make_unique<GameTaskDataTrashSelling>();
    }
    if (kind == "UpgradeTruck") {
        item.AllowOnly({"Kind", "Type", "Title", "Goals", "SortingOrder", "Icon", "IsForceTask", "UpgradeTypes"});
        auto d = std::make_unique<GameTaskDataUpgradeTruck>();
        // At least one entry, since the progress is a sum over the listed characteristics.
        for (const ContentNode& n : item.Field("UpgradeTypes").Items(1)) {
            std::string name = n.AsString(false);
            auto t = ParseTruckCharacteristicType(name);
            if (!t || *t == TruckCharacteristicType::NONE)
                n.Problem(fmt::format("\"{}\" is not a truck characteristic", name));
            else
                d->_upgradeTypes.push_back(*t);
        }
        return d;
    }
    if (kind == "VisitLocation") {
        item.AllowOnly({"Kind", "Type", "Title", "Goals", "SortingOrder", "Icon", "IsForceTask", "LocationType"});
        auto d = std::make_unique<GameTaskDataVisitLocation>();
        ContentNode n = item.Field("LocationType");
        std::string name = n.AsString(false);
        auto t = ParseLocationType(name);
        // NONE is what the field holds when nothing was set, so it is refused like an unknown
        // name.
        if (!t || *t == LocationType::NONE) {
            if (n.IsValid()) n.Problem(fmt::format("\"{}\" is not a location", name));
        } else {
            d->_locationType = *t;
        }
        return d;
    }
    if (kindNode.IsValid())
        kindNode.Problem(
            fmt::format("\"{}\" is not a task kind (CollectTrash, GetLevel, GetResource, LocationSpawners, "
                        "ManualCompleting, TrashSelling, UpgradeTruck, VisitLocation)",
                        kind));
    // Tells Read to skip the item, as there is no object to put the shared fields in.
    return nullptr;
}

// On an unknown type the reward keeps NONE, which GameTask::TryIssueReward would refuse with an
// exception. The noted problem makes Read drop the whole task before that can happen.
GameTaskData::Reward ReadReward(const ContentNode& n) {
    n.AllowOnly({"RewardType", "RewardAmount", "Icon"});
    GameTaskData::Reward r;
    ContentNode typeNode = n.Field("RewardType");
    std::string name = typeNode.AsString(false);
    auto t = ParseRewardType(name);
    if (!t || *t == RewardType::NONE) {
        if (typeNode.IsValid()) typeNode.Problem(fmt::format("\"{}\" is not a reward (MONEY, GOLD, EXPERIENCE)", name));
    } else {
        r.RewardType = *t;
    }
    // The lower bound of 1 rules out zero and negative payments.
    r.RewardAmount = n.Field("RewardAmount").AsDouble(1, Big);
    r.Icon = n.Field("Icon").AsString(false);
    return r;
}

}  // namespace

// Content problems do not stop the reading: a task with a problem is left out and the next one is
// read. The caller must therefore check the reader before relying on the container being complete.
GameTasksContainer GameTasksContainer::Read(ContentReader& reader) {
    ContentNode root = reader.Root();
    root.AllowOnly({"Tasks"});
    GameTasksContainer container;
    std::set<GameTaskType> seen;
    for (const ContentNode& item : root.Field("Tasks").Items(1)) {
        // Remembered for each item, so that problems of earlier tasks do not count against this
        // one. With 2 before and 3 after, this task is dropped, and the next starts from 3.
        const std::size_t before = reader.Problems().size();
        std::unique_ptr<GameTaskData> d = MakeKind(item);
        // The other fields of an item of unknown kind are not read, and its type is not marked as
        // used.
        if (!d) continue;
        ContentNode typeNode = item.Field("Type");
        std::string typeName = typeNode.AsString(false);
        auto type = ParseGameTaskType(typeName);
        // The insert happens inside the condition, so a type counts as used from its first valid
        // mention, even if that task is dropped later for another problem.
        if (!type || *type == GameTaskType::NONE) {
            if (typeNode.IsValid()) typeNode.Problem(fmt::format("\"{}\" is not a task type", typeName));
        } else if (!seen.insert(*type).second) {
            typeNode.Problem(
                fmt::format("{} is used by another task too; each task keeps its taken rewards under its type", typeName));
        } else {
            d->Type = *type;
        }
        d->Title = item.Field("Title").AsString(false);
        // The range fits an int, so the cast loses nothing.
        d->SortingOrder = static_cast<int>(item.Field("SortingOrder").AsInt64(-100000, 100000));
        d->Icon = item.Field("Icon").AsString(false);
        if (item.Has("IsForceTask")) d->IsForceTask = item.Field("IsForceTask").AsBool();
        for (const ContentNode& g : item.Field("Goals").Items(1)) {
            g.AllowOnly({"Value", "Rewards"});
            GameTaskData::Goal goal;
            // At least 1, so a progress of 0 reaches no goal and NormalizedProgressValue has a
            // positive divisor.
            goal.Value = g.Field("Value").AsDouble(1, Big);
            // Rewards may be empty: such a goal pays nothing, but taking it still moves the
            // counter on.
            for (const ContentNode& r : g.Field("Rewards").Items()) goal.Rewards.push_back(ReadReward(r));
            d->Goals.push_back(std::move(goal));
        }
        // Kept only if the count has not grown, so the container holds no half-read task.
        if (reader.Problems().size() == before) container._tasks.push_back(std::move(d));
    }
    return container;
}

GameTasksContainer GameTasksContainer::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    GameTasksContainer c = Read(reader);
    // Called after the whole file is read, so no container with tasks left out for their problems
    // is returned.
    reader.ThrowIfProblems();
    return c;
}

// Appends to a list that may already hold problems from other checks, so the result compares
// sizes: true means this check added none.
bool CheckTasksData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    const std::size_t before = problems.size();
    ContentReader reader(assetsDir / GameTasksContainer::FileName);
    GameTasksContainer c = GameTasksContainer::Read(reader);
    problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    // Skipped when the file has problems, because a needed task dropped for a fault would then be
    // reported as missing too.
    if (reader.Ok()) {
        // The tutorial shows these two by type.
        for (GameTaskType needed : {GameTaskType::TASK_TUTOR_TRASH_COLLECTING, GameTaskType::TASK_TUTOR_TRASH_SELLING}) {
            bool found = false;
            for (const auto& t : c.GetTasks()) found = found || t->Type == needed;
            if (!found)
                problems.push_back(fmt::format("{}: Tasks: no task of type {} (the tutorial shows it)",
                                               GameTasksContainer::FileName, ToString(needed)));
        }
    }
    return problems.size() == before;
}

}  // namespace game
