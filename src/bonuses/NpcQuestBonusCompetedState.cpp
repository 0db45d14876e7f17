/*
 * Pays out a finished quest: entering the state points navigation at the character, and the first
 * collider contact shows the closing line, raises QuestCompleted, opens the reward dialog and runs
 * the completion step. The _touched flag makes this happen once per entry and also feeds the
 * pointer's display condition.
 */
#include "bonuses/NpcQuestBonusCompetedState.h"

#include "bonuses/Character.h"
#include "bonuses/ICharactersView.h"
#include "bonuses/NpcQuestConfig.h"
#include "bonuses/QuestEvents.h"
#include "core/utils/GameEvents.h"
#include "engine/base/Log.h"
#include "truck/Navigation.h"
#include "uikit/IDialogController.h"

namespace game {

void NpcQuestBonusCompetedState::Enter() {
    _touched = false;
    if (!_items || !_items->Character || !_items->Navigation) return;
    _request = std::make_shared<NavigationRequest>();
    _request->TargetTransform = &_items->Character->Transform();
    _request->IndicateWhile = [this] { return !_touched; };
    _request->DistanceForUpliftPointer = DistanceForUpliftPointer;
    _request->MaxUpliftValue = MaxUpliftValue;
    _request->HideWhenCloseToTarget = false;
    _items->Navigation->ShowPointerToTransform(_request);
}

void NpcQuestBonusCompetedState::OnNpcColliderTriggerEnter(engine::Collider&) {
    if (_touched || !_items || !_items->Config) return;
    // Set before any call goes out, so a second contact, even one arriving during the steps below,
    // stops at the guard.
    _touched = true;
    NpcQuestCommonItems& items = *_items;
    if (items.Config->HasCompleteDialog && items.CharactersView) items.CharactersView->Show(items.Config->CompleteDialog);
    GameEvents::Raise(QuestCompleted{items.Config->QuestId});
    if (_request) _request->ForceHide();
    _request.reset();
    if (items.DialogController) {
        // A dialog that throws a standard exception is only logged, so the completion step below
        // still runs.
        try {
            items.DialogController->OpenDialog(DialogType::COLLECTING_BONUS_REWARD_DIALOG);
        } catch (const std::exception& ex) {
            engine::Log::Error("[NpcQuest] The reward dialog could not open: {}", ex.what());
        }
    }
    // The completion step cleans the quest up (this state included): nothing may follow it here.
    auto completed = items.OnQuestCompleted;
    // Runs from a local copy, so the callable outlives a cleanup that clears the shared items.
    if (completed) completed();
}

void NpcQuestBonusCompetedState::Cleanup() {
    if (_request) _request->ForceHide();
    _request.reset();
    NpcQuestBonusBaseState::Cleanup();
}

}  // namespace game
