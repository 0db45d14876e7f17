#pragma once
// The scene components of ads, purchases and boosts, with their authored fields.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterMonetizationComponents(engine::ComponentRegistry& registry);
// --check-data: the purchase catalogue and the world boost table.
void CheckMonetizationData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
