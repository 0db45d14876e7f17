/*
 * Scales the turn by frame time, so the spin rate doesn't depend on frame rate.
 */
#include "core/components/Rotator.h"

#include "engine/time/Time.h"

namespace game {

void Rotator::Update() {
    if (!IsActive) return;
    transform().Rotate(_axis * (_speed * GetTime().deltaTime), _space);
}

}  // namespace game
