#pragma once
// TimeLimitTimer: the countdown over a shop card whose purchase waits for its time limit; it
// blocks the card while it runs and calls back when the limit is over.
#include "engine/scene/Component.h"
#include "engine/tweens/TweenHandle.h"

#include <functional>

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class TimeLimitTimer final : public engine::Component {
public:
    static constexpr float FadeDuration = 0.5f;

    void SetParts(engine::Image* background, engine::Text* timeLeftText, engine::CanvasGroup* group) {
        _background = background;
        _timeLeftText = timeLeftText;
        _canvasGroup = group;
    }
    // Counts `seconds` down (whole seconds, "hh:mm:ss") and runs `callback` at the end.
    void StartTimer(double seconds, std::function<void()> callback);
    bool IsRunning() const { return _running; }
    double SecondsLeft() const { return _left; }
    void Update() override;
    void OnDestroy() override;

private:
    void Show(bool visible);

    engine::Image* _background = nullptr;
    engine::Text* _timeLeftText = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    std::function<void()> _callback;
    double _left = 0;
    bool _running = false;
    engine::TweenHandle _fade;
};

}  // namespace game
