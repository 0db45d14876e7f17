#pragma once
// NpcQuestConfig: one authored quest: the bonus that holds its trash and the kinds inside it, what
// its character says when the quest is accepted and completed, and the character's object.
#include "bonuses/CharacterDisplayRequest.h"
#include "bonuses/NpcQuestId.h"
#include "core/utils/AssetReference.h"
#include "trash/TrashModelPair.h"

#include <vector>

namespace game {

class Character;
struct TrashBonusConfig;

struct NpcQuestConfig {
    NpcQuestId QuestId = NpcQuestId::None;
    const TrashModelPair* RewardTrash = nullptr;  // not used by the game logic
    const TrashBonusConfig* BonusConfig = nullptr;
    std::vector<const TrashModelPair*> TrashInsideBonus;
    CharacterDisplayRequest StartDialog;
    bool HasCompleteDialog = false;
    CharacterDisplayRequest CompleteDialog;
    ComponentReference<Character> CharacterReference;

    CharacterId GetCharacterId() const { return StartDialog.Id; }
};

}  // namespace game
