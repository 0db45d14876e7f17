#pragma once
// NpcQuestBonusWaitingForExecuteState: the player collects the quest's bonus, led by the pointer
// from item to item; the last item sends the quest to its completed state.
#include "bonuses/NpcQuestBonusBaseState.h"
#include "engine/base/Event.h"

#include <memory>

namespace game {

class Trash;
struct NavigationRequest;

class NpcQuestBonusWaitingForExecuteState final : public NpcQuestBonusBaseState {
public:
    static constexpr float DistanceForUpliftPointer = 5.0f;
    static constexpr float MaxUpliftValue = 5.0f;

    void Enter() override;
    void Exit(const std::function<void()>& onComplete) override;
    void Cleanup() override;
    Trash* PointedItem() const { return _pointed; }

private:
    void PointToNextItem();
    void OnBonusTrashCollected();
    void DropSubscriptions();

    engine::ScopedConnection _collected, _initialized;
    Trash* _pointed = nullptr;
    std::shared_ptr<NavigationRequest> _request;
};

}  // namespace game
