/*
 * Turns the authored bonus content into linked configs. Read() takes bonuses, groups, quests and
 * quest builders in that order, because groups and quests name bonuses and builders name quests,
 * and each name is resolved to a pointer into a list already built. Mistakes are reported through
 * Problem(), with null or NONE left where a reference could not be resolved. Afterwards the
 * lookups search their lists in order and give the first match or null.
 */
#include "bonuses/BonusContent.h"

#include "trash/TrashCatalog.h"

#include <set>

namespace game {

namespace {

// The result can be shorter than the authored list: unknown names are reported and left out, and
// empty ones are left out without an unknown-pair report. The pointers come from the catalog and
// are not owned here.
std::vector<const TrashModelPair*> ReadPairs(const ContentNode& node, const TrashCatalog& catalog) {
    std::vector<const TrashModelPair*> out;
    for (const ContentNode& item : node.Items(1)) {
        std::string name = item.AsString(false);
        if (const TrashModelPair* pair = catalog.FindPair(name))
            out.push_back(pair);
        else if (!name.empty())
            item.Problem("unknown trash pair '" + name + "'");
    }
    return out;
}

// NONE is refused even if it parses, so a NONE result means that the name was bad and has been
// reported.
LocationType ReadLocation(const ContentNode& node) {
    std::string name = node.AsString(false);
    auto type = ParseLocationType(name);
    if (!type || *type == LocationType::NONE) {
        node.Problem("unknown location '" + name + "'");
        return LocationType::NONE;
    }
    return *type;
}

CharacterDisplayRequest ReadLine(const ContentNode& node) {
    CharacterDisplayRequest line;
    node.AllowOnly({"Character", "Text", "Duration"});
    std::string who = node.Field("Character").AsString(false);
    // An unknown speaker is reported and leaves Id at its default, while the text and duration are
    // still read.
    if (auto id = ParseCharacterId(who))
        line.Id = *id;
    else
        node.Field("Character").Problem("unknown character '" + who + "'");
    line.Text = node.Field("Text").AsString(false);
    // The duration is optional; without it the request's default stands.
    if (node.Has("Duration")) line.Duration = node.Field("Duration").AsFloat(0.5f, 30.0f);
    return line;
}

}  // namespace

BonusContent BonusContent::Read(ContentReader& reader, const TrashCatalog& catalog) {
    BonusContent content;
    ContentNode root = reader.Root();
    root.AllowOnly({"Bonuses", "Groups", "Quests", "QuestBuilders"});
    for (const ContentNode& node : root.Field("Bonuses").Items(1)) {
        node.AllowOnly({"Name", "Template", "OneTime", "SaveId", "Trash"});
        TrashBonusConfig config;
        config.Name = node.Field("Name").AsString(false);
        // Looked up before this config is added, otherwise it would find itself. The result serves
        // only as a yes or no, since a later push_back can move the elements.
        if (content.FindBonus(config.Name)) node.Field("Name").Problem("bonus '" + config.Name + "' is defined twice");
        config.BonusTemplate = ComponentReference<DefaultBonus>(node.Field("Template").AsString(false));
        config._isOneTimeBonus = node.Field("OneTime").AsBool();
        config._saveId = node.Has("SaveId") ? node.Field("SaveId").AsString() : std::string();
        // A repeatable bonus may go without a SaveId; only a one-time bonus is held to having one.
        if (config._isOneTimeBonus && config._saveId.empty()) node.Problem("a one-time bonus needs a SaveId");
        config._internalTrash = ReadPairs(node.Field("Trash"), catalog);
        content._bonuses.push_back(std::move(config));
    }
    // Save ids must be unique among one-time bonuses only. insert().second is false when the id is
    // already in the set, so of two bonuses sharing an id the later one is reported.
    std::set<std::string> saveIds;
    for (const auto& b : content._bonuses)
        if (b._isOneTimeBonus && !saveIds.insert(b._saveId).second)
            reader.Problem("Bonuses", "save id '" + b._saveId + "' is used twice");

    // From here on _bonuses must not grow: groups and quests keep pointers to its elements.
    for (const ContentNode& node : root.Field("Groups").Items(1)) {
        node.AllowOnly({"Name", "Location", "SpawnInterval", "Points"});
        BonusGroupContent group;
        group.Name = node.Field("Name").AsString(false);
        group.Location = ReadLocation(node.Field("Location"));
        group.SpawnInterval = node.Field("SpawnInterval").AsFloat(1.0f, 3600.0f);
        for (const ContentNode& p : node.Field("Points").Items(1)) {
            p.AllowOnly({"Position", "RotationY", "Bonus"});
            BonusPointContent point;
            point.Position = p.Field("Position").AsVec3();
            if (p.Has("RotationY")) point.RotationY = p.Field("RotationY").AsFloat(-360.0f, 360.0f);
            std::string bonus = p.Field("Bonus").AsString(false);
            point.Bonus = content.FindBonus(bonus);
            // An empty name gets no unknown-bonus report; point.Bonus is null in either case.
            if (!point.Bonus && !bonus.empty()) p.Field("Bonus").Problem("unknown bonus '" + bonus + "'");
            group.Points.push_back(point);
        }
        content._groups.push_back(std::move(group));
    }

    for (const ContentNode& node : root.Field("Quests").Items(1)) {
        node.AllowOnly(
            {"Name", "QuestId", "Bonus", "TrashInsideBonus", "RewardTrash", "Character", "StartDialog", "CompleteDialog"});
        NpcQuestConfig quest;
        std::string name = node.Field("Name").AsString(false);
        if (content.FindQuest(name)) node.Field("Name").Problem("quest '" + name + "' is defined twice");
        std::string id = node.Field("QuestId").AsString(false);
        auto questId = ParseNpcQuestId(id);
        // None cannot be authored as a quest id: it is reported like a name that does not parse,
        // and QuestId keeps its default.
        if (!questId || *questId == NpcQuestId::None)
            node.Field("QuestId").Problem("unknown quest id '" + id + "'");
        else
            quest.QuestId = *questId;
        std::string bonus = node.Field("Bonus").AsString(false);
        quest.BonusConfig = content.FindBonus(bonus);
        if (!quest.BonusConfig && !bonus.empty()) node.Field("Bonus").Problem("unknown bonus '" + bonus + "'");
        quest.TrashInsideBonus = ReadPairs(node.Field("TrashInsideBonus"), catalog);
        // The reward may be left out, but a name that is given has to exist in the catalog.
        if (node.Has("RewardTrash")) {
            std::string reward = node.Field("RewardTrash").AsString(false);
            quest.RewardTrash = catalog.FindPair(reward);
            if (!quest.RewardTrash) node.Field("RewardTrash").Problem("unknown trash pair '" + reward + "'");
        }
        quest.CharacterReference = ComponentReference<Character>(node.Field("Character").AsString(false));
        quest.StartDialog = ReadLine(node.Field("StartDialog"));
        if (node.Has("CompleteDialog")) {
            // The flag tells a quest without a closing line from one whose line was read, as
            // CompleteDialog itself exists in both cases.
            quest.HasCompleteDialog = true;
            quest.CompleteDialog = ReadLine(node.Field("CompleteDialog"));
        }
        // _quests and _questNames grow together, because FindQuest() uses an index found in one to
        // read the other. Adding to only one of them would pair names with the wrong quests.
        content._quests.push_back(std::move(quest));
        content._questNames.push_back(name);
    }

    // _quests is complete by now, so the builders can keep pointers into it.
    for (const ContentNode& node : root.Field("QuestBuilders").Items()) {
        node.AllowOnly({"Location", "SpawnTimings", "MaxQuestsAmount", "QuestTemplate", "BusyLine", "NpcPositions",
                        "BonusPositions", "RandomQuests", "PreparedQuests"});
        QuestBuilderContent builder;
        builder.Location = ReadLocation(node.Field("Location"));
        for (const ContentNode& t : node.Field("SpawnTimings").Items(1))
            builder.SpawnTimings.push_back(t.AsFloat(1.0f, 36000.0f));
        builder.MaxQuestsAmount = static_cast<int>(node.Field("MaxQuestsAmount").AsInt64(1, 16));
        builder.QuestTemplate = node.Field("QuestTemplate").AsString(false);
        builder.BusyLine = ReadLine(node.Field("BusyLine"));
        for (const ContentNode& p : node.Field("NpcPositions").Items(1)) builder.NpcPositions.push_back(p.AsVec3());
        for (const ContentNode& p : node.Field("BonusPositions").Items(1)) builder.BonusPositions.push_back(p.AsVec3());
        for (const ContentNode& q : node.Field("RandomQuests").Items()) {
            std::string name = q.AsString(false);
            // Three outcomes: an unknown name, a known quest with another QuestId, or a match.
            // Only a match enters RandomQuests, so that list holds no nulls.
            const NpcQuestConfig* quest = content.FindQuest(name);
            if (!quest)
                q.Problem("unknown quest '" + name + "'");
            else if (quest->QuestId != NpcQuestId::RandomQuest)
                q.Problem("quest '" + name + "' is not a RandomQuest");
            else
                builder.RandomQuests.push_back(quest);
        }
        for (const ContentNode& p : node.Field("PreparedQuests").Items()) {
            p.AllowOnly({"Quest", "NpcPosition", "BonusPosition"});
            PreparedQuestContent prepared;
            std::string name = p.Field("Quest").AsString(false);
            // Unlike in RandomQuests, a quest with any QuestId is taken here. An unknown name
            // leaves Quest null, and the entry is still added with its positions.
            prepared.Quest = content.FindQuest(name);
            if (!prepared.Quest) p.Field("Quest").Problem("unknown quest '" + name + "'");
            prepared.NpcPosition = p.Field("NpcPosition").AsVec3();
            prepared.BonusPosition = p.Field("BonusPosition").AsVec3();
            builder.PreparedQuests.push_back(prepared);
        }
        // Asked before the push_back, or the builder would find itself and each one would be
        // reported.
        if (content.QuestBuilderOf(builder.Location)) node.Problem("a second quest builder for one location");
        content._builders.push_back(std::move(builder));
    }
    return content;
}

// If a name was defined twice, the first definition answers. The pointer refers to this content's
// own element, so it must not be used after the content is gone.
const TrashBonusConfig* BonusContent::FindBonus(std::string_view name) const {
    for (const auto& b : _bonuses)
        if (b.Name == name) return &b;
    return nullptr;
}

// Quests are matched by their authored name, not by QuestId, which several random quests can
// share.
const NpcQuestConfig* BonusContent::FindQuest(std::string_view name) const {
    for (std::size_t i = 0; i < _questNames.size(); ++i)
        if (_questNames[i] == name) return &_quests[i];
    return nullptr;
}

// Null means that no builder was authored for the location.
const QuestBuilderContent* BonusContent::QuestBuilderOf(LocationType location) const {
    for (const auto& b : _builders)
        if (b.Location == location) return &b;
    return nullptr;
}

}  // namespace game
