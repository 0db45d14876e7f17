/*
 * Shows or hides the exclamation sign; without a sign, setting does nothing and the query answers
 * false.
 */
#include "bonuses/Character.h"

#include "engine/scene/GameObject.h"

namespace game {

void Character::SetExclamationVisible(bool visible) {
    if (_exclamationSign) _exclamationSign->SetActive(visible);
}

bool Character::IsExclamationVisible() const { return _exclamationSign && _exclamationSign->ActiveSelf(); }

}  // namespace game
