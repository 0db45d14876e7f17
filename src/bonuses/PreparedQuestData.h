#pragma once
// PreparedQuestData: a fixed quest the tutorial asks for, with its own character and bonus spots.
#include "bonuses/ItemPosition.h"

namespace game {

struct NpcQuestConfig;

struct PreparedQuestData {
    const NpcQuestConfig* QuestConfig = nullptr;
    ItemPosition NpcPosition;
    ItemPosition BonusSpawnPosition;
};

}  // namespace game
