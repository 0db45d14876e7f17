#pragma once
// DesktopInstaller: the game scene's desktop services: the player's desktop settings (read from
// the preferences into the input, the UI and the display options) and the pause controller.
#include "engine/scene/Installer.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class DesktopSettings;
class PauseController;

class DesktopInstaller final : public engine::Installer {
public:
    DesktopInstaller();
    ~DesktopInstaller() override;
    void InstallBindings(engine::Container& container) override;
    void OnContainerStarted(engine::Container& container) override;
    // Authored: the layers above the dialogs that give way to the pause menu.
    void SetHiddenWhilePaused(std::vector<engine::GameObject*> objects) { _hidden = std::move(objects); }

private:
    std::unique_ptr<DesktopSettings> _settings;
    PauseController* _pause = nullptr;
    std::vector<engine::GameObject*> _hidden;
};

}  // namespace game
