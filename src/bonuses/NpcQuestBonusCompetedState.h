#pragma once
// NpcQuestBonusCompetedState: the task is done; a pointer leads back to the character, and the
// first contact pays out: the character's closing line, the reward dialog, the quest ends.
#include "bonuses/NpcQuestBonusBaseState.h"

#include <memory>

namespace game {

struct NavigationRequest;

class NpcQuestBonusCompetedState final : public NpcQuestBonusBaseState {
public:
    static constexpr float DistanceForUpliftPointer = 10.0f;
    static constexpr float MaxUpliftValue = 10.0f;

    void Enter() override;
    void OnNpcColliderTriggerEnter(engine::Collider& other) override;
    void Cleanup() override;

private:
    bool _touched = false;
    std::shared_ptr<NavigationRequest> _request;
};

}  // namespace game
