#pragma once
// DoorComponents: the automatic doors' scene-document components.
namespace engine {
class ComponentRegistry;
}

namespace game {

// "DoorsDetector": {"doorItems": [{"leaf": {"ref": "<path>"}, "openPosition": [x, y, z], "openScale": s,
// "openDuration": seconds, "closeDuration": seconds}, ...]}; durations default to 0.75 s, the scale to 1.
void RegisterDoorComponents(engine::ComponentRegistry& registry);

}  // namespace game
