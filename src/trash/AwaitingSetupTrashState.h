#pragma once
// AwaitingSetupTrashState: the hidden, free state; a spawner may set the piece up again.
#include "engine/scene/Transform.h"
#include "trash/AbstractTrashState.h"
#include "trash/TrashItems.h"

namespace game {

class AwaitingSetupTrashState final : public AbstractTrashState {
public:
    using AbstractTrashState::AbstractTrashState;
    TrashStateKind Kind() const override { return TrashStateKind::AwaitingSetupTrashState; }
    void Enter() override { _items.Transform->SetLocalScale({0, 0, 0}); }
    void Exit(const std::function<void()>& onComplete) override {
        _items.Transform->SetLocalScale({1, 1, 1});
        onComplete();
    }
};

}  // namespace game
