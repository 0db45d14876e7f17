/*
 * Pins down the exact text that ValueText, Md5 and DateText produce, and what the two parsers
 * accept. Literal expected strings make a changed digit count, exponent form, letter case or
 * separator fail a test. Numbers also make the round trip through Of and TryParse, dates through
 * Format and Parse. Bad input is reported in different ways: TryParse returns false, Parse throws
 * invalid_argument and Format throws out_of_range.
 */
#include "core/save/DateText.h"
#include "core/save/Md5.h"
#include "core/save/ValueText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

namespace game {
namespace {

struct TextCase {
    double value;
    const char* asDouble;
    const char* asFloat;
};

TEST(ValueText, GeneralFormatWith15And7Digits) {
    // A number turns to exponent form when its whole part has more digits than the precision, or
    // when it is below 0.0001. 123456789012345 has 15 digits, so the double is written in full
    // while the float becomes 1.234568E+14. Exponents have at least two digits, as in 1E-05.
    // Narrowing comes before formatting: the largest double is Infinity as a float, and 1.5e-300
    // is 0.
    const TextCase cases[] = {
        {0.0, "0", "0"},
        {-0.0, "-0", "-0"},
        {1.0, "1", "1"},
        {-2.5, "-2.5", "-2.5"},
        {0.1, "0.1", "0.1"},
        {1.0 / 3.0, "0.333333333333333", "0.3333333"},
        {2.0 / 3.0, "0.666666666666667", "0.6666667"},
        {123456789012345.0, "123456789012345", "1.234568E+14"},
        {1e15, "1E+15", "1E+15"},
        {1234567.0, "1234567", "1234567"},
        {12345678.0, "12345678", "1.234568E+07"},
        {0.0001, "0.0001", "0.0001"},
        {0.00001, "1E-05", "1E-05"},
        {1.5e-300, "1.5E-300", "0"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308", "Infinity"},
        {HUGE_VAL, "Infinity", "Infinity"},
        {-HUGE_VAL, "-Infinity", "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueText::Of(c.value), c.asDouble) << c.value;
        // The cast selects the float overload; without it the 15-digit form would be tested twice.
        EXPECT_EQ(ValueText::Of(static_cast<float>(c.value)), c.asFloat) << c.value;
    }
    EXPECT_EQ(ValueText::Of(std::nan("")), "NaN");
}

TEST(ValueText, WholeNumbersInDecimal) {
    EXPECT_EQ(ValueText::Of(std::int64_t{0}), "0");
    EXPECT_EQ(ValueText::Of(std::int64_t{-42}), "-42");
    EXPECT_EQ(ValueText::Of(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(ValueText::Of(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(ValueText, PointSeparatorWhateverTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the Comma facet and deletes it. The former global locale is
    // kept, because the setting holds for the whole process and must be put back at the end.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // The C locale too, where a comma locale is installed.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(ValueText::Of(1234.5), "1234.5");
    EXPECT_EQ(ValueText::Of(0.25f), "0.25");
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(previous);
}

TEST(ValueText, ParsesWhatItWrites) {
    for (double v : {0.1, -2.5e-10, 1e300, 123456789012345.0, HUGE_VAL, -HUGE_VAL}) {
        double back = 0;
        ASSERT_TRUE(ValueText::TryParse(ValueText::Of(v), back)) << v;
        // Fifteen digits do not identify every double: the text of 1.0 / 3.0 reads back as a
        // slightly different number. The comparison is therefore between texts, not values.
        EXPECT_EQ(ValueText::Of(back), ValueText::Of(v));
    }
    double ignored = 0;
    // The whole text has to be a number: a valid start, as in "1.5x" or "1,5", is not enough.
    for (const char* bad : {"", "abc", "1,5", "1.5x", "+"}) EXPECT_FALSE(ValueText::TryParse(bad, ignored)) << bad;
}

TEST(Md5, LowerCaseHexOfUtf8Text) {
    Md5 md5;
    EXPECT_EQ(md5.ComputeHexString("a1"), "8a8bb7cd343aa2ad99b7d762030857a2");
    EXPECT_EQ(md5.ComputeHexString(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The context is reused: a second digest of the same text is the same.
    EXPECT_EQ(md5.ComputeHexString("a1"), "8a8bb7cd343aa2ad99b7d762030857a2");
}

engine::DateTime At(int y, unsigned m, unsigned d, int h, int min, int s, int ms = 0) {
    using namespace std::chrono;
    return time_point_cast<milliseconds>(sys_days(year(y) / month(m) / day(d))) + hours(h) + minutes(min) + seconds(s) +
           milliseconds(ms);
}

TEST(DateText, FormatsAndParsesTheFixedPattern) {
    struct Case {
        engine::DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {engine::DateTimeMin(), "01/01/0001 00:00:00"},
        {At(2024, 2, 29, 23, 59, 59), "02/29/2024 23:59:59"},
        {At(1969, 12, 31, 13, 5, 7), "12/31/1969 13:05:07"},
        {At(9999, 12, 31, 0, 0, 0), "12/31/9999 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::Format(c.value), c.text);
        EXPECT_EQ(DateText::Parse(c.text), c.value) << c.text;
    }
    // Fractions of a second are dropped, also before 1970.
    EXPECT_EQ(DateText::Format(At(2020, 5, 6, 7, 8, 9, 999)), "05/06/2020 07:08:09");
    // Times before 1970 are negative counts, so cutting toward zero would move this one up to
    // 07:08:10. Rounding down keeps second 9.
    EXPECT_EQ(DateText::Format(At(1960, 5, 6, 7, 8, 9, 999)), "05/06/1960 07:08:09");
}

TEST(DateText, MalformedTextIsAClearError) {
    // Besides wrong shapes, such as missing leading zeros or a trailing space, these include
    // well-formed texts that name no real time: month 13, 30 February, hour 24, minute 60 and year
    // 0.
    for (const char* bad :
         {"", "2020-01-01 00:00:00", "1/2/2020 00:00:00", "13/01/2020 00:00:00", "02/30/2021 10:00:00", "01/01/2020 24:00:00",
          "01/01/2020 00:60:00", "01/01/2020T00:00:00", "01/01/0000 00:00:00", "01/01/2020 00:00:00 ", "ab/cd/efgh ij:kl:mn"}) {
        try {
            DateText::Parse(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos);
        }
    }
    // One day before 01/01/0001 falls in year 0, which Parse refuses too, so Format must not write
    // it.
    EXPECT_THROW(DateText::Format(engine::DateTimeMin() - std::chrono::hours(24)), std::out_of_range);
}

}  // namespace
}  // namespace game
