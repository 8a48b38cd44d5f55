/*
 * Checks the two value readers with tables of JSON values, and the two keyed readers with no
 * remote document loaded. The integer table also checks the log line: one for a number out of
 * range, none for a value that is merely unreadable.
 */
#include "data/RemoteValue.h"

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/testing/EngineTest.h"

namespace {

using nlohmann::json;

class RemoteValueTest : public engine::testing::EngineTest {};

// Out-of-range numbers once went through a plain cast, which is undefined for a double
// and silently wraps for a wide integer.
TEST_F(RemoteValueTest, NumbersReadOnlyWithinRangeAndOtherKindsReadAsAbsent) {
    struct Case {
        const char* what;
        json value;
        std::optional<int> expected;
        // Whether the value counts as out of range, which is logged, or as absent, which is not.
        bool logged;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal. Only the ULL case is stored as unsigned and reaches that branch of IntOf.
    const Case cases[] = {
        {"whole", 7, 7, false},
        {"negative", -12, -12, false},
        {"the largest int", 2147483647, 2147483647, false},
        {"the smallest int", -2147483648LL, -2147483647 - 1, false},
        {"one past the largest", 2147483648LL, std::nullopt, true},
        {"one past the smallest", -2147483649LL, std::nullopt, true},
        {"a huge unsigned", 18446744073709551615ULL, std::nullopt, true},
        {"a fraction", 2.9, 2, false},
        {"a negative fraction", -2.9, -2, false},
        {"a huge float", 1e300, std::nullopt, true},
        {"a huge negative float", -1e300, std::nullopt, true},
        {"a float just past the range", 2147483648.0, std::nullopt, true},
        {"a number text", "42", 42, false},
        {"a negative number text", "-42", -42, false},
        {"a huge number text", "99999999999999999999", std::nullopt, true},
        {"a number text past the range", "4294967297", std::nullopt, true},
        {"a text that is no number", "many", std::nullopt, false},
        {"a bool", true, std::nullopt, false},
        {"null", nullptr, std::nullopt, false},
        {"an array", json::array({1}), std::nullopt, false},
        {"an object", json::object({{"a", 1}}), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own key, since a key is logged once and a shared one would hide
        // later warnings.
        const std::string key = std::string("Key ") + c.what;
        EXPECT_EQ(RemoteValue::IntOf(key, c.value), c.expected);
        // The " = " ends the key, so "Key a number text" does not match the line of "Key a number
        // text past the range".
        EXPECT_EQ(Logged("RemoteValue: " + key + " = "), c.logged);
        // The second read must add no line; at most one holds for logged and silent cases alike.
        RemoteValue::IntOf(key, c.value);
        EXPECT_LE(LinesWith("RemoteValue: " + key + " = ").size(), 1u) << "logged once";
    }
}

TEST_F(RemoteValueTest, SwitchesReadBoolsNumbersAndTrueTexts) {
    struct Case {
        json value;
        bool fallback;
        bool expected;
    };
    // Fallbacks are mostly the opposite of the expected result, so a wrongly used fallback shows
    // up. Null appears with both values because it must return the fallback itself.
    const Case cases[] = {
        {true, false, true},     {false, true, false},      {1, false, true},         {0, true, false},
        {0.5, false, true},      {1e300, false, true},      {-1e300, false, true},    {"true", false, true},
        {"TRUE", false, true},   {"1", false, true},        {"0", true, false},       {"yes", true, false},
        {nullptr, true, true},   {nullptr, false, false},   {json::array(), true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteValue::BoolOf(c.value, c.fallback), c.expected) << c.value.dump();
}

TEST_F(RemoteValueTest, WithoutADocumentTheLocalValueStands) {
    EXPECT_EQ(RemoteValue::Int("AnyKey", 5), 5);
    EXPECT_TRUE(RemoteValue::Bool("AnyKey", true));
}

}  // namespace
