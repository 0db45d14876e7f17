/*
 * Settles the bubble's size from the whole text, then reveals that text over successive Update
 * calls, so the bubble does not grow while typing. Show resets the clock and the byte count,
 * Update advances both, and TryCompleteTyping jumps to the end. SetParts supplies the widgets;
 * without a text widget the typing state still advances, but nothing is drawn.
 */
#include "tutorial/DialogBubbleView.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

namespace {
// Bytes of the next UTF-8 character starting at `i`.
std::size_t NextChar(const std::string& s, std::size_t i) {
    // Skips continuation bytes (10xxxxxx), so a cut does not split a character: from the first
    // byte of the two-byte C3 A9 it returns i + 2.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}
}  // namespace

void DialogBubbleView::SetParts(engine::RectTransform* bubble, engine::Text* text, engine::Button* button) {
    _bubbleImageTransform = bubble;
    _text = text;
    _bubbleButton = button;
    if (_bubbleButton) _clicked = _bubbleButton->onClick.Connect([this] { Click.Invoke(); });
}

void DialogBubbleView::Show(const std::string& text) {
    _isTextTyping = false;
    // Empty text leaves the previous text and size in place and only ends the typing.
    if (text.empty()) return;
    _displayingText = text;
    Resize(text);
    _typed = 0;
    _typingClock = 0;
    _isTextTyping = true;
    if (_text) _text->SetText("");
}

void DialogBubbleView::Resize(const std::string& text) {
    if (!_text || !_bubbleImageTransform) return;
    _text->SetWordWrap(false);
    const engine::IFontMetrics& metrics = _text->Metrics();
    auto measure = [&](float wrapWidth) {
        auto lines = _text->Lines(wrapWidth, metrics);
        float w = 0;
        for (auto& l : lines) w = std::max(w, metrics.LineWidth(l, _text->FontSize(), false));
        float h = metrics.LineHeight(_text->FontSize()) * static_cast<float>(std::max<std::size_t>(lines.size(), 1));
        return engine::Vec2(w + 2 * TextMargins.x, h + 2 * TextMargins.y);
    };
    _text->SetText(text);
    engine::Vec2 size = measure(1e9f);
    const bool tooWide = size.x > _maxWidth;
    // With the default maximum of 460 and margins of 28, text 500 wide needs 556, so it wraps at
    // 460 - 56 = 404.
    if (tooWide) {
        _text->SetWordWrap(true);
        size = measure(_maxWidth - 2 * TextMargins.x);
    }
    // The upper bound is raised to the minimum width, since std::clamp requires low not above
    // high.
    size.x = std::clamp(size.x, _minBubbleSize.x, std::max(_minBubbleSize.x, _maxWidth));
    size.y = std::max(size.y, _minBubbleSize.y);
    _bubbleImageTransform->SetSizeDelta(size);
}

bool DialogBubbleView::TryCompleteTyping() {
    if (!_isTextTyping) return false;
    _isTextTyping = false;
    _typed = _displayingText.size();
    if (_text) _text->SetText(_displayingText);
    return true;
}

engine::Vec2 DialogBubbleView::BubbleSize() const {
    return _bubbleImageTransform ? _bubbleImageTransform->SizeDelta() : engine::Vec2(0);
}

bool DialogBubbleView::IsWrapped() const { return _text && _text->WordWrap(); }

void DialogBubbleView::Update() {
    if (!_isTextTyping) return;
    // Real time: the bubble types on while the game is paused behind a dialog.
    _typingClock += GetWorld().GetTime().unscaledDeltaTime;
    // A long frame types several characters: 0.035 s gives three and leaves about 0.005 s on the
    // clock.
    while (_typingClock >= TypingInterval && _typed < _displayingText.size()) {
        _typingClock -= TypingInterval;
        _typed = NextChar(_displayingText, _typed);
    }
    if (_text) _text->SetText(_displayingText.substr(0, _typed));
    if (_typed >= _displayingText.size()) _isTextTyping = false;
}

}  // namespace game
