#pragma once
// BonusObjectsPool: the scene pool of bonus objects, NPC characters and quest objects (a type of
// its own so the scene container hands it to the bonuses and quests only).
#include "core/pools/SceneObjectsPool.h"

namespace game {

class BonusObjectsPool final : public SceneObjectsPool {
public:
    using SceneObjectsPool::SceneObjectsPool;
};

}  // namespace game
