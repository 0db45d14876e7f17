#pragma once
// TruckModels: the truck models by progress, built from their model files (assets/models/): a
// small starter garbage truck, a full-size rear loader and a big three-axle hauler, each with the
// four skins of paint_sets.json, and the sci-fi hover truck with its scanner beams. The parts'
// roles say which are painted, which are wheels, where the tracks and the physics anchor are.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class ModelLibrary;

namespace truckmodels {
inline constexpr std::string_view Small = "truck_model_small";
inline constexpr std::string_view Medium = "truck_model_medium";
inline constexpr std::string_view Large = "truck_model_large";
// The hover truck of the sci-fi world (drives with the sci-fi movement core).
inline constexpr std::string_view SciFi = "truck_model_scifi";
}  // namespace truckmodels

const std::vector<std::string_view>& KnownTruckModels();
bool IsKnownTruckModel(std::string_view modelRef);
// Fills root with the model's parts and its TruckModel (wheels, drift effect, skins); an unknown
// reference is an std::invalid_argument.
void BuildTruckModel(engine::GameObject& root, std::string_view modelRef);
// What the builder needs of the model files beyond their format: a file for every known model,
// wheels and their roles, a paint set with every slot for every skin.
void CheckTruckModels(const ModelLibrary& library, std::vector<std::string>& problems);

}  // namespace game
