/*
 * Compile-time time spans in two units, held in 64 bits because a year in milliseconds does not
 * fit in 32.
 */
#pragma once
#include <cstdint>

/// Time spans: the plain names count milliseconds, the `_SC` names seconds. A year is
/// 365 days.
struct ConstantTool final {
    ConstantTool() = delete;

    static constexpr std::int64_t TIME_MILLISECOND = 1;
    static constexpr std::int64_t TIME_SECOND = 1000;
    // Each span up to the day builds on the one before: 60 * 1000 = 60000 here, 3600000 for the
    // hour.
    static constexpr std::int64_t TIME_MINUTE = 60 * TIME_SECOND;
    static constexpr std::int64_t TIME_HOUR = 60 * TIME_MINUTE;
    static constexpr std::int64_t TIME_DAY = 24 * TIME_HOUR;
    static constexpr std::int64_t TIME_WEEK = 7 * TIME_DAY;
    static constexpr std::int64_t TIME_YEAR = 365 * TIME_DAY;

    // Literals, not derived from the spans above, so a change to one set must be repeated here.
    static constexpr std::int64_t TIME_SECOND_SC = 1;
    static constexpr std::int64_t TIME_MINUTE_SC = 60;
    static constexpr std::int64_t TIME_HOUR_SC = 3600;
    static constexpr std::int64_t TIME_DAY_SC = 86400;
    static constexpr std::int64_t TIME_WEEK_SC = 604800;
    static constexpr std::int64_t TIME_YEAR_SC = 31536000;
};

static_assert(ConstantTool::TIME_YEAR == 31536000000);
static_assert(ConstantTool::TIME_WEEK == 604800000);
