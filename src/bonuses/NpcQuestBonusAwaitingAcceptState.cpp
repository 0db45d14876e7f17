#include "bonuses/NpcQuestBonusAwaitingAcceptState.h"

#include "analytics/MetricsHub.h"
#include "bonuses/Character.h"
#include "bonuses/ICharactersView.h"
#include "bonuses/NpcQuestBonusWaitingForExecuteState.h"
#include "bonuses/NpcQuestConfig.h"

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
    MetricsHub::Instance().SendEvent(MetricsEvent::QUEST_START, {{"quest_id", std::string(ToString(items.Config->QuestId))}});
    Switch<NpcQuestBonusWaitingForExecuteState>();
}

}  // namespace game
