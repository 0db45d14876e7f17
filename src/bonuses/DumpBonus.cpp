/*
 * Shrinks the heap as the bonus's own pieces are collected. TrashCollected leads to
 * OnOwnTrashCollected, which tweens _motionTime to the collected share, and SetMotionTime turns
 * that into a scale. Awake has to store the authored scale first, since the heap's sizes are
 * derived from it.
 */
#include "bonuses/DumpBonus.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"

#include <algorithm>

namespace game {

void DumpBonus::Awake() {
    if (_heap) _fullScale = _heap->LocalScale();
}

void DumpBonus::OnDestroy() {
    // The tween's callbacks capture this, so the tween must end before the component does.
    engine::TweenManager::Of(GetWorld()).Kill(this);
    DefaultBonus::OnDestroy();
}

void DumpBonus::Setup(const TrashBonusConfig& config, const std::vector<const TrashModelPair*>* internalTrash,
                      bool needIssueReward) {
    DefaultBonus::Setup(config, internalTrash, needIssueReward);
    _collectedConnection = TrashCollected.Connect([this] { OnOwnTrashCollected(); });
    // A tween still running from the last appearance would overwrite the reset below.
    engine::TweenManager::Of(GetWorld()).Kill(this);
    SetMotionTime(0);  // a new appearance starts with a full heap
}

void DumpBonus::SetMotionTime(float t) {
    _motionTime = std::clamp(t, 0.0f, 1.0f);
    // With _emptyScale at 0.15 and 2 of 5 pieces collected, the motion time is 0.4 and the factor
    // 1 - 0.4 * 0.85 = 0.66.
    if (_heap) _heap->SetLocalScale(_fullScale * (1.0f - _motionTime * (1.0f - _emptyScale)));
}

void DumpBonus::OnOwnTrashCollected() {
    if (InternalTrashAmount() == 0) return;
    float target = static_cast<float>(CollectedTrashCount()) / static_cast<float>(InternalTrashAmount());
    auto& tweens = engine::TweenManager::Of(GetWorld());
    tweens.Kill(this);
    tweens.To([this] { return _motionTime; }, [this](float v) { SetMotionTime(v); }, target, HeapTweenDuration, this,
              &gameObject());
}

}  // namespace game
