/*
 * Guides the collecting phase of a quest from the bonus's own events. Entering subscribes to
 * collected pieces and points at the first available one, waiting for TrashInitialized if the
 * bonus is not ready. A collection then either moves the pointer on or, once the count reaches the
 * bonus's total, raises QuestTaskDone and switches to the completed state. Exit and Cleanup both
 * drop the subscriptions and the pointer, because the callbacks capture this state.
 */
#include "bonuses/NpcQuestBonusWaitingForExecuteState.h"

#include "bonuses/Character.h"
#include "bonuses/DefaultBonus.h"
#include "bonuses/NpcQuestBonusCompetedState.h"
#include "bonuses/NpcQuestConfig.h"
#include "bonuses/QuestEvents.h"
#include "core/utils/GameEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"
#include "truck/Navigation.h"

namespace game {

void NpcQuestBonusWaitingForExecuteState::Enter() {
    if (!_items || !_items->InternalBonus) return;
    DefaultBonus& bonus = *_items->InternalBonus;
    _collected = bonus.TrashCollected.Connect([this] { OnBonusTrashCollected(); });
    if (_items->Character) _items->Character->SetExclamationVisible(false);
    _pointed = nullptr;
    if (bonus.IsInitialized())
        PointToNextItem();
    else
        _initialized = bonus.TrashInitialized.Connect([this] { PointToNextItem(); });
}

void NpcQuestBonusWaitingForExecuteState::PointToNextItem() {
    _initialized.Disconnect();
    if (!_items || !_items->InternalBonus) return;
    std::vector<Trash*> available = _items->InternalBonus->AvailableTrash();
    // While the first available piece is still the one pointed at, the current pointer stays
    // instead of being restarted.
    if (available.empty() || available.front() == _pointed) return;
    Trash* item = available.front();
    // Recorded even without navigation, so PointedItem() still names the current target.
    _pointed = item;
    if (!_items->Navigation) return;
    if (_request) _request->ForceHide();
    _request = std::make_shared<NavigationRequest>();
    _request->TargetTransform = &item->Transform();
    engine::World* world = &item->GetWorld();
    // The condition captures the world and the object rather than this state, and checks IsAlive
    // first so that a destroyed piece is not read.
    engine::GameObject* object = &item->gameObject();
    // Shown while the piece is still out there (not yet back in the pool's waiting state).
    _request->IndicateWhile = [world, object, item] {
        return world->IsAlive(object) && item->CurrentState() != TrashStateKind::AwaitingSetupTrashState;
    };
    _request->DistanceForUpliftPointer = DistanceForUpliftPointer;
    _request->MaxUpliftValue = MaxUpliftValue;
    _request->HideWhenCloseToTarget = false;
    _items->Navigation->ShowPointerToTransform(_request);
}

void NpcQuestBonusWaitingForExecuteState::OnBonusTrashCollected() {
    if (!_items || !_items->InternalBonus || !_items->Config) return;
    DefaultBonus& bonus = *_items->InternalBonus;
    // With a total of 5, the fourth piece gives 4 < 5 and the pointer moves on; the fifth falls
    // through and finishes the task.
    if (bonus.CollectedTrashCount() < bonus.InternalTrashAmount()) {
        PointToNextItem();
        return;
    }
    GameEvents::Raise(QuestTaskDone{_items->Config->QuestId});
    if (_items->Character) _items->Character->SetExclamationVisible(true);
    Switch<NpcQuestBonusCompetedState>();
}

void NpcQuestBonusWaitingForExecuteState::DropSubscriptions() {
    _collected.Disconnect();
    _initialized.Disconnect();
}

void NpcQuestBonusWaitingForExecuteState::Exit(const std::function<void()>& onComplete) {
    DropSubscriptions();
    if (_request) _request->ForceHide();
    _request.reset();
    _pointed = nullptr;
    NpcQuestBonusBaseState::Exit(onComplete);
}

void NpcQuestBonusWaitingForExecuteState::Cleanup() {
    DropSubscriptions();
    if (_request) _request->ForceHide();
    _request.reset();
    _pointed = nullptr;
    NpcQuestBonusBaseState::Cleanup();
}

}  // namespace game
