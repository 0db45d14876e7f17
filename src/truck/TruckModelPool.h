#pragma once
// TruckModelPool: idle truck model instances per model reference. Models are built in code, so
// every known reference is ready at once; an unknown one is reported and refused.
#include "core/utils/AssetReference.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

// What the model controller needs of an object pool.
class ITruckModelPool {
public:
    virtual ~ITruckModelPool() = default;
    // Calls `done` once instances of the reference can be handed out (at once when they can).
    virtual void PrepareAsset(const AssetReference& reference, std::function<void()> done) = 0;
    // An inactive instance (idle or new); nullptr when the reference cannot be built.
    virtual engine::GameObject* Get(const AssetReference& reference) = 0;
    virtual void Return(const AssetReference& reference, engine::GameObject& object) = 0;
};

class TruckModelPool final : public ITruckModelPool {
public:
    // idleParent: where returned instances wait (null: the scene root).
    TruckModelPool(engine::World& world, engine::Transform* idleParent = nullptr) : _world(world), _idleParent(idleParent) {}

    void PrepareAsset(const AssetReference& reference, std::function<void()> done) override;
    engine::GameObject* Get(const AssetReference& reference) override;
    // Deactivates the instance and parks it under the idle parent.
    void Return(const AssetReference& reference, engine::GameObject& object) override;

    std::size_t IdleCount(const AssetReference& reference) const;
    int Created() const { return _created; }

private:
    engine::World& _world;
    engine::Transform* _idleParent;
    std::map<std::string, std::deque<engine::GameObject*>> _idle;
    int _created = 0;
};

}  // namespace game
