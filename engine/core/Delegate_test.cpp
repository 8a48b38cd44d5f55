#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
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

// A handler that leaves during its own broadcast and comes back before the next, at each
// place in the list: the change goes to the spare list from the second broadcast on.
TEST(Delegate, AHandlerLeavingDuringItsBroadcastKeepsTheOthersCalledOnce) {
    for (std::size_t place = 0; place < 3; ++place) {
        engine::Delegate<void()> d;
        std::vector<std::string> log;
        engine::Delegate<void()>::Handler leaver;
        leaver = engine::Delegate<void()>::Make([&] {
            log.push_back("leaver");
            d.Remove(leaver);
        });
        std::vector<std::string> order;
        for (std::size_t i = 0; i < 3; ++i) {
            if (i == place) {
                order.push_back("leaver");
                d.Add(leaver);
            } else {
                const std::string name = "h" + std::to_string(i);
                order.push_back(name);
                d.Add([&log, name] { log.push_back(name); });
            }
        }
        for (int round = 0; round < 4; ++round) {
            log.clear();
            d.Invoke();
            EXPECT_EQ(log, order) << "place " << place << " round " << round;
            EXPECT_EQ(d.Count(), 2u);
            log.clear();
            d.Invoke();
            order.erase(std::find(order.begin(), order.end(), "leaver"));
            EXPECT_EQ(log, order) << "place " << place << " round " << round << ", after it left";
            order.push_back("leaver");
            d.Add(leaver);
        }
    }
}

// The list a removal ran under is kept for the next copy: what its removed handlers hold
// must still go, by the next broadcast at the latest.
TEST(Delegate, AHandlerThatLeftDuringItsBroadcastLetsGoOfWhatItHolds) {
    engine::Delegate<void()> d;
    auto held = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = held;
    engine::HandlerKey key{};
    key = d.Add([&d, &key, held] { d.Remove(key); });
    held.reset();
    int calls = 0;
    d.Add([&] { ++calls; });
    d.Invoke();
    d.Invoke();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(calls, 2);
}

// A removal during a broadcast nested in another broadcast of the same list, while the
// outer one still holds the list the spare would be.
TEST(Delegate, LeavingDuringANestedBroadcast) {
    engine::Delegate<void()> d;
    std::vector<std::string> log;
    int depth = 0;
    d.Add([&] {
        log.push_back("outer" + std::to_string(depth));
        if (depth++ == 0) d.Invoke();
        --depth;
    });
    engine::Delegate<void()>::Handler leaver;
    leaver = engine::Delegate<void()>::Make([&] {
        log.push_back("leaver");
        d.Remove(leaver);
    });
    d.Add(leaver);
    d.Add([&] { log.push_back("tail"); });
    // The nested broadcast runs whole inside the first handler; the outer one then goes
    // on over the list as it began, the leaver included. Back, the leaver comes last.
    const std::vector<std::string> first = {"outer0", "outer1", "leaver", "tail", "leaver", "tail"};
    const std::vector<std::string> later = {"outer0", "outer1", "tail", "leaver", "tail", "leaver"};
    for (int round = 0; round < 3; ++round) {
        log.clear();
        d.Invoke();
        EXPECT_EQ(log, round == 0 ? first : later) << "round " << round;
        EXPECT_EQ(d.Count(), 2u);
        d.Add(leaver);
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
