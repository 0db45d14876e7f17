#pragma once
// SaveClock: where a headless run's simulated clock starts on an existing save. That clock runs far
// ahead of the machine's, so the next run on the same save goes on from where the last one
// stopped, or every timer the previous run stored would lie in its future. Each headless run
// stores the time it stopped at (`SessionEndKey`); the next starts there, like a player who
// comes straight back: timers the last run set into the future (a bonus due in 20 minutes) are
// still in the future, not all due at once.
#include "engine/time/Clock.h"

#include <filesystem>
#include <optional>

namespace app {

// The save key holding the simulated time a headless run stopped at (a stored date).
inline constexpr const char* SessionEndKey = "HEADLESS_SESSION_END_TIME";

// The time a headless run on this save resumes at: the stored end of the last headless run; for a
// save without one (an older save, or one only played in a window) the latest stored date. Dates
// after `notAfter` are ignored as damage. None when there is no save, it cannot be read, or it
// holds no date.
std::optional<engine::DateTime> ResumeTime(const std::filesystem::path& saveFile, engine::DateTime notAfter);

}  // namespace app
