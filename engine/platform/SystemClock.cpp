#include "engine/platform/SystemClock.h"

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
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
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
