#pragma once
// EnemyModels: the trash bot and the sci-fi boss as objects: collectable trash on the collecting
// layer, the model of its file (assets/models/enemy_*.json) under an animator
// playing the authored graph, the trigger volume that keeps them alert, and (the boss) a hitbox in
// each hand.
#include "engine/animation/AnimatorController.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct BossSettings;
struct TrashBotsSettings;
class SciFiBoss;
class TrashBotBehaviour;
class ModelLibrary;

inline constexpr const char* TrashBotModel = "enemy_trash_bot";
inline constexpr const char* SciFiBossModel = "enemy_scifi_boss";

// A trash bot's model and collecting sphere are drawn this many times their authored size.
inline constexpr float TrashBotScale = 1.7f;

// Fills an empty root; the graphs come from assets/bots/*.animator.json.
TrashBotBehaviour& BuildTrashBot(engine::GameObject& root, const TrashBotsSettings& settings,
                                 const engine::AnimatorController& graph);
SciFiBoss& BuildSciFiBoss(engine::GameObject& root, const BossSettings& settings, const engine::AnimatorController& graph);

// Both enemies' model files, the boss's with its two hands.
void CheckEnemyModels(const ModelLibrary& library, std::vector<std::string>& problems);

}  // namespace game
