#include "engine/platform/SystemClock.h"

#include <array>
#include <atomic>
#include <chrono>
#include <ctime>

namespace engine {
namespace {
constexpr std::int64_t kNoValue = INT64_MIN;
std::atomic<std::int64_t> g_fixedNow{kNoValue};
std::atomic<std::int64_t> g_fixedOffset{kNoValue};
}  // namespace

std::int64_t SystemClock::UtcNowMicroseconds() {
    std::int64_t fixed = g_fixedNow.load();
    if (fixed != kNoValue) return fixed;
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetSeconds(std::int64_t utcSeconds) {
    std::int64_t fixed = g_fixedOffset.load();
    if (fixed != kNoValue) return static_cast<int>(fixed);
    // The day clocks ask for the same few seconds every frame, and each answer is a walk
    // through the zone's rules. The zone is read once per run, so an answer stays true.
    struct Answer {
        std::int64_t utc = kNoValue;
        int offset = 0;
    };
    thread_local std::array<Answer, 4> answers;
    thread_local std::size_t next = 0;
    for (const Answer& a : answers)
        if (a.utc == utcSeconds) return a.offset;
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    answers[next] = {utcSeconds, static_cast<int>(local.tm_gmtoff)};
    next = (next + 1) % answers.size();
    return static_cast<int>(local.tm_gmtoff);
}

void SystemClock::SetUtcNow(std::optional<std::int64_t> utcMicroseconds) {
    g_fixedNow.store(utcMicroseconds.value_or(kNoValue));
}

void SystemClock::SetLocalOffset(std::optional<int> seconds) {
    g_fixedOffset.store(seconds ? *seconds : kNoValue);
}

void SystemClock::Reset() {
    g_fixedNow.store(kNoValue);
    g_fixedOffset.store(kNoValue);
}

}  // namespace engine
