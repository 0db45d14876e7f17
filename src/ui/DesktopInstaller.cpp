/*
 * Supplies the scene's desktop services in two steps: InstallBindings creates and binds them, and
 * OnContainerStarted gives the pause controller the dialog controller, resolved only once the
 * container has started.
 */
#include "ui/DesktopInstaller.h"

#include "engine/base/Preferences.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "ui/DesktopSettings.h"
#include "ui/PauseController.h"
#include "uikit/IDialogController.h"

namespace game {

DesktopInstaller::DesktopInstaller() = default;
DesktopInstaller::~DesktopInstaller() = default;

void DesktopInstaller::InstallBindings(engine::Container& container) {
    _settings = std::make_unique<DesktopSettings>(GetWorld(), container.TryResolve<engine::Preferences>());
    // Loaded before binding, so whoever resolves the settings finds the stored values in place.
    _settings->Load();
    container.BindInstance(*_settings);
    _pause = &gameObject().AddComponent<PauseController>();
    _pause->SetHiddenWhilePaused(_hidden);
    container.BindInstance(*_pause);
}

void DesktopInstaller::OnContainerStarted(engine::Container& container) {
    if (_pause) _pause->Initialize(container.Resolve<IDialogController>());
}

}  // namespace game
