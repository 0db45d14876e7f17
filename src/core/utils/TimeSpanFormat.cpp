/*
 * Splits a duration into days, hours, minutes, seconds and milliseconds, then walks the format
 * once, replacing token runs and copying other text.
 */
#include "core/utils/TimeSpanFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace game {

std::string TimeSpanFormat::Format(double totalMilliseconds, const std::string& format) {
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(totalMilliseconds > 0)) totalMilliseconds = 0;
    auto ms = static_cast<std::int64_t>(std::floor(totalMilliseconds));
    // Each part excludes the larger ones: 90000000 ms is 1 day and 1 hour, not 25 hours.
    std::int64_t days = ms / 86400000, hours = ms / 3600000 % 24, minutes = ms / 60000 % 60, seconds = ms / 1000 % 60,
                 millis = ms % 1000;
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '\\' && i + 1 < format.size()) {
            out += format[i + 1];
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t end = format.find(c, i + 1);
            // An unclosed quote takes the rest of the format as literal text.
            if (end == std::string::npos) end = format.size();
            out += format.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        char buf[32];
        switch (c) {
            case 'd':
                // Days are padded to the run length, while hours, minutes and seconds use at most
                // two digits.
                std::snprintf(buf, sizeof buf, "%0*lld", static_cast<int>(n), static_cast<long long>(days));
                break;
            case 'h':
                std::snprintf(buf, sizeof buf, "%0*lld", n > 1 ? 2 : 1, static_cast<long long>(hours));
                break;
            case 'm':
                std::snprintf(buf, sizeof buf, "%0*lld", n > 1 ? 2 : 1, static_cast<long long>(minutes));
                break;
            case 's':
                std::snprintf(buf, sizeof buf, "%0*lld", n > 1 ? 2 : 1, static_cast<long long>(seconds));
                break;
            case 'f': {
                std::snprintf(buf, sizeof buf, "%03lld", static_cast<long long>(millis));
                // Cuts the three-digit text, so digits are dropped without rounding: 45 ms gives
                // "0" for f, "04" for ff and "045" for fff.
                buf[n < 3 ? n : 3] = '\0';
                break;
            }
            default:
                out.append(n, c);
                i += n;
                continue;
        }
        out += buf;
        i += n;
    }
    return out;
}

}  // namespace game
