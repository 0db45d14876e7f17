#pragma once
// NpcQuestBonusAwaitingAcceptState: the character waits with its sign up; the first contact
// accepts the quest: the character says its line and the bonus appears far away.
#include "bonuses/NpcQuestBonusBaseState.h"

namespace game {

class NpcQuestBonusAwaitingAcceptState final : public NpcQuestBonusBaseState {
public:
    void Enter() override;
    void OnNpcColliderTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
