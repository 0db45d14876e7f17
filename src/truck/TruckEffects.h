#pragma once
// TruckEffects: the effects a truck object carries besides its model: speed lines above 80 % of
// the top speed and sparks where it bumps into things.
namespace engine {
class GameObject;
}

namespace game {

// The particle presets (effects/particles.json) they are made from.
inline constexpr const char* TruckSpeedLinesPreset = "TruckSpeedLines";
inline constexpr const char* TruckSparksPreset = "TruckSparks";

// Adds the fast-speed effect and the sparks detector to a truck root (the object with its body).
void AddTruckEffects(engine::GameObject& truckRoot);

}  // namespace game
