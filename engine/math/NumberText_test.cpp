/*
 * Pins the exact texts NumberText gives for plain, fixed-decimal and grouped numbers. The General
 * and Fixed tables sit in helper functions because they run twice, once under the ordinary process
 * locale and once under one with a decimal comma. Both runs must give the same strings.
 */
#include "engine/math/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/testing/CommaDecimalLocale.h"

namespace engine {
namespace {

void ExpectGeneralTexts() {
    // 0.1 + 0.2 is not exactly 0.3 as a double; only the cut to 15 digits hides the difference.
    // 123456789012345 uses all 15 digits and still has no exponent.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {-0.0, "0"},           {999, "999"},           {12.05, "12.05"},
        {0.1 + 0.2, "0.3"}, {-5000, "-5000"},      {123456789012345, "123456789012345"},
        {1e15, "1E+15"},   {1.5e20, "1.5E+20"},   {1.05e15, "1.05E+15"}, {0.0001, "0.0001"},
        {0.000015, "1.5E-05"}};
    for (auto [v, text] : cases) EXPECT_EQ(NumberText::General(v), text) << text;
    EXPECT_EQ(NumberText::General(0.0 / 0.0), "NaN");
    EXPECT_EQ(NumberText::General(-1.0 / 0.0), "-Infinity");
}

void ExpectFixedTexts() {
    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    // 1.005 is stored slightly below its decimal value, yet its 15 digits read 1.00500000000000,
    // so two decimals give 1.01. A negative value that rounds to zero loses its sign, and 99.96
    // carries into a new digit.
    const Case cases[] = {{2.5, 0, "3"},      {-2.5, 0, "-3"},  {1.25, 1, "1.3"}, {3.14159, 2, "3.14"},
                          {1.0000000130, 1, "1.0"}, {0.1, 3, "0.100"}, {-0.001, 1, "0.0"}, {1.005, 2, "1.01"}, {99.96, 1, "100.0"}, {0.004, 2, "0.00"}, {1234567.5, 0, "1234568"}};
    for (const Case& c : cases) EXPECT_EQ(NumberText::Fixed(c.v, c.decimals), c.text) << c.v;
}

TEST(NumberText, GeneralHasFifteenDigitsAndTheExponentFormFrom1E15) { ExpectGeneralTexts(); }

TEST(NumberText, N0GroupsThousandsAndRoundsAwayFromZero) {
    // INT64_MIN has no positive counterpart in 64 bits, so it catches grouping code that simply
    // negates its input.
    const std::pair<std::int64_t, const char*> whole[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1150, "1,150"}, {-1234567, "-1,234,567"},
        {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (auto [v, text] : whole) EXPECT_EQ(NumberText::N0(v), text) << text;
    const std::pair<double, const char*> fractions[] = {{999.5, "1,000"}, {-2.5, "-3"}, {1234.4, "1,234"}};
    for (auto [v, text] : fractions) EXPECT_EQ(NumberText::N0(v), text) << text;
}

TEST(NumberText, FixedRoundsHalvesAwayFromZero) { ExpectFixedTexts(); }

TEST(NumberText, TextsIgnoreACommaDecimalProcessLocale) {
    testing::CommaDecimalLocale comma;
    // Skips where the locale could not be made active, since the checks would then prove nothing
    // about it.
    if (!comma.active()) GTEST_SKIP() << comma.why();
    ExpectGeneralTexts();
    ExpectFixedTexts();
}

}  // namespace
}  // namespace engine
