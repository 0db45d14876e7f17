#pragma once
// TextUtils: the short number format shown to the player (1.5K, 1.2M, ... up to 10^42).
#include <cstdint>
#include <string>

namespace game {

class TextUtils final {
public:
    static constexpr const char* NUMBER_LETTERS[14] = {"K", "M", "B", "t", "q", "Q", "s", "S", "O", "N", "d", "U", "D", "T"};

    // midpointRounding selects how halves round below 1000: 0 = to even, 1 = away from zero.
    static std::string ToShortString(double value, int midpointRounding = 0);
    static std::string ToShortString(float value, int midpointRounding = 0) {
        return ToShortString(static_cast<double>(value), midpointRounding);
    }
    static std::string ToShortString(std::int64_t value, int midpointRounding = 0) {
        return ToShortString(static_cast<double>(value), midpointRounding);
    }
    // Values of 10^45 and above keep the last suffix ("1000T", "1000000T"); non-finite values
    // read "0" rather than an index past the table.
    static std::string DoubleToShortString(double target, int midpointRounding);
};

}  // namespace game
