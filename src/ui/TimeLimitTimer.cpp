/*
 * Counts down in whole-second display, fades its canvas group in and out, and calls back once at
 * zero.
 */
#include "ui/TimeLimitTimer.h"

#include "core/utils/TimeSpanFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>

namespace game {

void TimeLimitTimer::StartTimer(double seconds, std::function<void()> callback) {
    _callback = std::move(callback);
    _left = std::max(0.0, std::floor(seconds));
    _running = true;
    Show(true);
    if (_timeLeftText) _timeLeftText->SetText(TimeSpanFormat::Format(_left * 1000.0, "hh\\:mm\\:ss"));
}

void TimeLimitTimer::Update() {
    if (!_running) return;
    // Unscaled time keeps the countdown running when game time is slowed or paused.
    _left = std::max(0.0, _left - static_cast<double>(GetWorld().GetTime().unscaledDeltaTime));
    // Rounded up, so 0.4 s left still shows one second and zero appears only at the end.
    if (_timeLeftText) _timeLeftText->SetText(TimeSpanFormat::Format(std::ceil(_left) * 1000.0, "hh\\:mm\\:ss"));
    if (_left > 0) return;
    _running = false;
    Show(false);
    // Moved out and called last, because the callback may call StartTimer again; the new
    // countdown's state is then not overwritten.
    if (auto cb = std::move(_callback)) cb();
}

void TimeLimitTimer::Show(bool visible) {
    if (!_canvasGroup) return;
    _fade.Kill();
    _canvasGroup->SetBlocksRaycasts(visible);
    _fade = engine::DOFade(*_canvasGroup, visible ? 1.0f : 0.0f, FadeDuration);
}

void TimeLimitTimer::OnDestroy() {
    _fade.Kill();
    _running = false;
    _callback = {};
}

}  // namespace game
