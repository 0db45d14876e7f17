#pragma once
// PauseMenuDialog: the small menu over the paused game: resume, settings, controls, quit. Esc
// (B on a controller) resumes as well; the settings and the controls open in its place and the
// menu returns when they close.
#include "uikit/Dialog.h"

#include <vector>

namespace engine {
class Button;
}

namespace game {

class AudioController;
class PauseController;

class PauseMenuDialog final : public Dialog {
public:
    struct Parts {
        engine::Button* resumeButton = nullptr;
        engine::Button* settingsButton = nullptr;
        engine::Button* controlsButton = nullptr;
        engine::Button* quitButton = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void Initialize(PauseController* pause, AudioController* audio);
    // Focus starts on resume, so Enter or A right away goes back to the game.
    void Start() override;
    void OnDestroy() override { _connections.clear(); }

private:
    void Bind(engine::Button* button, std::function<void()> action);

    Parts _parts;
    PauseController* _pause = nullptr;
    AudioController* _audio = nullptr;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
