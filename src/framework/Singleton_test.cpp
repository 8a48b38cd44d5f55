/*
 * Checks the plain singletons and the component singletons: creation under contention, retry after
 * a failed constructor, dropping twice and making a new instance. Small local classes stand in for
 * services, and two global counters steer or observe their constructors. The component tests also
 * step the loop, so that destroyed objects are gone before the next check.
 */
#include "framework/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"
#include "framework/GameDriver.h"
#include "framework/SingletonBehaviour.h"

namespace {

std::atomic<int> g_constructed{0};
std::atomic<int> g_failuresLeft{0};

class SlowService : public NuvoFramework::Singleton::Singleton<SlowService> {
public:
    SlowService() {
        ++g_constructed;
        // Keeps the constructor running long enough for the other threads to arrive while the
        // instance is still unset.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

class Flaky : public NuvoFramework::Singleton::Singleton<Flaky> {
public:
    Flaky() {
        // With the counter at 1 the first construction throws and leaves 0; the second finds 0,
        // which is not above 0, and succeeds.
        if (g_failuresLeft-- > 0) throw std::runtime_error("not yet");
    }
};

class ScriptSide : public ScriptBaseModel::Singleton::Singleton<ScriptSide> {};

using SingletonTest = engine::testing::EngineTest;

TEST_F(SingletonTest, ConcurrentFirstAccessMakesOneInstance) {
    g_constructed = 0;
    std::vector<SlowService*> seen(8);
    std::vector<std::thread> threads;
    // The vector has its full size beforehand and each thread writes its own slot, so the writes
    // need no lock.
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &SlowService::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(g_constructed.load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST_F(SingletonTest, ThrowingConstructorLeavesItUnsetAndTheNextAccessRetries) {
    g_failuresLeft = 1;
    // The exception leaves Create before the owner or the pointer is set, and the lock guard
    // releases the mutex on the way out, so the next access can try again.
    EXPECT_THROW(Flaky::Instance(), std::runtime_error);
    EXPECT_FALSE(Flaky::HasInstance());
    EXPECT_NO_THROW(Flaky::Instance());
    EXPECT_TRUE(Flaky::HasInstance());
}

TEST_F(SingletonTest, DoDestroyTwiceIsHarmlessAndTheNextAccessMakesANewOne) {
    ScriptSide& a = ScriptSide::Instance();
    // Empties the holder, so the second call below finds nothing to retire.
    a.DoDestroy();
    EXPECT_FALSE(ScriptSide::HasInstance());
    a.DoDestroy();  // `a` is kept alive until the next reset
    ScriptSide::Instance();
    EXPECT_TRUE(ScriptSide::HasInstance());
}

class Widget : public NuvoFramework::Singleton::SingletonBehaviour<Widget> {};

TEST_F(SingletonTest, ComponentSingletonMadeOnANamedSurvivingObject) {
    GameDriver* driver = GameDriver::Instance();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->gameObject()->name(), "_Singleton(GameDriver)");
    EXPECT_EQ(driver->gameObject()->scene(), engine::World::Get().dontDestroyScene());
    EXPECT_EQ(GameDriver::Instance(), driver);
}

TEST_F(SingletonTest, ComponentSingletonFoundInTheSceneIsKeptAndMarkedToSurvive) {
    auto* obj = engine::SceneObject::Create("Existing");
    auto* w = obj->AddComponent<Widget>();
    // Counted after the object and its component exist, so an equal count later shows that
    // Instance() found the widget and made nothing new.
    std::size_t before = engine::Object::LiveCount();
    EXPECT_EQ(Widget::Instance(), w);
    EXPECT_EQ(engine::Object::LiveCount(), before);
    EXPECT_EQ(obj->scene(), engine::World::Get().dontDestroyScene());
}

TEST_F(SingletonTest, ComponentSingletonIsMadeAgainAfterItsObjectIsDestroyed) {
    // A Ref notices when its object is destroyed, which a plain pointer could not show; its id can
    // still be compared afterwards.
    engine::Ref<Widget> first = Widget::Instance();
    engine::Destroy(first->gameObject());
    engine::Loop::Step(0.02);
    Widget* second = Widget::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first);
    EXPECT_NE(first.id(), second->GetInstanceID());
    EXPECT_TRUE(second->IsAlive());

    second->DoDestroy();
    // The first call has already unset the stored reference, so this one finds no live instance
    // and does nothing.
    second->DoDestroy();
    engine::Loop::Step(0.02);
    // HasInstance() looks without creating; Instance() here would make a third widget.
    EXPECT_FALSE(Widget::HasInstance());
}

}  // namespace
