/*
 * Switches a pop-up between counting down to a unit's next spawn and waiting, hidden, for a
 * collection. ShowTimer starts two routines, one for the circle and one for the text; the circle's
 * routine decides when the count is over, scales the pop-up out and subscribes to TrashCollected,
 * which leads back to ShowTimer.
 */
#include "hud/UnitTimerPopUp.h"

#include "core/utils/TextLabelExtensions.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trash/CompositeSpawnerUnit.h"

#include <algorithm>

namespace game {

float UnitTimerPopUp::CircleFill() const { return _circle ? _circle->FillAmount() : 0.0f; }

void UnitTimerPopUp::SetView() {
    if (!_args.Unit) return;
    if (_args.Unit->GetSecondsBeforeSpawn() <= 0) {
        // Full (or due): nothing to count yet.
        engine::DOKill(transform());
        transform().SetLocalScale(engine::Vec3(0.0f));
        WaitForCollect();
        return;
    }
    ShowTimer();
}

void UnitTimerPopUp::WaitForCollect() {
    _waitForCollect = _args.Unit->TrashCollected.Connect([this] { ShowTimer(); });
}

void UnitTimerPopUp::ShowTimer() {
    if (_icon) _icon->SetSprite("trash_bag");
    StopRoutine(_circleRoutine);
    StopRoutine(_countdown);
    _circleRoutine = StartRoutine(CircleRoutine());
    auto setter = [this](const std::string& s) {
        _timerShown = s;
        if (_timerText) _timerText->SetText(s);
    };
    _countdown =
        StartRoutine(TextLabelExtensions::DOSimpleCountdownTimer(setter, _args.Unit->GetSecondsBeforeSpawn(), 1.0f, "mm\\:ss"));
}

engine::Routine UnitTimerPopUp::CircleRoutine() {
    // While counting, further collections must not restart the timer.
    _waitForCollect.Disconnect();
    ScaleIn();
    // The lower bound keeps the division below valid for a delay of zero. With a delay of 10 and 4
    // seconds left, the circle is 1 - 0.4 = 0.6 full.
    const float delay = std::max(_args.Unit->UnitData().SpawnDelay, 1e-3f);
    while (_args.Unit->GetSecondsBeforeSpawn() > 0) {
        if (_circle)
            _circle->SetFillAmount(1.0f -
                                   std::clamp(static_cast<float>(_args.Unit->GetSecondsBeforeSpawn()) / delay, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    ScaleOut();
    StopRoutine(_countdown);
    WaitForCollect();
}

void UnitTimerPopUp::Hide() {
    // Disconnected first, so that a collection can't start the timer again on a hidden pop-up.
    _waitForCollect.Disconnect();
    StopRoutine(_circleRoutine);
    StopRoutine(_countdown);
    SpawnerPopUp::Hide();
}

}  // namespace game
