/*
 * Keeps a clock and a table of delayed calls, both held in one process-wide ClockState reached
 * through St(). The current time is a stored UTC start plus the unscaled engine time elapsed since
 * a stored origin, and the date and stamp methods convert that one value. DelayPlayFunction builds
 * an entry, which either listens to one of two tick events raised by Update or wraps an engine
 * routine, and files it under a fresh key. StopDelayPlayFunc and UnInstall take entries out of the
 * table before disposing them. The duration texts work apart from the clock, mostly by splitting
 * milliseconds into a shared array.
 */
#include "framework/TimeTools.h"

#include <cmath>
#include <fmt/format.h>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemClock.h"
#include "framework/Formula.h"

namespace {

constexpr float defaultInterval = 0.1f;

struct ClockState {
    std::int64_t utcStartMicros = engine::SystemClock::UtcNowMicroseconds();  // `dateTimeStart`, kept in UTC
    float originGameStartTime = 0;
    std::array<std::int64_t, 5> m_timeArr{};
    std::map<std::int64_t, std::shared_ptr<TimeTools::BaseDelayFunc>> _recordedDelayFuncDict;
    // Unscaled seconds gathered since the last tick; Update compares it with _delayFuncWaitTimeMax
    // unless precise mode is on.
    float _delayFuncTimeCouting = 0;
    float _delayFuncWaitTimeMax = defaultInterval;
    bool _usePreciseMode = false;
    engine::Delegate<void(float)> _DelayFuncEvent;
    engine::Delegate<void(float)> _DelayFuncRealEvent;
};

// Built on first use and never deleted. The reset hook is registered once, inside the static
// initialiser, and restores the same object in place, so references handed out earlier stay valid.
ClockState& St() {
    static ClockState* s = [] {
        auto* made = new ClockState();
        engine::AddResetHook([made] {
            made->_recordedDelayFuncDict.clear();
            made->_DelayFuncEvent.Clear();
            made->_DelayFuncRealEvent.Clear();
            made->utcStartMicros = engine::SystemClock::UtcNowMicroseconds();
            made->originGameStartTime = 0;
            made->m_timeArr = {};
            made->_delayFuncTimeCouting = 0;
            made->_delayFuncWaitTimeMax = defaultInterval;
            made->_usePreciseMode = false;
            TimeTools::Snowflake::oldTime = 0;
            TimeTools::Snowflake::hid = 0;
            TimeTools::Snowflake::lastCode = INT64_MIN;
        });
        return made;
    }();
    return *s;
}

// The clock now in microseconds since 1970 UTC. The elapsed time is taken in single
// precision and whole milliseconds, as the game always read it.
std::int64_t UtcNowMicros() {
    ClockState& s = St();
    // With an origin of 10.0 and an unscaled time of 10.5 this gives 500 ms, so 500000
    // microseconds are added to the start.
    float elapsedMs = (engine::Time::unscaledTime() - s.originGameStartTime) * 1000.0f;
    return s.utcStartMicros + static_cast<std::int64_t>(std::llround(elapsedMs)) * 1000;
}

engine::DateTime LocalOf(std::int64_t utcMicros) {
    // The offset is looked up for the instant being converted, not for now, so a date on the other
    // side of a zone change gets its own offset.
    std::int64_t offset = engine::SystemClock::LocalOffsetSeconds(utcMicros / 1000000);
    return engine::DateTime::FromWallMicroseconds(utcMicros + offset * 1000000, engine::DateTimeKind::Local);
}

// The sign is written before the padding, since the width would otherwise count it: -5 gives
// "-05". Wider values are kept whole, so 125 gives "125".
std::string Two(std::int64_t v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

}  // namespace

// A delayed call driven by the tick. It listens to the scaled or the unscaled event as chosen at
// construction and runs once its absolute target time is reached.
class TimeTools::DelayFuncUpdateDecoration : public TimeTools::BaseDelayFunc,
                                            public std::enable_shared_from_this<DelayFuncUpdateDecoration> {
public:
    DelayFuncUpdateDecoration(float time, std::function<void()> func, bool realTime)
        : _callBackFunc(std::move(func)),
          _targetTime((realTime ? engine::Time::unscaledTime() : engine::Time::time()) + time),
          _isReal(realTime) {}

    // Kept out of the constructor because shared_from_this needs a shared_ptr that already owns
    // the object.
    void Subscribe() {
        // The handler holds the entry weakly, so the event does not keep it alive. Locking it for
        // the call keeps it alive even when the callback stops its own key and the table lets go
        // of it.
        std::weak_ptr<DelayFuncUpdateDecoration> weak = shared_from_this();
        key_ = Event().Add([weak](float t) {
            if (auto self = weak.lock()) self->OnTick(t);
        });
    }
    // Draws a new key on every call and does not store it, so the caller has to keep the answer.
    std::int64_t GetUniqueCode() override { return Snowflake::GetUniqueCode(); }
    void Dispose() override {
        // Emptied first, so a tick that still reaches this entry finds nothing to run.
        _callBackFunc = nullptr;
        Event().Remove(key_);
    }

private:
    engine::Delegate<void(float)>& Event() { return _isReal ? DelayFuncRealEvent() : DelayFuncEvent(); }
    void OnTick(float t) {
        if (t < _targetTime) return;
        // Runs a copy, because the callback may stop its own key, and Dispose would then destroy
        // the stored function while it is executing.
        if (auto fn = _callBackFunc) fn();
        // Unsubscribes so the call happens once; the table still holds the entry until its key is
        // stopped.
        Dispose();
    }

    std::function<void()> _callBackFunc;
    float _targetTime;
    bool _isReal;
    engine::HandlerKey key_;
};

class TimeTools::DelayFuncRoutineDecoration : public TimeTools::BaseDelayFunc {
public:
    explicit DelayFuncRoutineDecoration(engine::RoutineHandle routine) : _routine1(routine) {}
    std::int64_t GetUniqueCode() override { return Snowflake::GetUniqueCode(); }
    void Dispose() override {
        if (_routine1) engine::Routines::Stop(_routine1);
        // Clearing the handle makes a second Dispose do nothing.
        _routine1 = {};
    }

private:
    engine::RoutineHandle _routine1;
};

std::int64_t TimeTools::Snowflake::GetUniqueCode() {
    St();  // keys restart with the rest of the clock's state
    // Single precision, so nearby times can share a base as play goes on. The key is then the last
    // one plus one: at 1.5 s the first call gives 1500000 and the second 1500001.
    float micros = engine::Time::time() * static_cast<float>(pow);
    auto base = static_cast<std::int64_t>(std::nearbyint(micros));
    hid = base == oldTime ? hid + 1 : 0;
    oldTime = base;
    // At small time scales the base may not pass the last key: never hand one out twice.
    std::int64_t code = lastCode == INT64_MIN ? base : std::max(base, lastCode + 1);
    lastCode = code;
    return code;
}

// Replaces the start with the device's clock, so a server time lasts only if it is set after this.
void TimeTools::Awake() { St().utcStartMicros = engine::SystemClock::UtcNowMicroseconds(); }

void TimeTools::Update() {
    ClockState& s = St();
    if (!s._usePreciseMode) {
        s._delayFuncTimeCouting += engine::Time::unscaledDeltaTime();
        if (s._delayFuncTimeCouting < s._delayFuncWaitTimeMax) return;
        // Set to zero rather than reduced by the interval: frames of 0.06 s tick at 0.12 and the
        // next count starts from nothing. A due call can therefore wait for a whole further
        // interval.
        s._delayFuncTimeCouting = 0;
    }
    // The events carry absolute times on their own time lines, which entries compare with their
    // targets.
    if (s._DelayFuncEvent.HasSubscribers()) s._DelayFuncEvent.Invoke(engine::Time::time());
    if (s._DelayFuncRealEvent.HasSubscribers()) s._DelayFuncRealEvent.Invoke(engine::Time::unscaledTime());
}

void TimeTools::SetDateTimeStart(std::int64_t serverTimeStamp) {
    St().utcStartMicros = serverTimeStamp * 1000000;
    // Start and origin move together; with the old origin, time that passed before this call would
    // be added to the new stamp.
    St().originGameStartTime = engine::Time::unscaledTime();
}

engine::DateTime TimeTools::Now() { return LocalOf(UtcNowMicros()); }

// Present-day microsecond counts, about 1.7e15, lie below 2^53, so the double holds them exactly
// before the division.
std::int64_t TimeTools::GetTimeStamp() { return static_cast<std::int64_t>(std::nearbyint(UtcNowMicros() / 1e6)); }

std::int64_t TimeTools::GetTimeMillisStamp() {
    return static_cast<std::int64_t>(std::nearbyint(UtcNowMicros() / 1e3));
}

std::int64_t TimeTools::NowDay0() {
    engine::DateTime midnight = Now().Date();
    // The local offset at midnight itself, which differs from now's on a zone change day.
    std::int64_t wallSeconds = midnight.WallMicroseconds() / 1000000;
    // The first guess uses the offset of now, the second look-up the offset at the guess. If now
    // is UTC-4 but midnight was UTC-5, the guess is wall + 14400, an hour early; the offset there
    // is -18000, so the answer is wall + 18000.
    std::int64_t guess = wallSeconds - engine::SystemClock::LocalOffsetSeconds(UtcNowMicros() / 1000000);
    return wallSeconds - engine::SystemClock::LocalOffsetSeconds(guess);
}

engine::DateTime TimeTools::GetDateTime(std::int64_t timeStamp) { return LocalOf(timeStamp * 1000000); }

std::string TimeTools::GetBJTime(std::int64_t s) {
    // The eight hours are added to a UTC date, so the device's own zone plays no part.
    return engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc).AddSeconds(s + CurTimeZone).ToString();
}

