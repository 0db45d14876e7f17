#pragma once
// ProjectContext: the application-wide container, bound in itself so that scene objects can reach
// it (the boot resolves only from it, never from the scene's container).
namespace engine {
class Container;
}

namespace game {

struct ProjectContext {
    engine::Container& Container;
};

}  // namespace game
