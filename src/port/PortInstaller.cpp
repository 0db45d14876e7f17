/*
 * Registers an injector that initialises a CranesController with the container's
 * LocationController, or leaves it uninitialised when none can be resolved.
 */
#include "port/PortInstaller.h"

#include "engine/scene/Container.h"
#include "port/CranesController.h"
#include "world/LocationController.h"

namespace game {

void PortInstaller::BindInjectors(engine::Container& container) {
    container.BindInjector<CranesController>([](engine::Container& c, CranesController& yard) {
        if (auto* locations = c.TryResolve<LocationController>()) yard.Initialize(*locations);
    });
}

}  // namespace game
