#pragma once
// SavedValueRanges: the sane range of every family of numbers the game keeps in its save, known
// here because only the composition root knows every subsystem's keys.
#include "core/save/ValueRanges.h"

#include <cstdint>

namespace game {

// maxExperience: the experience total of the last level of the level table.
void AddSavedValueRanges(ValueRanges& ranges, std::int64_t maxExperience);

}  // namespace game
