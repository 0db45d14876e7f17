/*
 * Starts one endless scale tween; IsActive is read only in Start, so later changes don't affect
 * it.
 */
#include "core/components/Scaler.h"

#include "engine/tweens/TransformTweens.h"

namespace game {

void Scaler::Start() {
    if (!IsActive) return;
    engine::DOScale(transform(), _endValue, _speed).SetLoops(-1, _loopType);
}

void Scaler::OnDestroy() { engine::DOKill(transform()); }

}  // namespace game
