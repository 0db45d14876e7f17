/*
 * Records a leaf's local pose as the closed one; a later call overwrites it.
 */
#include "world/InteractableDoorData.h"

#include "engine/scene/Transform.h"

namespace game {

void InteractableDoorData::InitData(const engine::Transform& leaf) {
    _closeStateVector = leaf.LocalPosition();
    _closeStateScale = leaf.LocalScale().x;
}

}  // namespace game
