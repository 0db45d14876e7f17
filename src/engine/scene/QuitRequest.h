#pragma once
// QuitRequest: the game asks the application to end the run (a menu's quit button). A world
// system; the application's loop checks it once a frame and shuts down the usual way.
#include "engine/scene/World.h"

namespace engine {

struct QuitRequest {
    bool requested = false;
};

inline void RequestQuit(World& world) {
    if (QuitRequest* q = world.GetSystem<QuitRequest>())
        q->requested = true;
    else
        world.OwnSystem(std::make_unique<QuitRequest>()).requested = true;
}

inline bool QuitRequested(const World& world) {
    const QuitRequest* q = world.GetSystem<QuitRequest>();
    return q && q->requested;
}

}  // namespace engine
