#pragma once
// ControlsDialog: both control schemes side by side, keyboard and controller, for every action;
// a key can be rebound by pressing its button and then the new key (Esc cancels), and the
// defaults come back with one button. Bindings are stored at once.
#include "engine/ui/KeyBindings.h"
#include "uikit/Dialog.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class AudioController;
class DesktopSettings;
class Localization;
class PauseController;

class ControlsDialog final : public Dialog {
public:
    struct Parts {
        engine::Button* closeButton = nullptr;
        engine::Button* resetButton = nullptr;
        // Two per action in InputAction order: first slot, second slot.
        std::vector<engine::Button*> keyButtons;
        engine::Text* hintText = nullptr;  // says what a press does now
    };
    struct Services {
        DesktopSettings* settings = nullptr;
        PauseController* pause = nullptr;
        Localization* localization = nullptr;
        AudioController* audio = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void Initialize(Services services);
    // Keys and the controller start on the first setting, not on the close button.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Close() override;

    // The key a button shows: "W", "Up", "Enter", "Num 8"... ("-" for none); the keys whose caps
    // carry a word have a term (KeyTerm, null for the others) that the screen shows instead.
    static std::string KeyLabel(engine::KeyCode key);
    static const char* KeyTerm(engine::KeyCode key);
    // Starts waiting for a key for the button at `index` (action * 2 + slot).
    void Listen(int index);
    bool IsListening() const { return _listening >= 0; }

private:
    void Refresh();
    void StopListening();

    Parts _parts;
    Services _services;
    int _listening = -1;
    long long _listenFrame = 0;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
