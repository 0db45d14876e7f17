#pragma once
// TruckBotFactory: the truck bot template: a body the player can ram, a navigation agent, a
// collecting sphere on the bots' layer, a truck model in rival colours, a health bar and an
// explosion for its death.
#include "bots/BotsConfig.h"
#include "engine/scene/World.h"

namespace engine {
class GameObject;
}

namespace game {

// Fills an empty root with a bot's components and children (physics layers by name).
void BuildTruckBot(engine::GameObject& root, const TruckBotSettings& settings);
// The explosion a dying bot leaves behind (destroys itself when done), from this particle preset.
inline constexpr const char* BotExplosionPreset = "BotExplosion";
void BuildBotExplosion(engine::GameObject& root);

}  // namespace game
