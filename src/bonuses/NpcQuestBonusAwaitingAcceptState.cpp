/*
 * Opening stage of a quest: Enter raises the character's sign, and a contact passed on by the
 * quest shows the start line, accepts through the shared items, lowers the sign and moves on to
 * the execute state.
 */
#include "bonuses/NpcQuestBonusAwaitingAcceptState.h"

#include "bonuses/Character.h"
#include "bonuses/ICharactersView.h"
#include "bonuses/NpcQuestBonusWaitingForExecuteState.h"
#include "bonuses/NpcQuestConfig.h"
#include "bonuses/QuestEvents.h"
#include "core/utils/GameEvents.h"

namespace game {

void NpcQuestBonusAwaitingAcceptState::Enter() {
    if (_items && _items->Character) _items->Character->SetExclamationVisible(true);
}

void NpcQuestBonusAwaitingAcceptState::OnNpcColliderTriggerEnter(engine::Collider&) {
    if (!_items || !_items->Config) return;
    NpcQuestCommonItems& items = *_items;
    if (items.CharactersView) items.CharactersView->Show(items.Config->StartDialog);
    if (items.OnQuestAccepted) items.OnQuestAccepted();
    if (items.Character) items.Character->SetExclamationVisible(false);
    GameEvents::Raise(QuestStarted{items.Config->QuestId});
    // Switching comes last, so the accept callback still runs with the quest in this state.
    Switch<NpcQuestBonusWaitingForExecuteState>();
}

}  // namespace game
