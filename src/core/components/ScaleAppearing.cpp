/*
 * Zeroes the scale before the delay begins, so the object doesn't show at full size while waiting.
 */
#include "core/components/ScaleAppearing.h"

#include "engine/tweens/TransformTweens.h"

namespace game {

void ScaleAppearing::Start() {
    transform().SetLocalScale(engine::vec3::Zero);
    engine::DOScale(transform(), 1.0f, _duration).SetDelay(_delay);
}

void ScaleAppearing::OnDestroy() { engine::DOKill(transform()); }

}  // namespace game
