#pragma once
// TruckFactory: the player's truck template: body, collecting sphere, radius disc and a model of
// primitives that reads as a garbage truck (cab, container body, wheels that turn and spin).
namespace engine {
class GameObject;
}

namespace game {

struct TruckTemplateSettings {
    float bodyRadius = 1.2f;
    float bodyHeight = 2.6f;
};

// Fills an empty root with the truck's components and children (physics layers by name).
void BuildPlayerTruck(engine::GameObject& root, const TruckTemplateSettings& settings = {});

}  // namespace game
