/*
 * Two small widgets that keep their own state and redraw their label through Refresh after each
 * change. The option list turns button clicks into index steps; the text field collects characters
 * from the input system's TextEntered event and handles editing keys in Update, both only while
 * focused.
 */
#include "ui/DebugWidgets.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void DebugOptionList::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = 0;
    Refresh();
}

void DebugOptionList::SetValue(int index) {
    if (_options.empty()) return;
    const int n = static_cast<int>(_options.size());
    // The second modulo lifts a negative remainder: with three options, -1 stays -1, then becomes
    // 2, so stepping back from the first entry lands on the last.
    _value = ((index % n) + n) % n;
    Refresh();
}

std::string DebugOptionList::Caption() const {
    return _options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)];
}

void DebugOptionList::Step(int step) { SetValue(_value + step); }

void DebugOptionList::OnEnable() {
    // OnDisable clears these connections, so enabling the list again does not make one click step
    // twice.
    if (_previous) _connections.push_back(_previous->onClick.Connect([this] { Step(-1); }));
    if (_next) _connections.push_back(_next->onClick.Connect([this] { Step(+1); }));
    Refresh();
}

void DebugOptionList::OnDisable() { _connections.clear(); }

void DebugOptionList::Refresh() {
    if (_caption) _caption->SetText(Caption());
}

void DebugTextField::SetText(std::string text) {
    _text = std::move(text);
    if (_text.size() > MaxLength) _text.resize(MaxLength);
    Refresh();
}

void DebugTextField::SetFocused(bool focused) {
    // One field at most holds the focus, or typing would go into several. The nested call passes
    // false and so goes no deeper.
    if (focused)
        for (auto* other : GetWorld().FindObjectsOfType<DebugTextField>())
            if (other != this) other->SetFocused(false);
    _focused = focused;
    Refresh();
}

void DebugTextField::OnPointerClick(engine::PointerEventData&) { SetFocused(true); }

void DebugTextField::Start() {
    _typed = engine::InputSystem::Of(GetWorld()).TextEntered.Connect([this](const std::string& typed) {
        if (!_focused) return;
        for (char c : typed)
            if (c >= 0x20 && c < 0x7f && _text.size() < MaxLength) _text += c;
        Refresh();
    });
    Refresh();
}

void DebugTextField::Update() {
    if (!_focused) return;
    auto& input = engine::InputSystem::Of(GetWorld());
    if (input.GetKeyDown(engine::KeyCode::Backspace) && !_text.empty()) {
        _text.pop_back();
        Refresh();
    }
    if (input.GetKeyDown(engine::KeyCode::Return) || input.GetKeyDown(engine::KeyCode::Escape)) SetFocused(false);
}

void DebugTextField::OnDisable() { _focused = false; }

void DebugTextField::Refresh() {
    if (_label) _label->SetText(_focused ? _text + "|" : (_text.empty() ? std::string("...") : _text));
}

}  // namespace game
