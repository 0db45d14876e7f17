#pragma once
// DialogBubbleView: the speech bubble beside a tutorial character; sizes itself to its text
// (wrapping past its maximum width) and types the text one character every 0.01 s.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class DialogBubbleView final : public engine::Component {
public:
    static constexpr float TypingInterval = 0.01f;      // seconds per character
    static constexpr engine::Vec2 TextMargins{28, 22};  // canvas units on each side (x, y)

    void SetParts(engine::RectTransform* bubble, engine::Text* text, engine::Button* button);
    void SetSizes(engine::Vec2 minBubbleSize, float maxWidth) {
        _minBubbleSize = minBubbleSize;
        _maxWidth = maxWidth;
    }

    void Show(const std::string& text);
    // Stops typing and shows the whole text; false when nothing was typing.
    bool TryCompleteTyping();
    void StopTyping() { _isTextTyping = false; }

    bool IsTextTyping() const { return _isTextTyping; }
    const std::string& DisplayingText() const { return _displayingText; }
    engine::Vec2 BubbleSize() const;
    bool IsWrapped() const;

    void Update() override;

    engine::Event<> Click;

private:
    void Resize(const std::string& text);

    engine::RectTransform* _bubbleImageTransform = nullptr;
    engine::Text* _text = nullptr;
    engine::Button* _bubbleButton = nullptr;
    engine::Vec2 _minBubbleSize{220, 90};
    float _maxWidth = 460;
    std::string _displayingText;
    std::size_t _typed = 0;  // bytes of _displayingText on screen
    float _typingClock = 0;
    bool _isTextTyping = false;
    engine::ScopedConnection _clicked;
};

}  // namespace game
