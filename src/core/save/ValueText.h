#pragma once
// ValueText: the text form of stored values, shared by the record hashes and the database rows.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Always uses "." as the decimal separator, whatever the process locale, so a change of the
// player's locale never changes a hash. Floating values use the general format: fixed notation
// for exponents in [-5, precision), else "d.ddddE+xx"; trailing zeros dropped.
class ValueText final {
public:
    static constexpr int DoubleDigits = 15;
    static constexpr int FloatDigits = 7;

    static void AppendTo(std::string& out, std::int64_t value);
    static void AppendTo(std::string& out, double value);
    static void AppendTo(std::string& out, float value);
    static void AppendTo(std::string& out, const std::string& value) { out += value; }

    template <typename T>
    static std::string Of(const T& value) {
        std::string s;
        AppendTo(s, value);
        return s;
    }

    // Reads a floating value written by AppendTo (also "Infinity", "-Infinity", "NaN").
    // Returns false for text that is not a number.
    static bool TryParse(std::string_view text, double& value);
};

}  // namespace game
