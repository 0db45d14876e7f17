/*
 * Looks up the collider on its own object once, at Awake, and keeps it.
 */
#include "core/ColliderEventsHandler.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"

namespace game {

void ColliderEventsHandler::Awake() { _collider = gameObject().GetComponent<engine::Collider>(); }

}  // namespace game
