#pragma once
// ContainersLayout: the yard positions that hold the containers in one arrangement.
#include <vector>

namespace game {

class ContainerPosition;

struct ContainersLayout {
    std::vector<ContainerPosition*> Positions;
};

}  // namespace game
