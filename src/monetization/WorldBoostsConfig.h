#pragma once
// WorldBoostsConfig: where boost pick-ups may lie and which boosts they offer
// (assets/monetization/world_boosts.json).
#include "engine/base/Math.h"
#include "monetization/PurchaseId.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ContentReader;
}

namespace game {

using engine::ContentReader;

struct WorldBoostsConfig {
    static constexpr const char* FileName = "monetization/world_boosts.json";

    float SpawnFrequency = 60.0f;  // game seconds between two pick-ups
    std::vector<engine::Vec3> SpawnPositions;
    std::vector<PurchaseId> PurchasesId;

    static WorldBoostsConfig Read(ContentReader& reader);
};

}  // namespace game
