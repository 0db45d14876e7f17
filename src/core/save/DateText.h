#pragma once
// DateText: the "MM/dd/yyyy HH:mm:ss" text under which the store keeps dates (UTC, whole seconds).
#include "engine/time/Clock.h"

#include <string>
#include <string_view>

namespace game {

class DateText final {
public:
    // Drops fractions of a second. Throws std::out_of_range outside the years 1..9999.
    static std::string Format(engine::DateTime value);
    // Exactly two-digit month, day, 24-hour hour, minute, second and a four-digit year.
    // Throws std::invalid_argument naming the text when it does not match or is no real date.
    static engine::DateTime Parse(std::string_view text);
};

}  // namespace game
