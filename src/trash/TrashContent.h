#pragma once
// TrashContent: what a hold carries, kind by kind, and what it is worth at the exchanger.
#include "trash/TrashConfig.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// Pieces held per kind, in the order the kinds first entered.
using TrashContent = std::vector<std::pair<const TrashConfig*, int>>;

// The sale price of the content: sum of BaseCost x count.
inline double ContentCost(const TrashContent& content) {
    double sum = 0;
    for (auto& [config, count] : content) sum += config->BaseCost * count;
    return sum;
}
inline std::int64_t ContentVolume(const TrashContent& content) {
    std::int64_t sum = 0;
    for (auto& [config, count] : content) sum += config->OccupiedVolumeOfStorage * count;
    return sum;
}
inline int ContentCount(const TrashContent& content) {
    int sum = 0;
    for (auto& entry : content) sum += entry.second;
    return sum;
}

}  // namespace game
