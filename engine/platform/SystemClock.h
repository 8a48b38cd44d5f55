#pragma once
#include <cstdint>
#include <optional>

namespace engine {

/// The device's clock and time zone. Both are injectable so a test can stand at 23:30
/// local time or in another zone; `Reset` goes back to the real ones.
class SystemClock {
public:
    /// Microseconds since 1970-01-01 00:00 UTC.
    static std::int64_t UtcNowMicroseconds();
    /// Seconds east of UTC of the local zone at the UTC instant `utcSeconds`.
    static int LocalOffsetSeconds(std::int64_t utcSeconds);

    /// Freezes the clock at `utcMicroseconds` (nothing: the real clock again).
    static void SetUtcNow(std::optional<std::int64_t> utcMicroseconds);
    /// A fixed local offset in seconds (nothing: the machine's zone again).
    static void SetLocalOffset(std::optional<int> seconds);
    static void Reset();
};

}  // namespace engine
