#pragma once
// Presentation: whether anyone sees the world's pictures. The window registers it as a world system
// before the game boots; headless runs have none, so effects that only exist to be seen (sparkles,
// pulses, bursts) skip their work there and cost the simulation nothing.
#include "engine/scene/World.h"

namespace engine {

struct Presentation {
    bool shown = true;
};

inline bool IsPresented(const World& world) {
    const Presentation* p = world.GetSystem<Presentation>();
    return p && p->shown;
}

}  // namespace engine
