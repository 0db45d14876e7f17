#include "boot/DialogInstaller.h"

#include "engine/scene/Container.h"
#include "uikit/DialogController.h"

namespace game {

void DialogInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance<DialogConfig>(_dialogConfig);
    container.BindSingle<IDialogController, DialogController>(
        [](engine::Container& c) { return std::make_unique<DialogController>(c.Resolve<DialogConfig>(), c); });
}

}  // namespace game
