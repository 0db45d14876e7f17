/*
 * Fills a container with what dialogs need: the ready-made dialog table, a factory for the
 * controller behind IDialogController, and the UI kit's injectors.
 */
#include "boot/DialogInstaller.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "uikit/DialogController.h"
#include "uikit/UiKitInstaller.h"

namespace game {

void DialogInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance<DialogConfig>(_dialogConfig);
    container.BindSingle<IDialogController, DialogController>([](engine::Container& c) {
        // The world, asset store and prefab library must be bound by the time this factory runs.
        return std::make_unique<DialogController>(c.Resolve<DialogConfig>(), c.Resolve<engine::World>(),
                                                  c.Resolve<engine::AssetStore>(), c.Resolve<engine::PrefabLibrary>(), c);
    });
    UiKitInstaller::BindInjectors(container);
}

}  // namespace game
