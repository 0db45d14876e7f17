#pragma once
// SaveClock: the latest date a save holds. A headless run's simulated clock runs far ahead of the
// machine's, so the next run on the same save starts its clock no earlier than this, or every
// timer the previous run stored would lie in its future.
#include "engine/time/Clock.h"

#include <filesystem>
#include <optional>

namespace app {

// The latest stored date not after `notAfter` (dates beyond it are ignored as damage); none when
// there is no save, it cannot be read, or it holds no date.
std::optional<engine::DateTime> LatestSavedTime(const std::filesystem::path& saveFile, engine::DateTime notAfter);

}  // namespace app
