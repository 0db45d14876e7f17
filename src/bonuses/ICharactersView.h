#pragma once
// ICharactersView: shows what a character says. The quests speak through it; the tutorial's
// character dialogs can take its place.
#include "bonuses/CharacterDisplayRequest.h"

namespace game {

class ICharactersView {
public:
    virtual ~ICharactersView() = default;
    virtual void Show(const CharacterDisplayRequest& request) = 0;
};

}  // namespace game
