#pragma once
// UIProgressBar: a filled bar with a counting label ("12 / 40"); the base of the experience,
// health and storage bars. A full bar may show a text instead of the numbers.
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/tweens/TweenHandle.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIProgressBar : public engine::Component {
public:
    // Authored parts (either may be absent).
    void SetParts(engine::Image* filling, engine::Text* text) {
        _filling = filling;
        _text = text;
    }
    engine::Image* Filling() const { return _filling; }
    engine::Text* Label() const { return _text; }

    float CurrentValue() const { return _currentValue; }
    float MaxValue() const { return _maxValue; }
    // The label's text now (also without a label).
    const std::string& Shown() const { return _shown; }

    // Counts the label from current - appended to current and tweens the fill to current / max
    // over `duration`; onComplete runs when the fill arrives.
    virtual void SetProgressBar(float appendedAmount, float currentValue, float maxValue, float duration,
                                std::function<void()> onComplete = {});
    // When the counter ends on a full bar: shows the filling text (by key when a key is set).
    virtual void OnCustomCounterComplete();
    void SetOnFillingText(std::string text) { _onFillingText = std::move(text); }
    void SetOnFillingTextKey(std::string key) { _onFillingTextKey = std::move(key); }

    void OnDisable() override;

protected:
    // Shared by the overrides: the counter with its own value format and the fill tween.
    void Run(float from, float currentValue, float maxValue, float duration, std::function<std::string(double)> format,
             std::function<void()> onComplete);
    void Show(const std::string& text);

    engine::Image* _filling = nullptr;
    engine::Text* _text = nullptr;
    float _currentValue = 0;
    float _maxValue = 1;
    std::string _onFillingText, _onFillingTextKey;

private:
    engine::RoutineHandle _counter;
    engine::TweenHandle _fillTween;
    std::string _shown;
};

}  // namespace game
