/*
 * Drives the one shared MsgManager through integer, string and enumeration ids and checks which
 * handlers ran, in what order, and what became of the payload. Handlers made by the fixture's
 * `Recorder` append a tag to `calls`, so call order can be compared as a list of strings. The
 * tests reuse ids such as 1 and 150 and expect exact results, so they rely on starting with a bus
 * that holds no registrations.
 */
#include "framework/MsgManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/InternalEvent.h"

namespace {

// The values lie on both sides of the limits in `ToMsgId`: 150 and 151 fit, 70000 exceeds 65535
// and -1 fails the sign check. `Unnamed` has no case in `EnumName`, so its warning falls back to
// the number.
enum class GuideMsg : int { SaveGuide = 150, Unnamed = 151, TooBig = 70000, Negative = -1 };

constexpr std::string_view EnumName(GuideMsg m) {
    switch (m) {
        case GuideMsg::SaveGuide: return "SaveGuide";
        case GuideMsg::TooBig: return "TooBig";
        case GuideMsg::Negative: return "Negative";
        default: return {};
    }
}

using Handler = MsgManager::Handler;
using MsgDelegate = MsgManager::MsgDelegate;

class MsgManagerTest : public engine::testing::EngineTest {
protected:
    MsgManager& bus = MsgManager::Instance();
    std::vector<std::string> calls;

    // The lambda keeps a pointer to the fixture, so a handler from here must not run after its
    // test has ended.
    Handler Recorder(std::string tag) {
        return MsgDelegate::Make([this, tag](MsgArgs*) { calls.push_back(tag); });
    }
};

TEST_F(MsgManagerTest, UnregisteredIdsAreSilentExceptEnumIdsWhichWarnWithTheMemberName) {
    MsgArgs payload(MsgArgs::Array{1});
    // These two take the integer and string overloads, which ignore an unregistered id silently.
    // `GuideMsg` below holds the same 150 but goes through the template, which passes the member's
    // name along.
    bus.Broadcast(BattleMsg::SaveGuide, &payload);
    bus.Broadcast(InternalEvent::START_UP, &payload);
    EXPECT_TRUE(engine::Console::Lines().empty());
    EXPECT_NE(payload.Get(0), nullptr) << "no listener: the payload is left alone";

    bus.Broadcast(GuideMsg::SaveGuide, &payload);
    auto lines = LinesWith("事件未注册：");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, engine::LogType::Warning);
    EXPECT_EQ(lines[0].text, "<color=green>事件未注册：SaveGuide</color>");

    bus.Broadcast(GuideMsg::Unnamed);
    EXPECT_TRUE(Logged("事件未注册：151"));
}

TEST_F(MsgManagerTest, EnumValueAndTheSameIntegerReachTheSameListeners) {
    bus.Register(GuideMsg::SaveGuide, Recorder("enum"));
    bus.Register(BattleMsg::SaveGuide, Recorder("int"));
    // Both registrations sit in the one list for 150, since `ToMsgId` turns the enumeration value
    // into that integer before the lookup.
    bus.Broadcast(150);
    bus.Broadcast(GuideMsg::SaveGuide);
    EXPECT_THAT(calls, ::testing::ElementsAre("enum", "int", "enum", "int"));
    EXPECT_FALSE(Logged("事件未注册"));
}

TEST_F(MsgManagerTest, EnumIdsOutsideUnsigned16BitsAreAnErrorToTheCaller) {
    for (GuideMsg id : {GuideMsg::TooBig, GuideMsg::Negative}) {
        EXPECT_THROW(bus.Register(id, Recorder("x")), std::overflow_error);
        EXPECT_THROW(bus.Broadcast(id), std::overflow_error);
    }
    // A plain cut to 16 bits would turn 70000 into 4464 (70000 - 65536), so that id must have no
    // registration.
    EXPECT_FALSE(bus.Contains(70000 & 0xFFFF));
}

TEST_F(MsgManagerTest, HandlerRegisteredTwiceRunsTwiceAndTheLastUnRegisterRemovesTheId) {
    Handler h = Recorder("h");
    bus.Register(7, h);
    bus.Register(7, h);
    bus.Broadcast(7);
    EXPECT_EQ(calls.size(), 2u);

    bus.UnRegister(7, h);
    calls.clear();
    bus.Broadcast(7);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(bus.Contains(7));

    bus.UnRegister(7, h);
    EXPECT_FALSE(bus.Contains(7));
}

TEST_F(MsgManagerTest, UnRegisterOfUnknownIdOrHandlerChangesNothing) {
    Handler kept = Recorder("kept");
    bus.Register("evt", kept);
    // `Recorder` builds a new handler here, which does not equal `kept`, so the list under "evt"
    // stays as it was.
    bus.UnRegister("evt", Recorder("stranger"));
    bus.UnRegister("other", kept);
    bus.UnRegister(99, kept);
    bus.Broadcast("evt");
    EXPECT_THAT(calls, ::testing::ElementsAre("kept"));
    EXPECT_FALSE(bus.Contains("other"));
}

