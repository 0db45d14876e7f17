/*
 * Keeps the player's open flag apart from the flag shown, so the leaf can move for a bot while the
 * collider still follows the player's state.
 */
#include "trash/Barrier.h"

#include "engine/physics/Collider.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

namespace {
constexpr float LeafMoveDuration = 0.5f;
}

void Barrier::Awake() {
    if (_leaf) _closedY = _leaf->LocalPosition().y;
}

void Barrier::SetState(bool isOpen, bool withCollider) {
    _isOpen = isOpen;
    SetAnimatorOpen(isOpen);
    if (withCollider && _gatesCollider) _gatesCollider->SetEnabled(!isOpen);
}

void Barrier::SetStateForBot(bool isOpen) {
    if (_isOpen) return;
    SetAnimatorOpen(isOpen);
}

void Barrier::SetAnimatorOpen(bool open) {
    _isOpenParameter = open;
    if (!_leaf) return;
    // Ends a slide still running, so that two tweens do not pull the leaf to different heights.
    engine::DOKill(*_leaf);
    engine::DOLocalMoveY(*_leaf, open ? _closedY - _openDrop : _closedY, LeafMoveDuration);
}

}  // namespace game
