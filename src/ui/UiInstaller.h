#pragma once
// UiInstaller: hands the dialogs and the desktop views their services. Bound once in the
// application container: a dialog is injected from the container of the scene it opens in, and
// the parent chain finds these injectors from there. The services every scene has are required
// (a missing one fails the injection, naming it); the scene's sounds, its player and its shop stay
// optional where a view does its job without them.
namespace engine {
class Container;
}

namespace game {

class UiInstaller {
public:
    static void BindInjectors(engine::Container& container);
};

}  // namespace game
