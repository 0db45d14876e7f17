/*
 * Converts dates to fixed-width text and back. Format and Parse share one layout, so what Format
 * writes Parse accepts, and whole-second dates survive the round trip unchanged. Parse checks the
 * shape first, then the digits' meaning.
 */
#include "core/save/DateText.h"

#include <spdlog/fmt/fmt.h>

#include <stdexcept>

namespace game {

using namespace std::chrono;

std::string DateText::Format(engine::DateTime value) {
    // Rounds towards the past also before 1970: half a second before the epoch becomes -1 s, not
    // 0. Flooring to days likewise keeps the time of day from going negative.
    auto secs = floor<seconds>(value);
    auto days = floor<std::chrono::days>(secs);
    year_month_day ymd{days};
    hh_mm_ss<seconds> tod{secs - days};
    int y = static_cast<int>(ymd.year());
    // The year field has four digits; a longer year would break the fixed width Parse relies on.
    if (y < 1 || y > 9999) throw std::out_of_range(fmt::format("Date outside the years 1 to 9999 (year {})", y));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), y, tod.hours().count(), tod.minutes().count(), tod.seconds().count());
}

engine::DateTime DateText::Parse(std::string_view text) {
    // Layout: MM/dd/yyyy HH:mm:ss — 19 characters, separators at fixed places.
    static constexpr std::string_view pattern = "00/00/0000 00:00:00";
    auto fail = [&]() -> engine::DateTime {
        throw std::invalid_argument(
            fmt::format("String '{}' was not recognized as a valid date in the form MM/dd/yyyy HH:mm:ss", text));
    };
    if (text.size() != pattern.size()) return fail();
    for (size_t i = 0; i < pattern.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == '0' ? !digit : text[i] != pattern[i]) return fail();
    }
    // Relies on the loop above having proved these positions to be digits; num(6, 4) on
    // "03/15/2024 08:05:09" gives 2024.
    auto num = [&](size_t at, size_t count) {
        int v = 0;
        for (size_t i = 0; i < count; ++i) v = v * 10 + (text[at + i] - '0');
        return v;
    };
    int month = num(0, 2), day = num(3, 2), yr = num(6, 4);
    int hour = num(11, 2), minute = num(14, 2), second = num(17, 2);
    year_month_day ymd{year(yr), std::chrono::month(static_cast<unsigned>(month)), std::chrono::day(static_cast<unsigned>(day))};
    // The calendar test catches well-shaped impossibilities such as 02/30, or 02/29 outside leap
    // years. A leap second of 60 is refused.
    if (yr < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) return fail();
    auto t = sys_days(ymd) + hours(hour) + minutes(minute) + seconds(second);
    return time_point_cast<milliseconds>(t);
}

}  // namespace game
