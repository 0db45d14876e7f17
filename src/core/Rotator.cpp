/*
 * Turns its object by axis times speed times frame time each frame.
 */
#include "core/Rotator.h"

#include "engine/Time.h"

namespace game {

void Rotator::Update() {
    if (!IsActive) return;
    transform().Rotate(_axis * (_speed * GetTime().deltaTime), _space);
}

}  // namespace game
