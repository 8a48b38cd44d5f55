/*
 * Checks DateTime's calendar fields on both sides of 1970-01-01 and the injectable time and zone
 * of SystemClock. The calendar cases form a table that one loop runs through the field accessors,
 * the text form and Date(). The clock test sets static state, reads it back and then resets it.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include "engine/platform/SystemClock.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

TEST(DateTime, CalendarFieldsAcrossTheRange) {
    struct Case {
        DateTime t;
        int y, mo, d, h, mi, s;
        engine::DayOfWeek dow;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(1970, 1, 1), 1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday, "1/1/1970 12:00:00 AM"},
        {DateTime(2024, 2, 29, 23, 59, 58), 2024, 2, 29, 23, 59, 58, DayOfWeek::Thursday, "2/29/2024 11:59:58 PM"},
        {DateTime(1969, 12, 31, 12, 5, 9), 1969, 12, 31, 12, 5, 9, DayOfWeek::Wednesday, "12/31/1969 12:05:09 PM"},
        {DateTime::MinValue(), 1, 1, 1, 0, 0, 0, DayOfWeek::Monday, "1/1/0001 12:00:00 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.t.Year(), c.y);
        EXPECT_EQ(c.t.Month(), c.mo);
        EXPECT_EQ(c.t.Day(), c.d);
        EXPECT_EQ(c.t.Hour(), c.h);
        EXPECT_EQ(c.t.Minute(), c.mi);
        EXPECT_EQ(c.t.Second(), c.s);
        EXPECT_EQ(c.t.DayOfWeek(), c.dow);
        EXPECT_EQ(c.t.ToString(), c.text);
        EXPECT_EQ(c.t.Date(), DateTime(c.y, c.mo, c.d));
    }
    // 2024 is a leap year, so 28 February to 1 March spans two days, through the 29th.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), 2 * 86400LL * 1000000);
    // One microsecond before the epoch is 23:59:59.999999 of the previous day. The millisecond
    // must therefore be rounded down to 999; plain integer division of -1 would give 0.
    EXPECT_EQ(DateTime(1970, 1, 1).AddMicroseconds(-1).Millisecond(), 999);
}

class SystemClockTest : public testing::EngineTest {};

TEST_F(SystemClockTest, InjectedClockAndZoneUntilReset) {
    SystemClock::SetUtcNow(1'700'000'000'123'456);
    SystemClock::SetLocalOffset(-5 * 3600);
    EXPECT_EQ(SystemClock::UtcNowMicroseconds(), 1'700'000'000'123'456);
    EXPECT_EQ(SystemClock::LocalOffsetSeconds(0), -5 * 3600);
    SystemClock::Reset();
    EXPECT_GT(SystemClock::UtcNowMicroseconds(), 1'700'000'000'000'000);
}

}  // namespace
}  // namespace engine
