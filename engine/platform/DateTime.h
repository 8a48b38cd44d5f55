#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day with microsecond precision, counted on its own wall
/// clock (local or UTC, as `kind` says) from 1970-01-01 00:00. Covers the years 1 to 9999.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromWallMicroseconds(std::int64_t micros, DateTimeKind kind) { return DateTime(micros, kind); }
    /// 0001-01-01 00:00.
    static DateTime MinValue();

    std::int64_t WallMicroseconds() const { return micros_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    /// The same day at 00:00.
    DateTime Date() const;

    DateTime AddMicroseconds(std::int64_t us) const { return DateTime(micros_ + us, kind_); }
    DateTime AddSeconds(std::int64_t s) const { return AddMicroseconds(s * 1000000); }
    /// Wall-clock difference in microseconds (kinds are not converted).
    std::int64_t operator-(const DateTime& o) const { return micros_ - o.micros_; }
    auto operator<=>(const DateTime& o) const { return micros_ <=> o.micros_; }
    bool operator==(const DateTime& o) const { return micros_ == o.micros_; }

    /// The en-US general form, "M/d/yyyy h:mm:ss AM".
    std::string ToString() const;

private:
    DateTime(std::int64_t micros, DateTimeKind kind) : micros_(micros), kind_(kind) {}
    std::int64_t micros_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
