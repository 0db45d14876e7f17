/*
 * Converts numbers to text and back with to_chars and from_chars, so neither direction depends on
 * the locale. Both floating overloads share AppendGeneral and differ only in digit count; the
 * special words it writes are the ones TryParse checks first.
 */
#include "core/save/ValueText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace game {

namespace {

void AppendGeneral(std::string& out, double value, int digits) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // Fifteen digits need at most 22 characters, as in -1.23456789012345E-308, so the error code
    // is not checked.
    char buffer[40];
    // to_chars never consults the locale; general format with a precision matches "%.<n>G"
    // except for the exponent letter's case.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    for (char* p = buffer; p != result.ptr; ++p) {
        if (*p == 'e') *p = 'E';
    }
    out.append(buffer, result.ptr);
}

}  // namespace

void ValueText::AppendTo(std::string& out, std::int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void ValueText::AppendTo(std::string& out, double value) { AppendGeneral(out, value, DoubleDigits); }

void ValueText::AppendTo(std::string& out, float value) { AppendGeneral(out, static_cast<double>(value), FloatDigits); }

bool ValueText::TryParse(std::string_view text, double& value) {
    if (text == "NaN") {
        value = std::nan("");
        return true;
    }
    if (text == "Infinity") {
        value = HUGE_VAL;
        return true;
    }
    if (text == "-Infinity") {
        value = -HUGE_VAL;
        return true;
    }
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto result = std::from_chars(first, last, value);
    // The whole text must be consumed: "12x" returns false, although value already holds 12.
    return result.ec == std::errc() && result.ptr == last && first != last;
}

}  // namespace game
