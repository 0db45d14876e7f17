/*
 * Rebuilds the debug line list from empty on each Collect, letting physics and the nav mesh draw
 * into it if their flag is set and the system exists.
 */
#include "engine/DebugLines.h"

#include "engine/NavMesh.h"
#include "engine/PhysicsWorld.h"
#include "engine/World.h"

namespace engine {

void DebugLines::Collect(World& world) {
    lines.clear();
    if (showColliders)
        if (auto* physics = world.GetSystem<PhysicsWorld>()) physics->DrawDebug(*this);
    if (showNavMesh)
        if (auto* nav = world.GetSystem<NavMesh>()) nav->DrawDebug(*this);
}

}  // namespace engine
