/*
 * Holds the container's half of the link; ContainerPosition::SetContainer calls it, so use that to
 * keep both sides in step.
 */
#include "port/Container.h"

#include "engine/scene/GameObject.h"
#include "port/ContainerPosition.h"

namespace game {

void Container::SetPosition(ContainerPosition& position) {
    _position = &position;
    transform().SetParent(&position.transform(), true);
    transform().SetRotation(position.transform().Rotation());
}

}  // namespace game
