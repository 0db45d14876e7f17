#pragma once
// TutorialAutoplay: --autoplay follows the tutorial as a new player would: it reads what the
// current hint points at (the hand's target) and presses it, buys the upgrade the hint asks for,
// closes the shop when told, taps hints that wait for a tap, and holds the progression driver's
// own upgrade buying while the tutorial is teaching upgrades.
#include "engine/base/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace game {

class TutorLauncher;

class TutorialAutoplay {
public:
    static constexpr double ActionInterval = 0.5;  // game seconds between presses
    static constexpr double ReadDelay = 1.5;       // seconds a hint is read before it is tapped away

    explicit TutorialAutoplay(engine::World& world);
    ~TutorialAutoplay();
    // Null when the scene has no tutorial.
    static std::unique_ptr<TutorialAutoplay> Create(engine::World& world);

    void Step();
    // False while the tutorial wants upgrades bought through its own hints.
    bool AllowsOwnUpgrades() const;
    int Presses() const { return _presses; }
    // "tutorial completed=N (TutorControls, ...)".
    std::string Summary() const;
    // Where the tutorial stands, for a stall report: the steps waiting, the hint and what it points at.
    std::string Describe() const;

private:
    bool IsCurrent(int sequence, int step) const;
    bool PressTarget(int targetType);

    engine::World& _world;
    TutorLauncher* _launcher = nullptr;
    double _nextAction = 0;
    double _hintSince = -1;
    std::uint64_t _hintSeen = 0;  // the hint's number; 0: none on screen
    int _presses = 0;
    engine::ScopedConnection _hook;
};

}  // namespace game
