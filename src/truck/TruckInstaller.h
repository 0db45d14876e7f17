#pragma once
// TruckInstaller: the injectors of the truck folder's scene components (the navigation pointers,
// the debug panel's readout), bound by the player's installer.
namespace engine {
class Container;
}

namespace game {

struct TruckInstaller {
    // The navigation and the readout need the player's truck.
    static void BindInjectors(engine::Container& container);
};

}  // namespace game
