/*
 * Stores a moment as microseconds from 1970-01-01 and works the calendar fields out anew on each
 * call. The constructor turns the date into days and then microseconds; the getters go back by
 * floor division, so moments before 1970 also give fields in their usual ranges.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include "engine/platform/CivilDays.h"

namespace engine {
namespace {

constexpr std::int64_t kDayMicros = 86400LL * 1000000;

// Back from days since 1970-01-01 to the proleptic Gregorian date.
struct Civil {
    int year;
    int month;
    int day;
};

// Counts from 0000-03-01, which puts the leap day at the end of its year; 719468 days lie between
// that and 1970-01-01. For `z` = 0 the era is 4, `yoe` 369, `doy` 306 and `mp` 10, which is 1
// January 1970.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Years start in March here, so January and February belong to the next calendar year.
    return {static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2)), static_cast<int>(m),
            static_cast<int>(d)};
}

// Plain division rounds toward zero: -1 / 1000 is 0, while this gives -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

// Parts are summed without a range check, so hour 25 is one o'clock on the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : micros_((DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
               minute * 60 + second) *
              1000000),
      kind_(kind) {}

DateTime DateTime::MinValue() { return DateTime(1, 1, 1); }

int DateTime::Year() const { return CivilFromDays(FloorDiv(micros_, kDayMicros)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(micros_, kDayMicros)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(micros_, kDayMicros)).day; }
int DateTime::Hour() const { return static_cast<int>((micros_ - FloorDiv(micros_, kDayMicros) * kDayMicros) / 3600000000LL); }
// `%` keeps the sign: one microsecond before 1970 gives -1, and adding 60 makes it minute 59.
int DateTime::Minute() const { return static_cast<int>(FloorDiv(micros_, 60000000LL) % 60 + 60) % 60; }
int DateTime::Second() const { return static_cast<int>(FloorDiv(micros_, 1000000LL) % 60 + 60) % 60; }
int DateTime::Millisecond() const { return static_cast<int>(FloorDiv(micros_, 1000LL) % 1000 + 1000) % 1000; }

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    std::int64_t days = FloorDiv(micros_, kDayMicros);
    // Day 0 gives 4, so the cast needs Sunday as 0. The added 7 serves earlier days: -5 gives 6, a
    // Saturday.
    return static_cast<engine::DayOfWeek>(((days + 4) % 7 + 7) % 7);
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(micros_, kDayMicros) * kDayMicros, kind_); }

std::string DateTime::ToString() const {
    int h = Hour();
    // Hours 0 and 12 both show as 12, and 13 as 1.
    int h12 = h % 12 == 0 ? 12 : h % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", Month(), Day(), Year(), h12, Minute(), Second(),
                       h < 12 ? "AM" : "PM");
}

}  // namespace engine
