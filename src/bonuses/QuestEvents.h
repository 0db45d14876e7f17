#pragma once
// Game events of the characters' quests, raised on GameEvents (core/utils/GameEvents.h).
#include "bonuses/NpcQuestId.h"

namespace game {

// The player took the quest from its character.
struct QuestStarted {
    NpcQuestId Quest = NpcQuestId::None;
};

// The quest's job is done; the character waits to be visited.
struct QuestTaskDone {
    NpcQuestId Quest = NpcQuestId::None;
};

// The player came back to the character: the quest is complete and its reward is offered.
struct QuestCompleted {
    NpcQuestId Quest = NpcQuestId::None;
};

}  // namespace game