TEST_F(MsgManagerTest, MemberHandlersHaveIdentityByObjectAndMethod) {
    struct Listener {
        int heard = 0;
        void OnMsg(MsgArgs*) { ++heard; }
    } a, b;
    bus.Register(1, MsgDelegate::Bind(&a, &Listener::OnMsg));
    bus.Register(1, MsgDelegate::Bind(&b, &Listener::OnMsg));
    // Built afresh from `a` and the method, this handler still matches the first registration. If
    // the method alone decided, `b` would go instead, being the last match.
    bus.UnRegister(1, MsgDelegate::Bind(&a, &Listener::OnMsg));
    bus.Broadcast(1);
    EXPECT_EQ(a.heard, 0);
    EXPECT_EQ(b.heard, 1);
}

TEST_F(MsgManagerTest, BroadcastDropsThePayloadForEveryIdKind) {
    const std::vector<std::function<void(MsgArgs*)>> broadcasts{
        [&](MsgArgs* m) { bus.Broadcast(150, m); },
        [&](MsgArgs* m) { bus.Broadcast(InternalEvent::UI_SCROLL_ELEMENT, m); },
        [&](MsgArgs* m) { bus.Broadcast(GuideMsg::SaveGuide, m); },
    };
    int seen = 0;
    // -1 marks a call without payload, which keeps it apart from the 0 that means the handler has
    // not run.
    Handler reader = MsgDelegate::Make([&](MsgArgs* m) { seen = m ? m->Get<int>(0) : -1; });
    bus.Register(150, reader);
    bus.Register(InternalEvent::UI_SCROLL_ELEMENT, reader);
    for (std::size_t i = 0; i < broadcasts.size(); ++i) {
        SCOPED_TRACE(i);
        MsgArgs payload(MsgArgs::Array{42});
        seen = 0;
        broadcasts[i](&payload);
        EXPECT_EQ(seen, 42) << "handlers read the payload during the broadcast";
        EXPECT_EQ(payload.Get(0), nullptr);
        EXPECT_THROW(payload.Get<int>(0), MsgArgsMissingValue);
    }
    bus.Broadcast(150);
    EXPECT_EQ(seen, -1) << "a broadcast without payload passes none";
}

TEST_F(MsgManagerTest, ThrowingHandlerReachesTheBroadcasterAndKeepsThePayload) {
    bus.Register(3, MsgDelegate::Make([](MsgArgs*) { throw std::runtime_error("boom"); }));
    bus.Register(3, Recorder("after"));
    MsgArgs payload(MsgArgs::Array{std::string("kept")});
    EXPECT_THROW(bus.Broadcast(3, &payload), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(payload.Get<std::string>(0), "kept");
}

TEST_F(MsgManagerTest, ClearAllSilencesEverythingUntilHandlersRegisterAgain) {
    bus.Register(1, Recorder("int"));
    bus.Register("s", Recorder("string"));
    bus.ClearAll();
    bus.Broadcast(1);
    bus.Broadcast("s");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(bus.Contains(1));
    EXPECT_FALSE(bus.Contains("s"));
    bus.Register(1, Recorder("again"));
    bus.Broadcast(1);
    EXPECT_THAT(calls, ::testing::ElementsAre("again"));
}

TEST_F(MsgManagerTest, BroadcastRunsOverTheListAsItStoodWhenItBegan) {
    Handler late = Recorder("late");
    Handler second = Recorder("second");
    Handler self;
    // `self` is declared beforehand and captured by reference, because the handler needs its own
    // identity to unregister itself. Removing both entries drops id 9, and registering `late`
    // creates it anew, while the running broadcast still goes on to `second`.
    self = MsgDelegate::Make([&](MsgArgs*) {
        calls.push_back("self");
        bus.UnRegister(9, self);
        bus.UnRegister(9, second);
        bus.Register(9, late);
    });
    bus.Register(9, self);
    bus.Register(9, second);
    bus.Broadcast(9);
    EXPECT_THAT(calls, ::testing::ElementsAre("self", "second"));
    calls.clear();
    bus.Broadcast(9);
    EXPECT_THAT(calls, ::testing::ElementsAre("late"));
}

TEST_F(MsgManagerTest, HandlerMayDropTheLastRegistrationOrClearTheBusMidBroadcast) {
    // Clearing removes the map entry of the very list being run, yet the second handler is still
    // called and the payload dropped as usual, since nothing threw.
    Handler clearer = MsgDelegate::Make([&](MsgArgs*) { bus.ClearAll(); });
    bus.Register(4, clearer);
    bus.Register(4, Recorder("still runs"));
    MsgArgs payload(MsgArgs::Array{1});
    bus.Broadcast(4, &payload);
    EXPECT_THAT(calls, ::testing::ElementsAre("still runs"));
    EXPECT_EQ(payload.Get(0), nullptr);
    EXPECT_FALSE(bus.Contains(4));
}

TEST_F(MsgManagerTest, NestedBroadcastsAreDeliveredAtOnce) {
    bus.Register(1, MsgDelegate::Make([&](MsgArgs*) {
        calls.push_back("outer");
        bus.Broadcast(2);
        // Pushed after the nested call, this tag proves that id 2 was delivered before the inner
        // `Broadcast` returned.
        calls.push_back("outer end");
    }));
    bus.Register(2, Recorder("inner"));
    bus.Broadcast(1);
    EXPECT_THAT(calls, ::testing::ElementsAre("outer", "inner", "outer end"));
}

}  // namespace
