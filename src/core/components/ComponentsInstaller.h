#pragma once
// ComponentsInstaller: the injectors of the generic view components (translated labels, atlas
// images), bound once into the application container so every scene and dialog gets them.
namespace engine {
class Container;
}

namespace game {

struct ComponentsInstaller {
    // The labels' translations are optional (a label without them shows its term formatted); the
    // atlas images need the asset store.
    static void BindInjectors(engine::Container& container);
};

}  // namespace game
