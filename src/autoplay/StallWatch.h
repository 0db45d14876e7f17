#pragma once
// StallWatch: --autoplay's stuck detector. Progress is anything a player gains: money or
// experience, a piece in the storage, an upgrade, a purchase or an unlock. When none comes for
// three game minutes it logs, once per stall, what the drivers see (the truck and its goal, the
// tutorial's step and its target, the open windows, the storage), and counts the stall.
#include "engine/base/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

class IPlayerResourceService;
class PlayerInstanceController;
struct ResourceAmountChangedEventArgs;

class StallWatch {
public:
    static constexpr double StallAfter = 180.0;  // game seconds without progress
    static constexpr double LookInterval = 1.0;  // game seconds between looks at the storage

    // Each describer adds one part of what is seen ("truck: ...", "tutorial: ...").
    using Describer = std::function<std::string()>;

    StallWatch(engine::World& world, PlayerInstanceController& player);
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    void AddDescriber(std::string name, Describer describe);
    void Step();
    // Marks progress now (also called by the watch's own listeners).
    void Progress();
    int Stalls() const { return _stalls; }
    double LongestStall() const { return _longest; }
    // "stalls=N" and, when there were any, the longest.
    std::string Summary() const;

private:
    engine::World& _world;
    PlayerInstanceController& _player;
    engine::ScopedConnection _hook;
    template <typename E>
    void ProgressOn();

    engine::EventToken _appended = 0;
    std::vector<engine::ScopedConnection> _events;  // the game events that count as progress
    std::vector<std::pair<std::string, Describer>> _describers;
    double _lastProgress = 0;
    double _nextLook = 0;
    int _lastPieces = 0;
    bool _inStall = false;
    int _stalls = 0;
    double _longest = 0;
};

}  // namespace game
