#include "camera/CameraInstaller.h"

#include "camera/CameraController.h"
#include "camera/OverlappingObjectsTransparencyAdjuster.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/IDialogController.h"
#include "world/ICameraShake.h"
#include "world/LocationController.h"

namespace game {

void CameraInstaller::BindInjectors(engine::Container& container, OverlappingObjectsTransparencyAdjuster* adjuster) {
    container.BindInjector<CameraController>([adjuster](engine::Container& c, CameraController& rig) {
        if (rig.IsInitialized()) return;
        rig.Initialize(c.Resolve<PlayerInstanceController>(), c.TryResolve<LocationController>(),
                       c.TryResolve<IDialogController>(), adjuster);
    });
}

void CameraInstaller::InstallBindings(engine::Container& container) {
    // One rig and one adjuster in the game scene. The rig is bound as the shake only, never as
    // itself: the enemies ask the container for a camera to shake, and have never been given one.
    auto* world = container.TryResolve<engine::World>();
    if (auto* rig = world ? world->FindObjectOfType<CameraController>() : nullptr) container.BindInstance<ICameraShake>(*rig);
    BindInjectors(container, world ? world->FindObjectOfType<OverlappingObjectsTransparencyAdjuster>() : nullptr);
}

}  // namespace game
