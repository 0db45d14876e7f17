/*
 * Awake looks up the object's collider once and keeps the pointer for later.
 */
#include "core/utils/ColliderEventsHandler.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace game {

void ColliderEventsHandler::Awake() { _collider = gameObject().GetComponent<engine::Collider>(); }

}  // namespace game
