/*
 * Moves a filled bar and its label from an earlier value to a new one. SetProgressBar chooses the
 * label format and hands over to Run, which stores the target values, stops the animation in
 * flight, then either applies the end state at once or starts a label counter and a fill tween
 * side by side. When the counter ends, a full bar may swap its number for a text. The stored
 * values also let OnDisable settle the fill of a bar switched off midway.
 */
#include "hud/UIProgressBar.h"

#include "core/utils/TextLabelExtensions.h"
#include "core/utils/TextUtils.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "hud/HudTexts.h"

#include <algorithm>

namespace game {

void UIProgressBar::Show(const std::string& text) {
    _shown = text;
    if (_text) _text->SetText(text);
}

void UIProgressBar::SetProgressBar(float appended, float current, float max, float duration, std::function<void()> onComplete) {
    if (!IsActiveAndEnabled()) return;
    const std::string maxText = TextUtils::ToShortString(static_cast<double>(max));
    Run(
        current - appended, current, max, duration, [maxText](double v) { return TextUtils::ToShortString(v) + " / " + maxText; },
        std::move(onComplete));
}

void UIProgressBar::Run(float from, float current, float max, float duration, std::function<std::string(double)> format,
                        std::function<void()> onComplete) {
    _currentValue = current;
    _maxValue = max;
    _fillTween.Kill();
    StopRoutine(_counter);
    // A maximum of zero or less gives an empty fill instead of a division by zero, and 50 of 40 is
    // held at 1.
    const float fill = max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f;
    // An inactive bar (the storage bar may be hidden by the tutorial) takes its end state at once.
    if (!IsActiveAndEnabled() || duration <= 0) {
        Show(format(current));
        if (_filling) _filling->SetFillAmount(fill);
        // Runs after the number is shown, so on a full bar the filling text replaces it.
        OnCustomCounterComplete();
        if (onComplete) onComplete();
        return;
    }
    _counter = StartRoutine(TextLabelExtensions::DOCustomCounter([this](const std::string& s) { Show(s); }, GetWorld().GetTime(),
                                                                 from, current, duration, std::move(format),
                                                                 [this] { OnCustomCounterComplete(); }));
    if (_filling) {
        _fillTween = engine::DOFillAmount(*_filling, fill, duration);
        if (onComplete) _fillTween.OnComplete(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void UIProgressBar::OnCustomCounterComplete() {
    if (_currentValue < _maxValue || (_onFillingText.empty() && _onFillingTextKey.empty())) return;
    Show(_onFillingTextKey.empty() ? _onFillingText : HudTexts::Get(_onFillingTextKey));
}

void UIProgressBar::OnDisable() {
    // A bar switched off mid-animation comes back showing its last values.
    _fillTween.Kill();
    StopRoutine(_counter);
    if (_filling && _maxValue > 0) _filling->SetFillAmount(std::clamp(_currentValue / _maxValue, 0.0f, 1.0f));
}

}  // namespace game
