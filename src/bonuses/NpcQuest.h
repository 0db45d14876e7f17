#pragma once
// NpcQuest: one quest: its character waits at a spot, the player accepts it by driving up, collects
// the quest's bonus at a far spot and comes back for the reward. Pooled and reused by its builder.
#include "bonuses/CharacterDisplayRequest.h"
#include "bonuses/NpcQuestBonusBaseState.h"
#include "bonuses/NpcQuestCommonItems.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/StateMachine.h"
#include "engine/time/Routine.h"
#include "truck/IPlayerQuest.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {
class Collider;
}

namespace game {

class GameLocation;
struct ItemPosition;

class NpcQuest final : public engine::Component, public INpcQuestStateSwitcher, public IPlayerQuest {
public:
    NpcQuest();
    ~NpcQuest() override;

    engine::Event<NpcQuest&> QuestCompleted;

    // Authored: what the character says when the player holds another quest (its id is filled in).
    void SetAlreadyHasQuest(CharacterDisplayRequest line) { _alreadyHasQuest = std::move(line); }

    void Initialize(ICharactersView* charactersView, ITrashPool& trashPool, PlayerInstanceController* player,
                    BonusObjectsPool& bonusesPool, BonusObjectsPool& charactersPool, IDialogController* dialogController,
                    Navigation* navigation);
    bool IsInitialized() const { return _commonItems.TrashPool != nullptr; }

    // Asynchronous: the character appears at once its template is loaded; onQuestReady then.
    void Setup(const NpcQuestConfig& config, ItemPosition& npcPosition, ItemPosition& internalBonusPosition,
               GameLocation* placementLocation, std::function<void()> onCompleteCallback,
               std::function<void()> onQuestReadyCallback);
    // Ends the quest without completing it: character and bonus vanish, the player lets go of it.
    void ForceStop();

    Character* GetCharacter() const { return _commonItems.Character; }
    DefaultBonus* InternalBonus() const { return _commonItems.InternalBonus; }
    const NpcQuestConfig* Config() const { return _commonItems.Config; }
    GameLocation* PlacementLocation() const { return _placementLocation; }
    std::type_index State() const { return _states.CurrentType(); }
    bool IsReady() const { return _states.Current() != nullptr; }
    template <typename T>
    bool IsIn() const {
        return _states.IsIn<T>();
    }

    // The character's trigger volume relays contacts here (tests call it directly).
    void OnCharacterTriggerEnter(engine::Collider& other);

    void SwitchState(std::type_index state) override;
    engine::ScopedConnection ListenQuestCompleted(std::function<void()> onCompleted) override;

private:
    engine::Routine SetupRoutine(std::function<void()> onCompleteCallback, std::function<void()> onQuestReadyCallback);
    void AcceptQuest();
    void CompleteQuest();
    void Cleanup();

    NpcQuestCommonItems _commonItems;
    engine::StateMachine<NpcQuestBonusBaseState> _states;
    GameLocation* _placementLocation = nullptr;
    CharacterDisplayRequest _alreadyHasQuest;
    ItemPosition* _npcPosition = nullptr;
    ItemPosition* _internalBonusPosition = nullptr;
    engine::ScopedConnection _characterTrigger;
    engine::RoutineHandle _setup;
};

}  // namespace game
