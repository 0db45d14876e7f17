#pragma once
// NpcQuestCommonItems: what a quest shares with its states: services, its config, its bonus and
// character, and the quest's acceptance and completion steps.
#include <functional>

namespace game {

class BonusObjectsPool;
class Character;
class DefaultBonus;
class ICharactersView;
class IDialogController;
class ITrashPool;
class Navigation;
class NpcQuest;
class PlayerInstanceController;
struct NpcQuestConfig;

struct NpcQuestCommonItems {
    ICharactersView* CharactersView = nullptr;
    ITrashPool* TrashPool = nullptr;
    game::PlayerInstanceController* PlayerInstanceController = nullptr;
    BonusObjectsPool* BonusesPool = nullptr;
    BonusObjectsPool* CharactersPool = nullptr;
    IDialogController* DialogController = nullptr;
    game::Navigation* Navigation = nullptr;  // pointers to the items and back; optional
    const NpcQuestConfig* Config = nullptr;
    DefaultBonus* InternalBonus = nullptr;
    game::Character* Character = nullptr;
    NpcQuest* Quest = nullptr;
    std::function<void()> OnQuestAccepted;
    std::function<void()> OnQuestCompleted;
};

}  // namespace game
