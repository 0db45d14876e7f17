#pragma once
// TimeSpanFormat: custom time-span formats ("mm\:ss", "hh\:mm\:ss"): d, h, m, s, f tokens (doubled
// for two digits), backslash escapes and quoted literals. Components are truncated, as a clock shows.
#include <string>

namespace game {

class TimeSpanFormat final {
public:
    // totalMilliseconds is clamped at 0.
    static std::string Format(double totalMilliseconds, const std::string& format);
};

}  // namespace game
