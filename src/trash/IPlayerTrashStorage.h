#pragma once
// IPlayerTrashStorage: the player's storage as the spawners see it: a storage that also keeps the
// lifetime count of every kind, which the spawners' unlock conditions read and top up.
#include "trash/ITrashStorage.h"
#include "trash/TrashType.h"

#include <cstdint>

namespace game {

class IPlayerTrashStorage : public ITrashStorage {
public:
    virtual std::int64_t GetCollectedTrashTotalAmount(TrashType type) = 0;
    virtual void AppendTrashAmount(TrashType type, std::int64_t amount) = 0;
};

}  // namespace game
