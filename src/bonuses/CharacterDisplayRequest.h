#pragma once
// CharacterDisplayRequest: one line a character says: who, the text, and how long it stays.
#include "bonuses/CharacterId.h"

#include <string>

namespace game {

struct CharacterDisplayRequest {
    CharacterId Id = CharacterId::None;
    std::string Text;       // a term of the localisation (shown as written where it is none)
    float Duration = 4.0f;  // seconds on screen
};

}  // namespace game
