#pragma once
// UiKitInstaller: hands the dialog system's components (the buttons that open a dialog, the reward
// flights) their services. Bound where the dialog system is installed, in the application
// container, so the components of every scene are served from their own scene's container.
namespace engine {
class Container;
}

namespace game {

class UiKitInstaller {
public:
    static void BindInjectors(engine::Container& container);
};

}  // namespace game
