/*
 * Steps the engine loop by fixed amounts and checks the clock and the delayed calls against a
 * device clock and zone set by hand. The first tests cover the time stamps and day boundaries, the
 * middle ones the tick, the keys and the ways an entry ends, and the last the duration texts.
 * Expected values follow from the step sizes, so changing a step means working out its checks
 * again.
 */
#include "framework/TimeTools.h"

#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemClock.h"
#include "engine/testing/EngineTest.h"

namespace {

class TimeToolsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SystemClock::SetLocalOffset(8 * 3600);
        // Creates the component up front, so the loop steps have an Update to call and routines
        // have an owner.
        TimeTools::Instance();
    }
};

constexpr std::int64_t kStamp = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

TEST_F(TimeToolsTest, ClockFollowsUnscaledTimeOnlyAfterTheServerSetsIt) {
    // Far from kStamp, so the next check shows that the server's stamp replaces the device's time.
    engine::SystemClock::SetUtcNow(5'000'000'000'000'000);
    TimeTools::SetDateTimeStart(kStamp);
    EXPECT_EQ(TimeTools::GetTimeStamp(), kStamp);
    engine::Time::SetTimeScale(0.0f);
    // 30 frames of 0.1 s add 3 s of unscaled time while scaled time stands still.
    engine::Loop::StepFrames(30, 0.1);
    EXPECT_EQ(TimeTools::GetTimeStamp(), kStamp + 3) << "unscaled time moves it, time scale does not stop it";
    engine::SystemClock::SetUtcNow(1'000'000);
    EXPECT_EQ(TimeTools::GetTimeStamp(), kStamp + 3) << "the device clock does not move it";
    EXPECT_EQ(TimeTools::GetTimeMillisStamp(), (kStamp + 3) * 1000);
}

TEST_F(TimeToolsTest, HalfSecondsRoundToTheEvenNeighbour) {
    // One even and one odd start: kStamp + 0.5 goes down to kStamp, while kStamp + 1.5 goes up to
    // kStamp + 2.
    for (std::int64_t n : {kStamp, kStamp + 1}) {
        TimeTools::SetDateTimeStart(n);
        engine::Loop::Step(0.5);
        EXPECT_EQ(TimeTools::GetTimeStamp(), n % 2 == 0 ? n : n + 1) << n;
    }
}

TEST_F(TimeToolsTest, DaysTurnAtLocalMidnight) {
    // 23:59:59 on 2023-11-14 at UTC+8 is 15:59:59 UTC.
    std::int64_t beforeMidnight = 1'699'977'599;
    TimeTools::SetDateTimeStart(beforeMidnight);
    std::int64_t day0 = TimeTools::NowDay0();
    // One second later is the next midnight, so today's lies 86400 s before that.
    EXPECT_EQ(day0, beforeMidnight + 1 - 86400);
    EXPECT_EQ(TimeTools::NextDay0() - day0, 86400);
    EXPECT_EQ(TimeTools::Now().Hour(), 23);
    engine::Loop::Step(1.0);
    EXPECT_EQ(TimeTools::NowDay0(), day0 + 86400);
    EXPECT_EQ(TimeTools::Now().Day(), 15);

    engine::SystemClock::SetLocalOffset(-5 * 3600);
    // 16:00 UTC is 11:00 at UTC-5: that day's midnight was 05:00 UTC.
    EXPECT_EQ(TimeTools::NowDay0(), beforeMidnight + 1 - 11 * 3600) << "another zone, another midnight";
    // Stamp 0 at UTC-5 is 19:00 on the previous day, while the text on the next line ignores the
    // device's zone.
    EXPECT_EQ(TimeTools::GetDateTime(0).Hour(), 19);
    EXPECT_EQ(TimeTools::GetBJTime(0), "1/1/1970 8:00:00 AM");
}

TEST_F(TimeToolsTest, TickFiresEveryTenthOfASecondAndDropsTheExcess) {
    std::vector<int> fired;
    TimeTools::DelayPlayFunction(0, [&] { fired.push_back(engine::Time::frameCount()); });
    EXPECT_TRUE(fired.empty()) << "never at once";
    engine::Loop::Step(0.06);
    EXPECT_TRUE(fired.empty());
    engine::Loop::Step(0.06);  // 0.12 s: the tick fires, the 0.02 s beyond is dropped
    ASSERT_EQ(fired.size(), 1u);

    int ticks = 0;
    TimeTools::DelayFuncRealEvent().Add([&](float) { ++ticks; });
    // The count restarted at zero when the tick fired above, so just the second of these frames
    // reaches 0.1 s.
    engine::Loop::StepFrames(3, 0.06);  // 0.06, then 0.12 fires, then 0.06
    EXPECT_EQ(ticks, 1);
    TimeTools::SetUsePreciseModeForDelayFunc(true);
    // Each frame ticks in precise mode, adding 3 to the earlier 1.
    engine::Loop::StepFrames(3, 0.01);
    EXPECT_EQ(ticks, 4);
}

TEST_F(TimeToolsTest, DelaysRunOnTheirTimeLine) {
    int scaled = 0, real = 0, routine = 0;
    engine::Time::SetTimeScale(0.5f);
    TimeTools::DelayPlayFunction(0.3f, [&] { ++scaled; }, false, true);
    TimeTools::DelayPlayFunction(0.3f, [&] { ++real; }, true, true);
    TimeTools::DelayPlayFunction(0.3f, [&] { ++routine; }, true, false);
    // Four frames make 0.4 s unscaled but 0.2 s scaled, so the 0.3 s delay is due on the unscaled
    // line alone. Four more bring the scaled time to 0.4 s.
    engine::Loop::StepFrames(4, 0.1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(routine, 1);
    EXPECT_EQ(scaled, 0);
    engine::Loop::StepFrames(4, 0.1);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real + routine, 2) << "each fires once";
}

TEST_F(TimeToolsTest, KeysAreStrictlyIncreasing) {
    std::int64_t a = TimeTools::DelayPlayFunction(1, nullptr);
    std::int64_t b = TimeTools::DelayPlayFunction(1, nullptr);
    EXPECT_EQ(b, a + 1) << "same frame: consecutive";
    // A step now adds about 0.01 microseconds of scaled time, so the time base hardly moves and
    // the keys must grow by the plus-one rule.
    engine::Time::SetTimeScale(0.000001f);
    std::int64_t last = b;
    for (int i = 0; i < 5; ++i) {
        engine::Loop::Step(0.01);
        for (int k = 0; k < 3; ++k) {
            std::int64_t key = TimeTools::DelayPlayFunction(1, nullptr);
            EXPECT_GT(key, last);
            last = key;
        }
    }
    // 2 keys from the start and 5 times 3 from the loop. A repeated key would have overwritten its
    // entry and lowered the count.
    EXPECT_EQ(TimeTools::DelayFuncCount(), 17u) << "no key collided";
}

TEST_F(TimeToolsTest, StoppingIsHarmlessTwiceAndRemovesFiredLeftovers) {
    int calls = 0;
    std::int64_t fired = TimeTools::DelayPlayFunction(0, [&] { ++calls; });
    std::int64_t pending = TimeTools::DelayPlayFunction(10, [&] { ++calls; });
    engine::Loop::Step(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TimeTools::DelayFuncCount(), 2u) << "a fired entry stays until stopped";
    TimeTools::StopDelayPlayFunc(fired);
    TimeTools::StopDelayPlayFunc(pending);
    TimeTools::StopDelayPlayFunc(pending);
    // The table is empty by now, so this takes the path of an unknown key.
    TimeTools::StopDelayPlayFunc(12345);
    EXPECT_EQ(TimeTools::DelayFuncCount(), 0u);
    // 12 s pass, beyond the 10 s of the stopped entry, which would have run by then.
    engine::Loop::StepFrames(120, 0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeToolsTest, EntryStoppedByAnotherInTheSameTickDoesNotRun) {
    int second = 0;
    std::int64_t victim = 0;
    // The key is captured by reference because it is known only after the next line; the callback
    // reads it during the tick. Both entries are due at once, so the first must run before the
    // second for the stop to matter.
    TimeTools::DelayPlayFunction(0, [&] { TimeTools::StopDelayPlayFunc(victim); });
    victim = TimeTools::DelayPlayFunction(0, [&] { ++second; });
    engine::Loop::Step(0.1);
    EXPECT_EQ(second, 0);
}

TEST_F(TimeToolsTest, UnInstallDisposesEntriesButWaitsSurvive) {
    int delayed = 0, waited = 0;
    bool ready = false;
    TimeTools::DelayPlayFunction(0.2f, [&] { ++delayed; });
    TimeTools::DelayPlayFunction(0.2f, [&] { ++delayed; }, true, false);
    TimeTools::WaitUntilFunction([&] { return ready; }, [&] { ++waited; });
    // Switched on so the check after UnInstall can see it fall back to false.
    TimeTools::SetUsePreciseModeForDelayFunc(true);
    TimeTools::UnInstall();
    EXPECT_FALSE(TimeTools::UsePreciseModeForDelayFunc());
    EXPECT_EQ(TimeTools::DelayFuncCount(), 0u);
    // Raised only after UnInstall, so a count of 1 can come from the surviving wait alone.
    ready = true;
    engine::Loop::StepFrames(10, 0.1);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(waited, 1);
}

TEST_F(TimeToolsTest, DurationTexts) {
    // Covers the hour appearing at 3600 s, a day folded into 25 hours and a negative value reading
    // as zero.
    const std::pair<std::int64_t, const char*> free[] = {{3725, "1:02:05"}, {65, "01:05"},    {60, "01:00"},
                                                         {3600, "1:00:00"}, {1, "00:01"},     {0, "00:00"},
                                                         {90000, "25:00:00"}, {-30, "00:00"}};
    for (auto [s, text] : free) EXPECT_EQ(TimeTools::GetTimeWithFreeFormat(s), text) << s;
    EXPECT_EQ(TimeTools::GetTimeArray(-5)[4], -5);
    // One of each unit: 86400000 + 3600000 + 60000 + 1000 + 1.
    EXPECT_EQ(TimeTools::GetTimeArray(90061001), (std::array<std::int64_t, 5>{1, 1, 1, 1, 1}));
    using std::chrono::seconds;
    EXPECT_EQ(TimeTools::GetTimeSpanWithFormat(seconds(90061), "{0:00}:{1:00}:{2:00}"), "25:01:01");
    EXPECT_EQ(TimeTools::GetTimeSpanWithFormat(seconds(3725), "other"), "62:05");
    EXPECT_EQ(TimeTools::GetTimeSpanWithFormat(engine::DateTime(2024, 1, 1), engine::DateTime(2024, 1, 1, 0, 1, 5), "x"), "01:05");
}

}  // namespace
