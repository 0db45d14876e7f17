#pragma once
// BonusContent: the authored bonuses and quests (assets/bonuses/bonuses.json): bonus kinds, spawn
// groups and their points, quests, and the quest builder of each location; loaded strictly.
#include "bonuses/CharacterDisplayRequest.h"
#include "bonuses/NpcQuestConfig.h"
#include "bonuses/TrashBonusConfig.h"
#include "core/utils/ContentReader.h"
#include "engine/base/Math.h"
#include "world/LocationType.h"

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TrashCatalog;

struct BonusPointContent {
    engine::Vec3 Position{0, 0, 0};  // metres from the location's centre
    float RotationY = 0;             // degrees
    const TrashBonusConfig* Bonus = nullptr;
};

struct BonusGroupContent {
    std::string Name;
    LocationType Location = LocationType::NONE;
    float SpawnInterval = 60;  // seconds
    std::vector<BonusPointContent> Points;
};

struct PreparedQuestContent {
    const NpcQuestConfig* Quest = nullptr;
    engine::Vec3 NpcPosition{0, 0, 0};
    engine::Vec3 BonusPosition{0, 0, 0};
};

struct QuestBuilderContent {
    LocationType Location = LocationType::NONE;
    std::vector<float> SpawnTimings;  // seconds
    int MaxQuestsAmount = 2;
    std::string QuestTemplate;  // catalogue id of the quest prefab
    CharacterDisplayRequest BusyLine;
    std::vector<engine::Vec3> NpcPositions;
    std::vector<engine::Vec3> BonusPositions;
    std::vector<const NpcQuestConfig*> RandomQuests;
    std::vector<PreparedQuestContent> PreparedQuests;
};

class BonusContent {
public:
    static constexpr const char* FileName = "bonuses/bonuses.json";  // under the assets folder

    BonusContent() = default;
    BonusContent(const BonusContent&) = delete;
    BonusContent& operator=(const BonusContent&) = delete;
    BonusContent(BonusContent&&) = default;
    BonusContent& operator=(BonusContent&&) = default;

    // Records every problem on the reader; configs keep stable addresses.
    static BonusContent Read(ContentReader& reader, const TrashCatalog& catalog);

    const TrashBonusConfig* FindBonus(std::string_view name) const;
    const NpcQuestConfig* FindQuest(std::string_view name) const;
    const std::deque<TrashBonusConfig>& Bonuses() const { return _bonuses; }
    const std::deque<NpcQuestConfig>& Quests() const { return _quests; }
    const std::vector<BonusGroupContent>& Groups() const { return _groups; }
    const std::vector<QuestBuilderContent>& QuestBuilders() const { return _builders; }
    const QuestBuilderContent* QuestBuilderOf(LocationType location) const;

private:
    std::deque<TrashBonusConfig> _bonuses;
    std::deque<NpcQuestConfig> _quests;
    std::vector<std::string> _questNames;
    std::vector<BonusGroupContent> _groups;
    std::vector<QuestBuilderContent> _builders;
};

}  // namespace game