std::int64_t TimeTools::DelayPlayFunction(float time, std::function<void()> func, bool useIgnoreTimeScale,
                                          bool useUpdate) {
    std::shared_ptr<BaseDelayFunc> entry = useUpdate ? DelayPlayFuncUpdate(time, std::move(func), useIgnoreTimeScale)
                                                     : DelayPlayFuncRoutine(time, std::move(func), useIgnoreTimeScale);
    // The key must be read before the entry is moved into the table on the next line.
    std::int64_t key = entry->GetUniqueCode();
    St()._recordedDelayFuncDict[key] = std::move(entry);
    return key;
}

void TimeTools::StopDelayPlayFunc(std::int64_t tag) {
    auto& table = St()._recordedDelayFuncDict;
    auto it = table.find(tag);
    if (it == table.end()) return;
    // The entry leaves the table before it is disposed, and the local pointer keeps it alive until
    // then. Fired entries are also removed this way.
    auto entry = std::move(it->second);
    table.erase(it);
    entry->Dispose();
}

// The caller must keep the returned pointer: the event holds the entry only weakly, so a dropped
// one never fires.
std::shared_ptr<TimeTools::BaseDelayFunc> TimeTools::DelayPlayFuncUpdate(float time, std::function<void()> func,
                                                                        bool realTime) {
    auto entry = std::make_shared<DelayFuncUpdateDecoration>(time, std::move(func), realTime);
    entry->Subscribe();
    return entry;
}

