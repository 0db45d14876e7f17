#pragma once
// UnitTimerPopUp: over an unlocked unit with a timer: the countdown to its next piece and a
// circle that fills as the piece comes; hidden while the unit is full.
#include "engine/base/Event.h"
#include "engine/time/Routine.h"
#include "hud/SpawnerPopUp.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UnitTimerPopUp final : public SpawnerPopUp {
public:
    void SetParts(engine::Image* circle, engine::Image* icon, engine::Text* timer) {
        _circle = circle;
        _icon = icon;
        _timerText = timer;
    }
    void Hide() override;
    bool IsWaitingForCollect() const { return _waitForCollect.Connected(); }
    const std::string& TimerShown() const { return _timerShown; }
    float CircleFill() const;

protected:
    void SetView() override;

private:
    void WaitForCollect();
    void ShowTimer();
    engine::Routine CircleRoutine();

    engine::Image* _circle = nullptr;
    engine::Image* _icon = nullptr;
    engine::Text* _timerText = nullptr;
    std::string _timerShown;
    engine::RoutineHandle _circleRoutine, _countdown;
    engine::ScopedConnection _waitForCollect;
};

}  // namespace game
