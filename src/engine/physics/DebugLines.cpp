/*
 * Refills the line list from scratch, asking physics and navigation to draw only when switched on
 * and already present in the world.
 */
#include "engine/physics/DebugLines.h"

#include "engine/physics/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace engine {

void DebugLines::Collect(World& world) {
    lines.clear();
    if (showColliders)
        if (auto* physics = world.GetSystem<PhysicsWorld>()) physics->DrawDebug(*this);
    if (showNavMesh)
        if (auto* nav = world.GetSystem<NavMesh>()) nav->DrawDebug(*this);
}

}  // namespace engine
