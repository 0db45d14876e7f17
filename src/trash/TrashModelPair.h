#pragma once
// TrashModelPair: one trash kind together with the model a spawner creates for it.
#include "trash/TrashConfig.h"

#include <string>

namespace game {

struct TrashModelPair {
    std::string Name;                     // asset identifier of the pair
    const TrashConfig* Config = nullptr;  // owned by the TrashCatalog
    std::string ModelRef;                 // identifier of the trash model (see assets/trash/README.md)
};

}  // namespace game
