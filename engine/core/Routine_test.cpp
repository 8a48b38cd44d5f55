/*
 * Steps the engine loop by hand and checks when coroutines started on a host component run, wait,
 * end and give back their memory. A test starts a routine, which runs up to its first wait inside
 * `Start`, then advances frames and compares what the coroutine recorded. Many records carry the
 * frame number, so both the order and the frame of a resume are checked. The scheduler, its ids
 * and its spare lists are static and outlive a single start, which is why some tests look at reuse
 * and at stale handles. Sweeping is separate from stopping: a stopped routine is first marked, and
 * its frame is destroyed later.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ThreadPool.h"
#include "engine/testing/EngineTest.h"

namespace {

// An empty component, because `Routines::Start` needs a `Behaviour` whose object is active in the
// tree.
class Host : public engine::Behaviour {};

// Gives a test one active host and a shared log. The base `SetUp` must run before the host is
// created.
class RoutineTest : public engine::testing::EngineTest {
protected:
    Host* host = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        EngineTest::SetUp();
        host = engine::SceneObject::Create("host")->AddComponent<Host>();
    }
    // Prefixes the current frame number, so "1:b" means that b was reached in frame 1.
    void Note(const std::string& s) { log.push_back(std::to_string(engine::Time::frameCount()) + ":" + s); }
};

// The first wait records frame 0 and is ready once the frame count is above 0, so b comes in frame
// 1 and c in frame 2. The third step shows that nothing more runs; by then the record has been
// swept, and a lookup by the old id finds nothing.
TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    auto body = [this]() -> engine::Routine {
        Note("a");
        co_await engine::NextFrame{};
        Note("b");
        co_await engine::NextFrame{};
        Note("c");
    };
    auto h = engine::Routines::Start(host, body());
    EXPECT_EQ(log, (std::vector<std::string>{"0:a"}));
    engine::Loop::StepFrames(3, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"0:a", "1:b", "2:c"}));
    EXPECT_FALSE(engine::Routines::IsRunning(h));
}

// Both waits begin in frame 0. The scaled one is due 0.05 after its start and gets no nearer
// during the five frames at time scale 0.
TEST_F(RoutineTest, SecondsWaitsFollowTheirClock) {
    auto scaled = [this]() -> engine::Routine {
        co_await engine::WaitSeconds{0.05};
        Note("scaled");
    };
    auto real = [this]() -> engine::Routine {
        co_await engine::WaitRealSeconds{0.0001};
        Note("real");
    };
    engine::Routines::Start(host, scaled());
    engine::Routines::Start(host, real());
    engine::Time::SetTimeScale(0);
    engine::Loop::StepFrames(5, 0.02);  // scaled time stands still; the tiny real wait still needs a frame
    EXPECT_EQ(log, (std::vector<std::string>{"1:real"}));
    engine::Time::SetTimeScale(1);
    // Frames 6 and 7 bring scaled time to 0.04, still short of 0.05. The next step reaches 0.06,
    // so the wait ends in frame 8.
    engine::Loop::StepFrames(2, 0.02);
    EXPECT_EQ(log.size(), 1u);
    engine::Loop::Step(0.02);
    EXPECT_EQ(log.back(), "8:scaled");
}

// The scheduler keeps one record, for the parent, while the recorded leaf is the innermost
// suspended coroutine. When the child ends, its final awaiter hands control straight to the
// parent, so "child-end" and "after-waits" fall in the same frame.
TEST_F(RoutineTest, NestedRoutinesRunInlineAndResumeTheCallerInTheSamePhase) {
    auto instant = [this]() -> engine::Routine {
        Note("instant");
        co_return;
    };
    auto waits = [this]() -> engine::Routine {
        Note("child-start");
        co_await engine::NextFrame{};
        Note("child-end");
    };
    auto parent = [&, this]() -> engine::Routine {
        co_await instant();
        Note("after-instant");
        co_await waits();
        Note("after-waits");
    };
    engine::Routines::Start(host, parent());
    EXPECT_EQ(log, (std::vector<std::string>{"0:instant", "0:after-instant", "0:child-start"}));
    engine::Loop::Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"0:instant", "0:after-instant", "0:child-start", "1:child-end",
                                             "1:after-waits"}));
}

// The first test comes from `await_ready` inside `Start`; later ones come from the routine phase.
// The scheduler holds a copy of the function, but the captures are references, so setting `open`
// outside still reaches it.
TEST_F(RoutineTest, PredicateIsTestedAtOnceThenEachFrame) {
    int tests = 0;
    bool open = false;
    auto body = [&]() -> engine::Routine {
        const engine::WaitUntil opened{[&] {
            ++tests;
            return open;
        }};
        co_await opened;
        Note("through");
    };
    engine::Routines::Start(host, body());
    EXPECT_EQ(tests, 1);
    engine::Loop::Step(0.02);
    EXPECT_EQ(tests, 2);
    open = true;
    engine::Loop::Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"2:through"}));
}

// `ticks` is 1 after the start and 2 after the first step. Deactivating the object then marks the
// routine stopped through the listener, so the next step leaves it at 2.
TEST_F(RoutineTest, LifetimeFollowsTheHostObject) {
    int ticks = 0;
    auto forever = [&]() -> engine::Routine {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    };
    engine::Routines::Start(host, forever());
    host->SetEnabled(false);  // disabling the component alone does not stop it
    engine::Loop::Step(0.02);
    EXPECT_EQ(ticks, 2);
    host->gameObject()->SetActive(false);
    engine::Loop::Step(0.02);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(engine::Routines::Count(), 0u);

    // Starting on an inactive host fails with a log line and an empty handle.
    EXPECT_FALSE(engine::Routines::Start(host, forever()));
    EXPECT_TRUE(Logged("inactive"));

    host->gameObject()->SetActive(true);
    // The refused start never entered its body, since a routine begins suspended, so this start
    // raises `ticks` from 2 to 3. The step after `Destroy` must add nothing.
    engine::Routines::Start(host, forever());
    engine::Destroy(host->gameObject());
    engine::Loop::Step(0.02);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

TEST_F(RoutineTest, StopFromInsideItsOwnBodyFinishesThatStep) {
    engine::RoutineHandle self;
    auto body = [&]() -> engine::Routine {
        // `self` is filled when `Start` returns, so the body has to wait once before reading it.
        // Before that the id is 0 and `Stop` would mark nothing.
        co_await engine::NextFrame{};
        // Stopping sets a mark and cannot unwind the running body. The body goes on to its next
        // wait, which is recorded but is not ready again because of the mark.
        engine::Routines::Stop(self);
        Note("rest-of-step");
        co_await engine::NextFrame{};
        Note("never");
    };
    self = engine::Routines::Start(host, body());
    engine::Loop::StepFrames(3, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"1:rest-of-step"}));
}

TEST_F(RoutineTest, ARoutineStoppedFromInsideAnotherIsFreedAtTheNextStopOutsideAny) {
    // Lives in the coroutine's frame, so its destructor shows the moment the frame is destroyed,
    // not the moment the routine is stopped.
    struct Flag {
        bool* freed;
        ~Flag() { *freed = true; }
    };
    bool freed = false;
    auto held = [&]() -> engine::Routine {
        const Flag flag{&freed};
        co_await engine::WaitSeconds{100};
    };
    const engine::RoutineHandle victim = engine::Routines::Start(host, held());
    auto stopper = [&]() -> engine::Routine {
        engine::Routines::Stop(victim);
        co_await engine::NextFrame{};
        Note("stopper goes on");
    };
    // `Stop` runs here while a routine is current, so it marks the victim and skips the sweep.
    // `Start` does not sweep afterwards either, as the stopper is waiting and has not finished.
    const engine::RoutineHandle other = engine::Routines::Start(host, stopper());
    EXPECT_FALSE(freed) << "no sweep inside a routine";
    EXPECT_FALSE(engine::Routines::IsRunning(victim));
    engine::Routines::Stop({});
    EXPECT_TRUE(freed) << "an empty handle still sweeps what ended";
    EXPECT_TRUE(engine::Routines::IsRunning(other));
    engine::Loop::Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"1:stopper goes on"}));
}

// Writes where its frame lies, so a test sees a later routine land in the same frame.
engine::Routine Probe(const void** frame, int* steps, double seconds) {
    // Its value is needed across the wait, so it lies in the coroutine frame and its address
    // stands for the frame's place.
    int local = 0;
    *frame = &local;
    for (;;) {
        ++*steps;
        ++local;
        // Even 0 seconds takes a frame. With that value `local` reaches 1 at the start, 2 and 3 in
        // the next two frames, and the routine returns in the third.
        co_await engine::WaitSeconds{seconds};
        if (local >= 3) co_return;
    }
}

TEST_F(RoutineTest, ARoutineEndedAnyWayLeavesItsFrameAndRecordToTheNextWithoutMixingHandles) {
    enum class End { Finished, StoppedOutside, StoppedFromAnother, StoppedItself, HostDeactivated };
    for (const End end : {End::Finished, End::StoppedOutside, End::StoppedFromAnother, End::StoppedItself,
                          End::HostDeactivated}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Clears the records of the previous case but leaves the id counter running, so handles
        // from different cases stay distinct.
        engine::Routines::Reset();
        host->gameObject()->SetActive(true);
        const void* first = nullptr;
        int firstSteps = 0;
        const double seconds = end == End::Finished ? 0.0 : 100.0;
        engine::RoutineHandle old = engine::Routines::Start(host, Probe(&first, &firstSteps, seconds));
        ASSERT_TRUE(old);
        if (end == End::StoppedOutside) engine::Routines::Stop(old);
        if (end == End::StoppedFromAnother) {
            // The handle is a parameter: a coroutine lambda's captures die with the lambda.
            auto stopper = [](engine::RoutineHandle h) -> engine::Routine {
                co_await engine::NextFrame{};
                engine::Routines::Stop(h);
            };
            engine::Routines::Start(host, stopper(old));
        }
        if (end == End::StoppedItself) {
            // Takes a pointer because the handle does not exist yet when the coroutine is created;
            // it is read after the first wait, when `Start` has returned.
            auto self = [](engine::RoutineHandle* mine) -> engine::Routine {
                co_await engine::NextFrame{};
                engine::Routines::Stop(*mine);
                co_await engine::NextFrame{};
            };
            engine::RoutineHandle mine;
            mine = engine::Routines::Start(host, self(&mine));
            engine::Loop::StepFrames(2, 0.02);
            ASSERT_FALSE(engine::Routines::IsRunning(mine));
            // The self-stopped routine was already swept during the steps above. Stopping `old`
            // now gives its frame back last, and the free list hands out the latest returned frame
            // of a size class first.
            engine::Routines::Stop(old);
        }
        if (end == End::HostDeactivated) {
            // The listener marks the routine but does not sweep; the steps below do that. The
            // object is activated again so that the later `Start` is accepted.
            host->gameObject()->SetActive(false);
            host->gameObject()->SetActive(true);
        }
        // The finishing case needs three frames, so four leave room for it, and each routine phase
        // ends with a sweep for the other cases.
        engine::Loop::StepFrames(4, 0.02);
        ASSERT_FALSE(engine::Routines::IsRunning(old));
        ASSERT_EQ(engine::Routines::Count(), 0u);

        const void* second = nullptr;
        int secondSteps = 0;
        const engine::RoutineHandle fresh = engine::Routines::Start(host, Probe(&second, &secondSteps, 100));
        EXPECT_EQ(second, first) << "the ended routine's frame is taken again";
        EXPECT_NE(fresh, old);
        // The reused record carries a new id, so the old handle matches nothing.
        engine::Routines::Stop(old);
        EXPECT_TRUE(engine::Routines::IsRunning(fresh)) << "a stale handle reaches no reused record";
        EXPECT_FALSE(engine::Routines::IsRunning(old));
        EXPECT_EQ(engine::Routines::Count(), 1u);
        EXPECT_EQ(engine::Routines::CountOn(host), 1u);
        EXPECT_EQ(secondSteps, 1);
        engine::Routines::Stop(fresh);
        EXPECT_EQ(engine::Routines::Count(), 0u);
    }
}

// Checks that starting a routine inside another restores the outer one as current; otherwise the
// following `co_await` would be recorded on the wrong routine.
TEST_F(RoutineTest, RoutinesStartedInsideOthersRunTheSameOnReusedFramesAndRecords) {
    auto leaf = [this](int n) -> engine::Routine {
        Note("leaf" + std::to_string(n));
        co_await engine::NextFrame{};
        Note("leaf" + std::to_string(n) + "-end");
    };
    auto starter = [&, this](int n) -> engine::Routine {
        Note("starter" + std::to_string(n));
        engine::Routines::Start(host, leaf(n));
        co_await leaf(n + 10);
        // The predicate itself starts a routine and returns true at once, so `starter` goes on
        // without suspending. The new leaf is not in the running pass's snapshot, which is why
        // leaf21 and leaf22 end in frame 2.
        const engine::WaitUntil started{[&] { return engine::Routines::Start(host, leaf(n + 20)).id != 0; }};
        co_await started;
        Note("starter" + std::to_string(n) + "-end");
    };
    auto round = [&] {
        log.clear();
        const int frame = engine::Time::frameCount();
        engine::Routines::Start(host, starter(1));
        engine::Routines::Start(host, starter(2));
        engine::Loop::StepFrames(3, 0.02);
        EXPECT_EQ(engine::Routines::Count(), 0u);
        // Makes frame numbers relative to the round. If the round began at frame 3, "4:leaf11-end"
        // becomes "1:leaf11-end", so both rounds can be compared with one list.
        for (std::string& line : log) line = std::to_string(std::stoi(line) - frame) + line.substr(line.find(':'));
        return log;
    };
    const std::vector<std::string> first = round();
    const std::vector<std::string> expected = {
        "0:starter1", "0:leaf1", "0:leaf11", "0:starter2", "0:leaf2", "0:leaf12",
        "1:leaf11-end", "1:leaf21", "1:starter1-end", "1:leaf1-end", "1:leaf12-end", "1:leaf22",
        "1:starter2-end", "1:leaf2-end", "2:leaf21-end", "2:leaf22-end"};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(round(), expected) << "the same on frames and records given back by the first round";
}

// The promise stores the exception, and the scheduler logs it once the root is done, so the pass
// continues. `other` counts one run at the start and one in each of two frames, giving 3.
TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    int other = 0;
    auto bad = []() -> engine::Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine broke");
    };
    auto good = [&]() -> engine::Routine {
        for (;;) {
            ++other;
            co_await engine::NextFrame{};
        }
    };
    engine::Routines::Start(host, bad());
    engine::Routines::Start(host, good());
    engine::Loop::StepFrames(2, 0.02);
    EXPECT_TRUE(Logged("routine broke"));
    EXPECT_EQ(other, 3);
    EXPECT_EQ(engine::Routines::Count(), 1u);
}

TEST_F(RoutineTest, EndOfFrameWaitsRunAfterLateUpdate) {
    struct Late : engine::Behaviour {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late"); }
    };
    auto* late = engine::SceneObject::Create("l")->AddComponent<Late>();
    // Must be set before the first step, because `LateUpdate` writes through this pointer.
    late->log = &log;
    auto body = [this]() -> engine::Routine {
        co_await engine::NextFrame{};
        // Recorded in frame 1's routine phase, which does not treat this kind as ready. The
        // end-of-frame pass has no frame-count test, so it resumes in the same frame.
        co_await engine::WaitEndOfFrame{};
        log.push_back("eof");
    };
    engine::Routines::Start(host, body());
    engine::Loop::Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(RoutineTest, AwaitsAPoolTask) {
    // In this mode the task's result stays out until `DrainPool` is called, which makes the frame
    // of the resume predictable. `Threaded` is put back at the end because the mode is set
    // statically.
    engine::ThreadPool::SetMode(engine::ThreadPool::Mode::Manual);
    int got = 0;
    auto body = [&]() -> engine::Routine {
        auto t = engine::ThreadPool::Run([] { return 42; });
        got = co_await t;
    };
    engine::Routines::Start(host, body());
    engine::Loop::Step(0.02);
    EXPECT_EQ(got, 0);
    engine::ThreadPool::DrainPool();
    engine::Loop::Step(0.02);
    EXPECT_EQ(got, 42);
    engine::ThreadPool::SetMode(engine::ThreadPool::Mode::Threaded);
}

}  // namespace

namespace {

// A predicate that is true in `await_ready` never suspends, so both increments happen inside
// `Start` and no step is needed.
TEST_F(RoutineTest, PredicatesReadyAtOnceGoOnWithoutAFrame) {
    int n = 0;
    auto body = [&]() -> engine::Routine {
        const engine::WaitUntil always{[&] { return true; }};
        co_await always;
        ++n;
        const engine::WaitUntil counted{[&] { return n > 0; }};
        co_await counted;
        ++n;
    };
    engine::Routines::Start(host, body());
    EXPECT_EQ(n, 2);
}

/// Counts its live copies, to show each is destroyed exactly once.
struct Tracked {
    static inline int live = 0;
    Tracked() { ++live; }
    // Declaring this leaves the type without a move constructor, so moves are counted as copies
    // too.
    Tracked(const Tracked&) { ++live; }
    ~Tracked() { --live; }
};

// The parameter is copied into the coroutine frame and must go with it; a second destruction would
// push `live` below 0.
engine::Routine Nested(Tracked) { co_await engine::NextFrame{}; }

// For a temporary, overload resolution picks the deleted operator, which makes the concept false
// instead of stopping compilation.
template <class T>
concept AwaitableAsTemporary = requires(T&& t) { std::forward<T>(t).operator co_await(); };
// A wait holding a function is freed twice when built inside a co_await under g++ 12.
static_assert(!AwaitableAsTemporary<engine::WaitUntil>);
static_assert(requires(const engine::WaitUntil& named) { named.operator co_await(); });

// Run under the sanitizers: every kind of wait, built in place where that is allowed,
// suspends, resumes and is destroyed once, again and again.
TEST_F(RoutineTest, EveryWaitKindBuiltInPlaceSuspendsAndIsDestroyedOnce) {
    int rounds = 0;
    auto body = [&]() -> engine::Routine {
        for (int i = 0; i < 3; ++i) {
            co_await engine::NextFrame{};
            co_await engine::WaitSeconds{0.01};
            co_await engine::WaitRealSeconds{0.01};
            co_await engine::WaitEndOfFrame{};
            co_await engine::ThreadPool::Run([] { return 1; });
            co_await Nested(Tracked{});
            int tests = 0;
            // The first test gives 1 and suspends; the next frame gives 2 and goes on. The
            // scheduler's copy of the function holds a `Tracked` of its own.
            const engine::WaitUntil twice{[&tests, tracked = Tracked{}] { return ++tests > 1; }};
            co_await twice;
            ++rounds;
        }
    };
    engine::ThreadPool::SetMode(engine::ThreadPool::Mode::Manual);
    engine::Routines::Start(host, body());
    // The frame limit turns a wait that never ends into a failed expectation instead of an endless
    // loop.
    for (int frame = 0; frame < 100 && rounds < 3; ++frame) {
        engine::ThreadPool::DrainPool();
        engine::Loop::Step(0.02);
    }
    EXPECT_EQ(rounds, 3);
    // Reaching 0 also depends on the sweep, which empties the last predicate kept in the ended
    // record.
    EXPECT_EQ(Tracked::live, 0);
    engine::ThreadPool::SetMode(engine::ThreadPool::Mode::Threaded);
}

}  // namespace
