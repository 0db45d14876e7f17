#pragma once
// ProjectContext: the application-wide container, bound in itself so that scene objects can reach
// it (the boot resolves only from it, never from the scene's container).
namespace engine {
class Container;
}

namespace game {

struct ProjectContext {
    engine::Container& Container;
    // The game starts again in a running window on reloaded content: the boot skips the pauses
    // it makes for a first start (the splash, the staggered service starts).
    bool Reload = false;
};

}  // namespace game
