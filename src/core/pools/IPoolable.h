#pragma once
// IPoolable: an object that puts itself back to its initial state when freed to a pool.
namespace game {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

}  // namespace game
