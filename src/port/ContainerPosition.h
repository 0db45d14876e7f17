#pragma once
// ContainerPosition: a spot in the port's yard that holds at most one container; a move request
// reserves it while a crane is on its way.
#include "engine/scene/Component.h"

#include <vector>

namespace game {

class Container;
class Crane;

class ContainerPosition final : public engine::Component {
public:
    // Authored: the cranes that can serve this spot (for the yard's set-up checks).
    std::vector<Crane*> ReachableCranes;
    bool IsReserved = false;

    bool HasContainer() const { return _container != nullptr; }
    Container* GetContainer() const { return _container; }
    // Takes the container from the position it stood on (that one becomes empty).
    void SetContainer(Container& container);
    void RemoveContainer() { _container = nullptr; }

private:
    Container* _container = nullptr;
};

}  // namespace game
