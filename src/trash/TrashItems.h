#pragma once
// TrashItems: the record a trash shares with its three states.
#include "engine/base/Math.h"
#include "trash/AbstractTrashState.h"
#include "trash/TrashConfig.h"

#include <functional>

namespace engine {
class Transform;
class Component;
class Collider;
}  // namespace engine

namespace game {

class Trash;
class ITrashCollector;

struct TrashItems {
    engine::Transform* Transform = nullptr;
    const game::TrashConfig* TrashConfig = nullptr;  // none until the first Setup
    engine::Vec3 PositionBeforeLastCollect{0, 0, 0};
    ITrashCollector* CurrentCollector = nullptr;
    engine::Component* RoutineRunner = nullptr;
    engine::Collider* Collider = nullptr;
    game::Trash* Trash = nullptr;
    float StoppedEventSendingDelay = 0;  // seconds of game time between collected and stopped
    std::function<void(TrashStateKind)> SwitchStateAction;
};

}  // namespace game
