#pragma once
// IPlayerQuest: what the player's truck needs of a quest it holds: to hear when the quest ends.
// The quests themselves live in a higher layer; they offer this so the truck never includes them.
#include "engine/base/Event.h"

#include <functional>

namespace game {

class IPlayerQuest {
public:
    virtual ~IPlayerQuest() = default;
    // `onCompleted` runs once the quest has been completed; the connection ends the listening.
    virtual engine::ScopedConnection ListenQuestCompleted(std::function<void()> onCompleted) = 0;
};

}  // namespace game
