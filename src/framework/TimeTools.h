#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "framework/SingletonBehaviour.h"

/// The game clock and the scheduler of delayed calls. The clock starts from the device's
/// clock, is set to the server's time at login and from then on advances with unscaled
/// engine time only, so changing the device's clock during play does not move it. Day
/// boundaries are the device's local midnights. Delayed calls are keyed by strictly
/// increasing 64-bit keys and fired by a shared tick (every 0.1 s of unscaled time) or
/// by a routine on this component, which must exist from start-up. Main thread only,
/// except subscribing to the tick events.
class TimeTools : public NuvoFramework::Singleton::SingletonBehaviour<TimeTools> {
public:
    static constexpr std::int64_t DaySeconds = 86400;
    /// UTC+8 in seconds, for the Beijing-time text only.
    static constexpr std::int64_t CurTimeZone = 28800;

    class BaseDelayFunc {
    public:
        virtual ~BaseDelayFunc() = default;
        virtual std::int64_t GetUniqueCode() = 0;
        virtual void Dispose() = 0;
    };
    class DelayFuncUpdateDecoration;
    class DelayFuncRoutineDecoration;

    /// Keys of delayed calls: the scaled game time in microseconds, raised past the last
    /// key given when that is not larger.
    struct Snowflake {
        static inline std::int64_t oldTime = 0;
        static inline int hid = 0;
        static constexpr std::int64_t pow = 1000000;
        static inline std::int64_t lastCode = INT64_MIN;
        static std::int64_t GetUniqueCode();
    };

    // Clock.
    /// Sets the clock to a server time stamp (seconds since 1970 UTC).
    static void SetDateTimeStart(std::int64_t serverTimeStamp);
    /// The current local date-time.
    static engine::DateTime Now();
    /// Whole seconds since 1970 UTC, halves rounded to even.
    static std::int64_t GetTimeStamp();
    static std::int64_t GetTimeMillisStamp();
    static std::int64_t GetLocalTimeMillisStamp() { return GetTimeMillisStamp(); }
    /// Seconds since 1970 UTC of today's local midnight.
    static std::int64_t NowDay0();
    static std::int64_t NextDay0() { return NowDay0() + DaySeconds; }
    /// The local date-time of a time stamp in seconds.
    static engine::DateTime GetDateTime(std::int64_t timeStamp);
    static std::int64_t GetTimeZoneInfo() { return CurTimeZone; }
    /// 1970-01-01 UTC + `s` seconds + 8 hours in the en-US general date-time form.
    static std::string GetBJTime(std::int64_t s);

    // Delayed calls.
    /// Schedules `func` after `time` seconds (unscaled with `useIgnoreTimeScale`), fired by
    /// the tick (`useUpdate`) or by a routine; answers the entry's key.
    static std::int64_t DelayPlayFunction(float time, std::function<void()> func, bool useIgnoreTimeScale = true,
                                          bool useUpdate = true);
    /// Cancels and removes the entry of `tag`; unknown keys are ignored.
    static void StopDelayPlayFunc(std::int64_t tag);
    static std::shared_ptr<BaseDelayFunc> DelayPlayFuncUpdate(float time, std::function<void()> func, bool realTime);
    static std::shared_ptr<BaseDelayFunc> DelayPlayFuncRoutine(float time, std::function<void()> func, bool realTime);
    static engine::Routine DelayFunction(float time, std::function<void()> func);
    static engine::Routine DelayFunctionReal(float time, std::function<void()> func);
    /// Calls `func` once `conditionFunc` holds (tested once per frame). Such a wait has no
    /// key and outlives `UnInstall`.
    static void WaitUntilFunction(std::function<bool()> conditionFunc, std::function<void()> func);
    static bool UsePreciseModeForDelayFunc();
    /// True fires the tick every frame; false restores the 0.1 s interval.
    static void SetUsePreciseModeForDelayFunc(bool value);
    /// The tick events: scaled game time and unscaled time.
    static engine::Delegate<void(float)>& DelayFuncEvent();
    static engine::Delegate<void(float)>& DelayFuncRealEvent();
    static std::size_t DelayFuncCount();
    /// Disposes every entry and resets the tick; the clock's time is kept.
    static void UnInstall();

    // Duration texts.
    /// Days, hours, minutes, seconds, milliseconds; the array is shared by every call.
    static const std::array<std::int64_t, 5>& GetTimeArray(std::int64_t ms);
    /// "H:mm:ss", or "mm:ss" below an hour.
    static std::string GetTimeWithFreeFormat(std::int64_t s);
    static std::string GetTimeWithFreeFormat_MillSecond(std::int64_t ms);
    /// The two largest units from the largest non-zero one, with the language's words.
    static std::string GetTimeWithFreeFormat1_Second(std::int64_t s);
    static std::string GetTimeWithFreeFormat1_MillSecond(std::int64_t ms);
    static std::string GetTimeSpanWithFormat(const engine::DateTime& startTime, const engine::DateTime& endTime,
                                             const std::string& format);
    static std::string GetTimeSpanWithFormat(std::chrono::microseconds span, const std::string& format);

protected:
    void Awake() override;
    void Update() override;
};
