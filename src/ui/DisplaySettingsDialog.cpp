/*
 * Ties each button to one desktop setting and writes the current values back onto the button
 * labels. Initialize keeps the services and makes the connections. A click then plays the sound,
 * runs the button's action on DesktopSettings and calls Refresh, which reads the settings again,
 * so a label shows what the settings object reports and not what was requested.
 */
#include "ui/DisplaySettingsDialog.h"

#include "audio/AudioController.h"
#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "ui/DesktopSettings.h"
#include "ui/UiSound.h"
#include "uikit/IDialogController.h"

#include <algorithm>

namespace game {

namespace {
// Gives the value after current and wraps at the end: in a list of 30, 60, 120, a current 60 gives
// 120 and 120 gives 30. A value that is not in the list also gives the first one. The list must
// not be empty, because front() is read.
template <typename A>
int NextOf(const A& values, int current) {
    auto it = std::find(values.begin(), values.end(), current);
    return it == values.end() || it + 1 == values.end() ? values.front() : *(it + 1);
}
}  // namespace

void DisplaySettingsDialog::Start() {
    if (engine::Button* first = _parts.fullscreenButton) engine::FocusNavigator::Of(GetWorld()).Focus(first);
}

void DisplaySettingsDialog::Initialize(Services services) {
    // Only the first call with settings takes effect, so a button is never connected twice. The
    // actions below hold a reference to the settings object, which has to outlive the connections.
    if (_services.settings || !services.settings) return;
    _services = services;
    DesktopSettings& s = *_services.settings;
    auto bind = [this](engine::Button* b, std::function<void()> action) {
        if (!b) return;
        _connections.push_back(b->onClick.Connect([this, action = std::move(action)] {
            PlayClick(_services.audio);
            action();
            Refresh();
        }));
    };
    bind(_parts.closeButton, [this] { Close(); });
    bind(_parts.controlsButton, [this] {
        IDialogController* dialogs = _services.dialogs;
        Close();
        if (dialogs) dialogs->OpenDialog(DialogType::CONTROLS);
    });
    bind(_parts.fullscreenButton, [&s] { s.SetFullscreen(!s.Fullscreen()); });
    bind(_parts.vsyncButton, [&s] { s.SetVsync(!s.Vsync()); });
    bind(_parts.frameCapButton, [&s] { s.SetFrameCap(NextOf(DesktopSettings::FrameCaps, s.FrameCap())); });
    bind(_parts.textSizeButton, [&s] { s.SetTextSize(NextOf(DesktopSettings::TextSizes, s.TextSize())); });
    bind(_parts.reducedMotionButton, [&s] { s.SetReducedMotion(!s.ReducedMotion()); });
    bind(_parts.captionsButton, [&s] { s.SetCaptions(!s.Captions()); });
    Refresh();
}

void DisplaySettingsDialog::Refresh() {
    // The close and controls actions are also followed by Refresh, which stops here once the
    // dialog is closed.
    if (!_services.settings || IsClosed()) return;
    const DesktopSettings& s = *_services.settings;
    auto show = [this](engine::Button* b, const std::string& term, std::vector<std::string> args = {}) {
        engine::Text* text = b ? b->gameObject().GetComponentInChildren<engine::Text>() : nullptr;
        if (!text) return;
        auto& label = LocalizedText::Of(*text);
        if (_services.localization) label.Initialize(_services.localization);
        label.SetTerm(term, std::move(args));
    };
    show(_parts.fullscreenButton, s.Fullscreen() ? "ON" : "OFF");
    show(_parts.vsyncButton, s.Vsync() ? "ON" : "OFF");
    // A cap of zero or less is shown as off; 60 is passed to the term as its argument "60".
    if (s.FrameCap() > 0)
        show(_parts.frameCapButton, "DISPLAY_FPS", {std::to_string(s.FrameCap())});
    else
        show(_parts.frameCapButton, "DISPLAY_FRAME_CAP_OFF");
    show(_parts.textSizeButton, "DISPLAY_PERCENT", {std::to_string(s.TextSize())});
    show(_parts.reducedMotionButton, s.ReducedMotion() ? "ON" : "OFF");
    show(_parts.captionsButton, s.Captions() ? "ON" : "OFF");
}

}  // namespace game
