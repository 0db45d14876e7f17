#pragma once
// IBotsFreezeService: how the frozen-bots boost reaches the truck bots. While frozen every bot
// stands still, bots made meanwhile included; unfrozen they drive at the speed their health allows.
// The bots' spawner provides it; without bots in the scene nobody does and the boost only runs its
// timer.
namespace game {

class IBotsFreezeService {
public:
    virtual ~IBotsFreezeService() = default;
    virtual void FreezeBots() = 0;
    virtual void UnfreezeBots() = 0;
    virtual bool AreBotsFrozen() const = 0;
};

}  // namespace game
