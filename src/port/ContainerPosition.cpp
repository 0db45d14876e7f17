/*
 * Moves a container between spots, emptying the old one before linking the new; setting it on its
 * own spot again skips the emptying.
 */
#include "port/ContainerPosition.h"

#include "port/Container.h"

namespace game {

void ContainerPosition::SetContainer(Container& container) {
    ContainerPosition* previous = container.Position();
    if (previous && previous != this) previous->RemoveContainer();
    _container = &container;
    container.SetPosition(*this);
}

}  // namespace game
