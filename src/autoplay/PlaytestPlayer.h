#pragma once
// PlaytestPlayer: --playtest plays a new player's first session in a window with synthetic raw
// input only (mouse presses, drags and releases fed to the input system exactly as a recording
// replays them): it drags the floating joystick towards what the lesson is about, taps the
// control the hint points at where it is drawn, taps a bubble away once read and closes
// unrelated windows by their close button. A tap lands on whatever is drawn there, so a hint or a
// panel over the control to press stalls the run. It asks for a screenshot a moment after every
// tutorial step begins and ends once the first upgrade is bought and its lesson is over.
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class InputSystem;
class RectTransform;
class World;
}  // namespace engine

namespace game {

class PlayerInstanceController;
class TutorLauncher;

class PlaytestPlayer {
public:
    static constexpr double TapInterval = 0.6;  // real seconds between two taps
    static constexpr double ReadTime = 1.5;     // real seconds a bubble is read before it is tapped
    static constexpr double ShotDelay = 1.2;    // real seconds after a step begins: its hint is up
    static constexpr float StickReach = 90.0f;  // pixels the drag holds from where it began
    static constexpr double StuckAfter = 1.5;   // game seconds without progress before backing off

    struct Milestone {
        std::string name;
        double seconds = 0;  // real seconds since the game scene started
    };

    explicit PlaytestPlayer(engine::World& world);
    ~PlaytestPlayer();

    // The screenshot to write after this frame is drawn ("03-TutorSellStep1"), if one is due.
    std::optional<std::string> TakeShotRequest();
    bool Done() const { return _done; }
    bool ReachedFirstUpgrade() const { return _upgradeAt >= 0; }
    const std::vector<Milestone>& Milestones() const { return _milestones; }
    std::string Summary() const;

private:
    void Step();
    bool TapUiTarget();
    bool TapBubble();
    bool CloseForeignDialog();
    void Drive();
    void Tap(engine::Vec2 px);
    void Hold(engine::Vec2 towards);
    void Release();
    bool CenterOnScreen(const engine::RectTransform& rect, engine::Vec2& px) const;
    double Now() const;
    void Mark(const std::string& name);

    engine::World& _world;
    engine::InputSystem& _input;
    TutorLauncher* _launcher = nullptr;
    PlayerInstanceController* _player = nullptr;
    std::vector<engine::ScopedConnection> _connections;
    engine::ScopedConnection _hook;
    std::vector<Milestone> _milestones;
    std::vector<std::pair<double, std::string>> _shots;  // due time, name
    int _shotCount = 0;
    double _nextTap = 0;
    std::uint64_t _hintSeen = 0;  // the hint's number; 0: none on screen
    double _hintSince = 0;
    bool _holding = false;
    engine::Vec2 _holdOrigin{0, 0};
    engine::Vec3 _lastPosition{0, 0, 0};
    double _movedAt = 0;
    double _backOffUntil = -1;
    double _upgradeAt = -1;
    bool _done = false;
};

}  // namespace game
