/*
 * Runs one endless yoyo tween on the local position; visibility changes start and kill it unless
 * it animates unseen.
 */
#include "core/components/MoveYoYoAnimator.h"

#include "engine/tweens/TransformTweens.h"

namespace game {

void MoveYoYoAnimator::Awake() { _startPosition = transform().Position(); }

void MoveYoYoAnimator::StartAnimation() {
    engine::DOKill(transform());
    // Killing the tween leaves the object mid-swing, so without this reset the next swing starts
    // from wherever it stopped.
    if (_restartAnimatingWithStartPosition) transform().SetPosition(_startPosition);
    engine::DOLocalMove(transform(), transform().LocalPosition() + _direction * _amplitude, _frequency)
        .SetEase(_easeType)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void MoveYoYoAnimator::OnBecameVisible() {
    if (!_animateWhenInvisible) StartAnimation();
}

void MoveYoYoAnimator::OnBecameInvisible() {
    if (!_animateWhenInvisible) engine::DOKill(transform());
}

void MoveYoYoAnimator::OnDestroy() { engine::DOKill(transform()); }

}  // namespace game
