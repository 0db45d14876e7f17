#pragma once
// BotBrainState: the base of the bot brain's states: the death subscription most states hold,
// and the ram handling every state shares.
#include "bots/StatesDataBuffer.h"
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"

#include <functional>

namespace engine {
class Transform;
}

namespace game {

class BotBrainState {
public:
    explicit BotBrainState(StatesDataBuffer& buffer) : Buffer(buffer) {}
    virtual ~BotBrainState() = default;

    // Subscribes OnDied to the health's Died.
    virtual void Enter();
    // Drops the death subscription, then calls onComplete if given.
    virtual void Exit(std::function<void()> onComplete);
    virtual void OnDied();
    virtual void Update() {}
    virtual void SetDestination(engine::Transform* target, float callbackDistance, std::function<void()> callback);
    // Exit without a completion (the bot is hidden or destroyed).
    virtual void ForceStop() { Exit(nullptr); }
    // A collision of the bot's body: the player's truck rams it.
    virtual void OnCollision(const engine::Collision& collision);

    virtual const char* Name() const = 0;

protected:
    StatesDataBuffer& Buffer;
    engine::ScopedConnection _died;
};

}  // namespace game
