#pragma once
// ITutorialGates: what the offers need to know of the tutorial, which sits above this layer:
// whether the sequences that gate them are done, and whether a tutorial character is speaking.
#include <functional>

namespace game {

enum class TutorialGate { FastUpgradeButton = 0, TasksReward = 1 };

class ITutorialGates {
public:
    virtual ~ITutorialGates() = default;
    // Runs `ready` once the tutorial's state is known (at once when it already is).
    virtual void WhenReady(std::function<void()> ready) = 0;
    virtual bool IsCompleted(TutorialGate gate) const = 0;
    // Runs `completed` once when that gate completes (never when it already is).
    virtual void WhenCompleted(TutorialGate gate, std::function<void()> completed) = 0;
    virtual bool IsCharacterShown() const = 0;
};

}  // namespace game