std::shared_ptr<TimeTools::BaseDelayFunc> TimeTools::DelayPlayFuncRoutine(float time, std::function<void()> func,
                                                                         bool realTime) {
    engine::Routine routine = realTime ? DelayFunctionReal(time, std::move(func)) : DelayFunction(time, std::move(func));
    return std::make_shared<DelayFuncRoutineDecoration>(engine::Routines::Start(Instance(), std::move(routine)));
}

// The function is taken by value so that it lives in the coroutine's frame across the wait. An
// empty one just waits.
engine::Routine TimeTools::DelayFunction(float time, std::function<void()> func) {
    co_await engine::WaitSeconds{time};
    if (func) func();
}

engine::Routine TimeTools::DelayFunctionReal(float time, std::function<void()> func) {
    co_await engine::WaitRealSeconds{time};
    if (func) func();
}

namespace {
engine::Routine IWaitUntilFunction(std::function<bool()> conditionFunc, std::function<void()> func) {
    const engine::WaitUntil condition{std::move(conditionFunc)};
    co_await condition;
    if (func) func();
}
}  // namespace

void TimeTools::WaitUntilFunction(std::function<bool()> conditionFunc, std::function<void()> func) {
    engine::Routines::Start(Instance(), IWaitUntilFunction(std::move(conditionFunc), std::move(func)));
}

bool TimeTools::UsePreciseModeForDelayFunc() { return St()._usePreciseMode; }

void TimeTools::SetUsePreciseModeForDelayFunc(bool value) {
    ClockState& s = St();
    s._usePreciseMode = value;
    // Leaving precise mode drops any partial count, so the next tick comes a full interval later.
    if (!value) {
        s._delayFuncWaitTimeMax = defaultInterval;
        s._delayFuncTimeCouting = 0;
    }
}

engine::Delegate<void(float)>& TimeTools::DelayFuncEvent() { return St()._DelayFuncEvent; }
engine::Delegate<void(float)>& TimeTools::DelayFuncRealEvent() { return St()._DelayFuncRealEvent; }
std::size_t TimeTools::DelayFuncCount() { return St()._recordedDelayFuncDict.size(); }

