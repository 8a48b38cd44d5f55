#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Listener {
    std::vector<std::string>* log;
    void OnA() { log->push_back("A"); }
    void OnB() { log->push_back("B"); }
};

TEST(Delegate, MemberHandlersHaveIdentityAndRunPerSubscription) {
    std::vector<std::string> log;
    Listener l{&log};
    engine::Delegate<void()> d;
    d.Add(&l, &Listener::OnA);
    d.Add(&l, &Listener::OnB);
    d.Add(&l, &Listener::OnA);
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));

    // Removal drops the last subscription of that handler; an absent one changes nothing.
    log.clear();
    d.Remove(&l, &Listener::OnA);
    Listener other{&log};
    d.Remove(&other, &Listener::OnA);
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
}

TEST(Delegate, InvocationRunsOverTheListAsItStoodWhenItBegan) {
    engine::Delegate<void()> d;
    std::vector<std::string> log;
    engine::HandlerKey late{};
    auto lateHandler = engine::Delegate<void()>::Make([&] { log.push_back("late"); });
    d.Add([&] {
        log.push_back("first");
        d.Remove(lateHandler);                        // still runs this time
        d.Add([&] { log.push_back("added"); });        // first runs next time
    });
    d.Add(lateHandler);
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
    (void)late;
    log.clear();
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

// An invocation of a list whose count reads 0 is skipped: the count must follow every
// change, the ones made while an invocation holds the list included.
TEST(Delegate, CountFollowsEveryChangeAlsoDuringAnInvocation) {
    engine::Delegate<void()> d;
    std::vector<std::size_t> seen;
    auto second = engine::Delegate<void()>::Make([&] { seen.push_back(d.Count()); });
    struct Case {
        const char* what;
        std::function<void()> inside;  // run by the first handler
        std::size_t after;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, 2},
        {"an add", [&] { d.Add([] {}); }, 3},
        {"a removal", [&] { d.Remove(second); }, 1},
        {"a clear", [&] { d.Clear(); }, 0},
    };
    for (const Case& c : cases) {
        d.Clear();
        seen.clear();
        d.Add([&] {
            c.inside();
            seen.push_back(d.Count());
        });
        d.Add(second);
        EXPECT_EQ(d.Count(), 2u) << c.what;
        d.Invoke();
        EXPECT_EQ(d.Count(), c.after) << c.what;
        // The second handler still runs: the invocation holds the list as it began.
        EXPECT_EQ(seen, (std::vector<std::size_t>{c.after, c.after})) << c.what;
        EXPECT_EQ(d.HasSubscribers(), c.after > 0) << c.what;
    }
}

TEST(Delegate, ThrowingHandlerEndsTheInvocation) {
    engine::Delegate<void(int)> d;
    int after = 0;
    d.Add([](int) { throw std::runtime_error("boom"); });
    d.Add([&](int) { ++after; });
    EXPECT_THROW(d.Invoke(1), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(Delegate, TokensAndScopedConnections) {
    engine::Delegate<void(int)> d;
    int sum = 0;
    auto key = d.Add([&](int v) { sum += v; });
    {
        auto c = d.Connect([&](int v) { sum += 100 * v; });
        d.Invoke(1);
        EXPECT_EQ(sum, 101);
    }
    d.Invoke(1);
    EXPECT_EQ(sum, 102);
    d.Remove(key);
    EXPECT_FALSE(d.HasSubscribers());

    // A connection that outlives its delegate disconnects harmlessly.
    auto* owned = new engine::Delegate<void(int)>();
    auto c = owned->Connect([](int) {});
    delete owned;
    c.Disconnect();
}

TEST(Delegate, AddRemoveInvokeFromSeveralThreads) {
    engine::Delegate<void()> d;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto k = d.Add([&] { ++calls; });
                d.Invoke();
                d.Remove(k);
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_FALSE(d.HasSubscribers());
    EXPECT_GE(calls.load(), 800);
}

}  // namespace

// A listener kept by a static that outlives the first binding lets go in its destructor,
// at exit, after later statics are gone; the sanitizer build catches a binding that reads one.
struct LateLeaver {
    engine::Delegate<void(int)>* event = nullptr;
    void On(int) {}
    ~LateLeaver() {
        if (event) event->Remove(engine::Delegate<void(int)>::Bind(this, &LateLeaver::On));
    }
};

TEST(Delegate, AListenerHeldUntilExitCanStillLeave) {
    static engine::Delegate<void(int)> event;
    static LateLeaver leaver;  // made before its first binding, so destroyed after what that binding made
    leaver.event = &event;
    event.Add(engine::Delegate<void(int)>::Bind(&leaver, &LateLeaver::On));
    EXPECT_EQ(event.Count(), 1u);
}
