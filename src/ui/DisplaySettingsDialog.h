#pragma once
// DisplaySettingsDialog: the desktop's display and comfort settings, each a button that steps
// through its values (full screen, vsync, frame cap, text size, reduced motion, captions), and
// the way to the controls screen. Every change applies and is stored at once.
#include "uikit/Dialog.h"

#include <vector>

namespace engine {
class Button;
}

namespace game {

class AudioController;
class DesktopSettings;
class IDialogController;
class Localization;

class DisplaySettingsDialog final : public Dialog {
public:
    struct Parts {
        engine::Button* closeButton = nullptr;
        engine::Button* controlsButton = nullptr;
        engine::Button* fullscreenButton = nullptr;
        engine::Button* vsyncButton = nullptr;
        engine::Button* frameCapButton = nullptr;
        engine::Button* textSizeButton = nullptr;
        engine::Button* reducedMotionButton = nullptr;
        engine::Button* captionsButton = nullptr;
    };
    struct Services {
        DesktopSettings* settings = nullptr;
        Localization* localization = nullptr;
        AudioController* audio = nullptr;
        IDialogController* dialogs = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void Initialize(Services services);
    // Keys and the controller start on the first setting, not on the close button.
    void Start() override;
    void OnDestroy() override { _connections.clear(); }

private:
    void Refresh();

    Parts _parts;
    Services _services;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