void TimeTools::UnInstall() {
    ClockState& s = St();
    // Entries are disposed from a local map, so nothing that Dispose leads to can disturb the
    // loop. The clear is needed because a moved-from map has unspecified contents.
    auto entries = std::move(s._recordedDelayFuncDict);
    s._recordedDelayFuncDict.clear();
    for (auto& [key, entry] : entries) entry->Dispose();
    s._delayFuncTimeCouting = 0;
    s._delayFuncWaitTimeMax = defaultInterval;
    s._usePreciseMode = false;
    // Comes after the disposals, which remove their own handlers. It also drops handlers that
    // other code added through the event accessors.
    s._DelayFuncEvent.Clear();
    s._DelayFuncRealEvent.Clear();
}

// Each unit takes its whole part and passes on the rest: 90061001 ms gives 1, 1, 1, 1, 1. A
// negative value passes every unit by and lands in the last slot, so -5 gives 0, 0, 0, 0, -5. Copy
// the result if it must outlast the next call.
const std::array<std::int64_t, 5>& TimeTools::GetTimeArray(std::int64_t ms) {
    auto& arr = St().m_timeArr;
    static constexpr std::int64_t units[] = {86400000, 3600000, 60000, 1000};
    for (int i = 0; i < 4; ++i) {
        arr[static_cast<std::size_t>(i)] = ms >= units[i] ? ms / units[i] : 0;
        if (ms >= units[i]) ms %= units[i];
    }
    arr[4] = ms;
    return arr;
}

std::string TimeTools::GetTimeWithFreeFormat(std::int64_t s) { return GetTimeWithFreeFormat_MillSecond(s * 1000); }

std::string TimeTools::GetTimeWithFreeFormat_MillSecond(std::int64_t ms) {
    const auto& a = GetTimeArray(ms);
    // Days are folded into hours, so 90000 s reads "25:00:00". Negative input leaves these units
    // at zero and reads "00:00".
    std::int64_t hours = a[0] * 24 + a[1];
    return fmt::format("{0}{1}{2}", hours < 1 ? "" : std::to_string(hours) + ":", Two(a[2]) + ":", Two(a[3]));
}

std::string TimeTools::GetTimeWithFreeFormat1_Second(std::int64_t s) {
    return GetTimeWithFreeFormat1_MillSecond(s * 1000);
}

std::string TimeTools::GetTimeWithFreeFormat1_MillSecond(std::int64_t ms) {
    // A copy, so the units stay fixed should the shared array be refilled before the text is done.
    const auto a = GetTimeArray(ms);
    // The first non-zero unit (seconds at the least) and the next one when it is not zero.
    static constexpr int words[] = {59, 60, 61, 62};
    // Stops at seconds even when they are zero, so the text is never empty. For 3725000 ms it
    // stops at hours and shows 1 hour and 2 minutes, dropping the 5 seconds; 3605000 ms shows the
    // hour alone, because the next unit is zero.
    int first = 0;
    while (first < 3 && a[static_cast<std::size_t>(first)] < 1) ++first;
    std::string text = std::to_string(a[static_cast<std::size_t>(first)]) + Formula::GetLanguage(words[first]);
    // The bound keeps the milliseconds in slot 4 from following the seconds.
    if (first < 3 && a[static_cast<std::size_t>(first + 1)] >= 1)
        text += std::to_string(a[static_cast<std::size_t>(first + 1)]) + Formula::GetLanguage(words[first + 1]);
    return text;
}

std::string TimeTools::GetTimeSpanWithFormat(const engine::DateTime& startTime, const engine::DateTime& endTime,
                                             const std::string& format) {
    return GetTimeSpanWithFormat(std::chrono::microseconds(endTime - startTime), format);
}

std::string TimeTools::GetTimeSpanWithFormat(std::chrono::microseconds span, const std::string& format) {
    std::int64_t totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    std::int64_t days = totalSeconds / 86400, hours = totalSeconds / 3600 % 24;
    std::int64_t minutes = totalSeconds / 60 % 60, seconds = totalSeconds % 60;
    // The format is compared as a whole, not interpreted. Any other text gives total minutes and
    // seconds, so 3725 s reads "62:05".
    if (format == "{0:00}:{1:00}:{2:00}") return Two(days * 24 + hours) + ":" + Two(minutes) + ":" + Two(seconds);
    return Two(days * 1440 + hours * 60 + minutes) + ":" + Two(seconds);
}
