#pragma once
// ITrashPool: what spawners need of the object pool: trash models loaded on demand, instances
// handed out under a parent and taken back.
#include <string>

namespace engine {
class Transform;
}

namespace game {

class Trash;

class ITrashPool {
public:
    virtual ~ITrashPool() = default;
    // Starts loading the model when needed; true once instances can be handed out.
    virtual bool PrepareAsset(const std::string& modelRef) = 0;
    // An initialised trash (free state) under `parent`.
    virtual Trash& NewTrash(const std::string& modelRef, engine::Transform* parent) = 0;
    virtual void ReturnTrash(const std::string& modelRef, Trash& trash) = 0;
};

}  // namespace game
