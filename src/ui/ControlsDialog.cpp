/*
 * Shows the key bindings and changes them one at a time. The key buttons form a flat list whose
 * index encodes action and slot; Listen marks one index, Update waits for the next key and stores
 * it through DesktopSettings, and Refresh redraws the labels from the stored bindings. While a key
 * is awaited the pause controller is told so, and StopListening withdraws that on every way out: a
 * key, a reset, closing or destruction.
 */
#include "ui/ControlsDialog.h"

#include "audio/AudioController.h"
#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "ui/DesktopSettings.h"
#include "ui/PauseController.h"
#include "ui/UiSound.h"

namespace game {

namespace {
engine::Text* LabelOf(engine::Button* button) {
    return button ? button->gameObject().GetComponentInChildren<engine::Text>() : nullptr;
}
}  // namespace

// Refresh prefers these terms and falls back to KeyLabel when the key has none or there is no
// localization.
const char* ControlsDialog::KeyTerm(engine::KeyCode key) {
    using K = engine::KeyCode;
    switch (key) {
        case K::UpArrow:
            return "KEY_UP";
        case K::DownArrow:
            return "KEY_DOWN";
        case K::LeftArrow:
            return "KEY_LEFT";
        case K::RightArrow:
            return "KEY_RIGHT";
        case K::Space:
            return "KEY_SPACE";
        case K::Backspace:
            return "KEY_BACKSPACE";
        case K::Return:
            return "KEY_ENTER";
        default:
            return nullptr;
    }
}

std::string ControlsDialog::KeyLabel(engine::KeyCode key) {
    using K = engine::KeyCode;
    switch (key) {
        case K::None:
            return "-";
        case K::UpArrow:
            return "Up";
        case K::DownArrow:
            return "Down";
        case K::LeftArrow:
            return "Left";
        case K::RightArrow:
            return "Right";
        case K::Return:
            return "Enter";
        case K::KeypadEnter:
            return "Num Enter";
        case K::Escape:
            return "Esc";
        case K::LeftShift:
            return "L-Shift";
        case K::RightShift:
            return "R-Shift";
        case K::LeftControl:
            return "L-Ctrl";
        case K::RightControl:
            return "R-Ctrl";
        case K::LeftAlt:
            return "Alt";
        case K::RightAlt:
            return "Alt Gr";
        default:
            break;
    }
    // The remaining names are shortened by prefix: "Alpha5" loses five letters and becomes "5",
    // "Keypad8" becomes "Num 8", and other names stay as they are.
    std::string name = engine::KeyName(key);
    if (name.rfind("Alpha", 0) == 0) return name.substr(5);
    if (name.rfind("Keypad", 0) == 0) return "Num " + name.substr(6);
    return name;
}

void ControlsDialog::Start() {
    if (engine::Button* first = _parts.keyButtons.empty() ? nullptr : _parts.keyButtons.front())
        engine::FocusNavigator::Of(GetWorld()).Focus(first);
}

void ControlsDialog::Initialize(Services services) {
    // Settings double as the initialized flag: a repeated call or one without settings changes
    // nothing, and the handlers bound below can use them without a check.
    if (_services.settings || !services.settings) return;
    _services = services;
    auto bind = [this](engine::Button* b, std::function<void()> action) {
        if (!b) return;
        _connections.push_back(b->onClick.Connect([this, action = std::move(action)] {
            PlayClick(_services.audio);
            action();
        }));
    };
    bind(_parts.closeButton, [this] { Close(); });
    bind(_parts.resetButton, [this] {
        // Ends a pending wait first, or the next key pressed would be bound over the restored
        // defaults.
        StopListening();
        _services.settings->ResetBindings();
        Refresh();
    });
    for (std::size_t i = 0; i < _parts.keyButtons.size(); ++i)
        bind(_parts.keyButtons[i], [this, i] { Listen(static_cast<int>(i)); });
    Refresh();
}

// Choosing another button while one is waiting simply moves the wait there. An index outside the
// button list is ignored.
void ControlsDialog::Listen(int index) {
    if (index < 0 || index >= static_cast<int>(_parts.keyButtons.size())) return;
    _listening = index;
    // The press that chose the button (Enter, a click) is not the key being bound.
    _listenFrame = GetWorld().GetTime().frameCount;
    if (_services.pause) _services.pause->SetCapturingKey(true);
    Refresh();
}

void ControlsDialog::StopListening() {
    // Capturing is released only if this dialog was waiting, so a plain close does not touch the
    // pause controller.
    if (_listening < 0) return;
    _listening = -1;
    if (_services.pause) _services.pause->SetCapturingKey(false);
}

void ControlsDialog::Update() {
    // A wait begun in frame 100 first accepts a key in frame 101.
    if (_listening < 0 || GetWorld().GetTime().frameCount <= _listenFrame) return;
    const engine::KeyCode key = engine::InputSystem::Of(GetWorld()).LastKeyDown();
    if (key == engine::KeyCode::None) return;
    // Copied because StopListening resets _listening to -1. With two slots per action, index 5
    // means action 2, slot 1.
    const int index = _listening;
    StopListening();
    // Esc and the controller cancel: their buttons are fixed, and Esc must always back out.
    if (key != engine::KeyCode::Escape && !engine::IsPadKey(key) && _services.settings)
        _services.settings->Bind(static_cast<engine::InputAction>(index / engine::KeyBindings::kSlots),
                                 index % engine::KeyBindings::kSlots, key);
    // Needed after a cancel too, to replace the "..." with the old key.
    Refresh();
}

void ControlsDialog::Refresh() {
    if (!_services.settings) return;
    const auto& bindings = _services.settings->Bindings();
    for (std::size_t i = 0; i < _parts.keyButtons.size(); ++i) {
        engine::Text* label = LabelOf(_parts.keyButtons[i]);
        if (!label) continue;
        const int action = static_cast<int>(i) / engine::KeyBindings::kSlots;
        // Buttons beyond the last action have no binding to read and keep their text.
        if (action >= engine::kInputActionCount) continue;
        const engine::KeyCode key = bindings.Keys(static_cast<engine::InputAction>(action))[i % engine::KeyBindings::kSlots];
        const char* term = KeyTerm(key);
        if (static_cast<int>(i) == _listening)
            label->SetText("...");
        else if (term && _services.localization)
            label->SetText(_services.localization->Translate(term));
        else
            label->SetText(KeyLabel(key));
    }
    if (_parts.hintText) {
        auto& hint = LocalizedText::Of(*_parts.hintText);
        if (_services.localization) hint.Initialize(_services.localization);
        hint.SetTerm(_listening >= 0 ? "CONTROLS_PRESS_KEY" : "CONTROLS_HINT");
    }
}

void ControlsDialog::Close() {
    StopListening();
    Dialog::Close();
}

void ControlsDialog::OnDestroy() {
    // Covers destruction without Close, which would leave the pause controller capturing; after
    // Close it does nothing.
    StopListening();
    _connections.clear();
}

}  // namespace game
