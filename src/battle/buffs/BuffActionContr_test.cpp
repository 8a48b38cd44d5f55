/*
 * Plays buffs on a probe host and checks, mostly through a log of events, the order in which a
 * buff starts, ticks and ends. Each test defines its buffs as JSON, adds them to a host's
 * container and runs frames by hand, each worth 0.25 s of buff clock. A probe element logs `on`
 * with its name when it takes effect and `off` when that effect is undone. `TakeLog` also empties
 * the log, so a check sees only what happened since the previous one.
 */
#include <gtest/gtest.h>

#include "battle/buffs/BuffTestKit.h"

namespace {

using Log = std::vector<std::string>;

class BuffActionTest : public BuffKitTest {
protected:
    BuffActionContr* Add(ProbeCharacter* host, int id) { return host->buffManager->AddBuffAction(id, 1, nullptr, 0); }
    static int Count(const Log& log, const std::string& entry) {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

TEST_F(BuffActionTest, StartAnnouncesThenPlaysIniteAndTheFirstLoopPassThenTakesTheState) {
    Define(R"({"BuffID":701,"State":1,"LifeTime":5,"SpaceTime":1,"ElementIniteArray":[)" + E("init") +
           R"(],"ElementLoopArray":[)" + E("loop") + "]}");
    ProbeCharacter* host = Host();
    // Listens before the buff is added, because the state goes onto the host inside the add
    // itself.
    host->AddListening(CharacterEventTP::AddState, CharacterContrBase::EnemyActionEvent::Make(
                                                       [](int, const auto&) { BuffProbeLog().push_back("state"); }));
    BuffActionContr* buff = Add(host, 701);
    EXPECT_EQ(TakeLog(), (Log{"will 701", "on init", "on loop", "state"}));
    Frames(1);
    EXPECT_EQ(buff->CurTime(), 0.25f) << "hooked on the manager's tick";

    Game().GameIsStart = false;
    Frames(3);
    EXPECT_EQ(buff->CurTime(), 0.25f) << "no tick while the battle does not run";
}

// Expiry is noticed by a tick, not by the start, so even a life of 0 gets its whole start. The
// first tick plays the End list, then undoes the elements from the last started to the first.
TEST_F(BuffActionTest, ALifeOfZeroPlaysAtStartAndEndsAtTheFirstTick) {
    Define(R"({"BuffID":702,"LifeTime":0,"SpaceTime":1,"ElementIniteArray":[)" + E("init") +
           R"(],"ElementLoopArray":[)" + E("loop") + R"(],"ElementEndArray":[)" + E("end") + "]}");
    BuffActionContr* buff = Add(Host(), 702);
    EXPECT_EQ(TakeLog(), (Log{"will 702", "on init", "on loop"}));
    Frames(1);
    EXPECT_TRUE(buff->IsDestroy());
    EXPECT_EQ(TakeLog(), (Log{"on end", "off end", "off loop", "off init"}));
}

TEST_F(BuffActionTest, TheIntervalSetsHowOftenTheLoopPasses) {
    struct Case {
        float spaceTime;
        const char* loopMore;  // of the Loop element
        int passes;            // started within the start and 8 frames (2 s)
    };
    // With an interval of 0 and no delay, the start and the 8 frames give 9 passes. A
    // `NextDelayTime` of 0.5 holds each pass for two frames, so passes start at 0, 0.5, 1, 1.5 and
    // 2 s. With an interval of 1, a third pass would be due at 2.5 s, after the 2 s run here.
    const Case cases[] = {
        {-1, "", 1},                      // one pass only
        {0, "", 9},                       // every frame
        {0, R"("NextDelayTime":0.5)", 5},  // every frame once the pass has finished
        {1, "", 2},                       // at 0 and 1.25 s: the timer runs out below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spaceTime);
        Define(R"({"BuffID":703,"LifeTime":-1,"SpaceTime":)" + std::to_string(c.spaceTime) +
               R"(,"ElementLoopArray":[)" + E("loop", c.loopMore) + "]}");
        ProbeCharacter* host = Host();
        TakeLog();
        Add(host, 703);
        Frames(8);
        EXPECT_EQ(Count(TakeLog(), "on loop"), c.passes);
        // A life of -1 does not run out, so the buff is removed before the next case counts the
        // same log entry.
        host->buffManager->RemoveAllBuffAction();
    }
}

TEST_F(BuffActionTest, DelaysChainTheListsOneDueCallAFrame) {
    // Inite: a waits 1 s before the next element; the Loop pass is not held by it.
    Define(R"({"BuffID":704,"LifeTime":-1,"SpaceTime":-1,"ElementIniteArray":[)" + E("a", R"("NextDelayTime":1)") +
           "," + E("b", R"("NextDelayTime":0.5)") + "," + E("c") + R"(],"ElementLoopArray":[)" + E("loop") + "]}");
    BuffActionContr* buff = Add(Host(), 704);
    EXPECT_EQ(TakeLog(), (Log{"will 704", "on a", "on loop"}));
    // Four frames reach the 1 s that `a` asks for; two more cover the 0.5 s of `b`. The last step
    // is therefore due at 1.5 s, counted from when each element finished and not from the buff's
    // start.
    Frames(4);
    EXPECT_EQ(TakeLog(), Log{"on b"});
    Frames(2);
    EXPECT_EQ(TakeLog(), Log{"on c"}) << "each element re-registers the list's next step";
    EXPECT_EQ(buff->ElementActions().size(), 4u);

    // Two starts due on the same clock run on consecutive frames.
    Define(R"({"BuffID":705,"LifeTime":-1,"ElementIniteArray":[)" + E("x", R"("StartDelayTime":0.5)") +
           R"(],"ElementLoopArray":[)" + E("y", R"("StartDelayTime":0.5)") + "]}");
    // Buff 704 may keep running beside this one: its single Loop pass is over and its Inite list
    // is finished, so it adds nothing to the log.
    Add(Host(), 705);
    TakeLog();
    Frames(2);
    EXPECT_EQ(TakeLog(), Log{"on x"});
    Frames(1);
    EXPECT_EQ(TakeLog(), Log{"on y"});
}

TEST_F(BuffActionTest, APendingCallKeepsItsFirstDueTime) {
    Define(R"({"BuffID":706,"LifeTime":-1})");
    BuffActionContr* buff = Add(Host(), 706);
    int runs = 0;
    BuffCallback call = engine::Delegate<void()>::Make([&] { ++runs; });
    buff->AddDelayFunc(1, call);
    // The same handle is passed again, so this is the entry already in the table and the shorter
    // delay is ignored. Three frames reach 0.75 s without a run; the fourth reaches the first due
    // time of 1 s.
    buff->AddDelayFunc(0.25f, call);
    EXPECT_TRUE(Logged("当前延迟跟新方法已经注册"));
    Frames(3);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    buff->AddDelayFunc(0, call);
    EXPECT_EQ(runs, 2) << "no delay: at once";
    buff->AddDelayFunc(0.25f, call);
    buff->RemoveDelayFunc(call);
    Frames(2);
    EXPECT_EQ(runs, 2);
}

TEST_F(BuffActionTest, DestructionPlaysEndThenCallsBackThenUndoesLastFirstThenGivesTheStateBack) {
    Define(R"({"BuffID":707,"State":8,"LifeTime":-1,"SpaceTime":-1,"ElementIniteArray":[)" + E("init") +
           R"(],"ElementLoopArray":[)" + E("late", R"("StartDelayTime":5)") + R"(],"ElementEndArray":[)" + E("end") +
           "," + E("never", R"("StartDelayTime":0.5)") + "]}");
    ProbeCharacter* host = Host();
    host->AddListening(CharacterEventTP::RemoveState, CharacterContrBase::EnemyActionEvent::Make(
                                                          [](int, const auto&) { BuffProbeLog().push_back("state"); }));
    BuffActionContr* buff = Add(host, 707);
    bool destroyedInCallback = false;
    buff->DestroyCallBack.Add([&](BuffActionContr* b) {
        destroyedInCallback = b->IsDestroy();
        BuffProbeLog().push_back("callback");
    });
    TakeLog();
    host->buffManager->RemoveBuffAction(buff);
    EXPECT_EQ(TakeLog(), (Log{"on end", "callback", "off end", "off init", "state"}))
        << "a delayed End element and an unrealised Loop element do nothing";
    EXPECT_TRUE(destroyedInCallback);
    EXPECT_FALSE(host->IsHaveState(CharacterState::StopMove));
    EXPECT_FALSE(buff->DestroyCallBack.HasSubscribers());
    // `init`, `late`, `end` and `never` were all started, so all four are pooled, although only
    // `init` and `end` took effect and had something to undo.
    EXPECT_EQ(ProbeBuffAction::SpareCount(), 4u) << "every action went back to its pool, once";
    // One second passes the 0.5 s at which `never` would have been due, so a call left pending
    // would show in the log.
    Frames(4);
    EXPECT_TRUE(TakeLog().empty());
}

// The state is taken after the Inite list has played, and `quit` ends its buff within that list.
// Giving a count back regardless would take the host's count from 1 to 0 while buff 708 still
// needs it.
TEST_F(BuffActionTest, ABuffThatEndsItselfWhileStartingGivesBackNoStateItNeverTook) {
    Define(R"({"BuffID":708,"State":1,"LifeTime":5})");
    Define(R"({"BuffID":709,"State":1,"LifeTime":5,"IDEqualTP":0,"ElementIniteArray":[)" +
           E("quit", R"("RemovesOwnBuff":true)") + "]}");
    ProbeCharacter* host = Host();
    Add(host, 708);
    BuffActionContr* quitting = Add(host, 709);
    ASSERT_NE(quitting, nullptr);
    EXPECT_TRUE(quitting->IsDestroy());
    EXPECT_EQ(host->StateDic[CharacterState::Vertigo], 1) << "the other buff's count stays";
    Frames(1);
    EXPECT_EQ(host->buffManager->Buffs().size(), 1u);
}

TEST_F(BuffActionTest, LifeTimeChangesNeedALiveExpiringBuff) {
    Define(R"({"BuffID":710,"LifeTime":5})");
    Define(R"({"BuffID":711,"LifeTime":-1})");
    ProbeCharacter* host = Host();
    BuffActionContr* expiring = Add(host, 710);
    BuffActionContr* forever = Add(host, 711);
    Frames(4);
    EXPECT_FALSE(forever->DelLifeTime(1));
    EXPECT_FALSE(forever->AddLifeTime(1));
    EXPECT_EQ(forever->LifeTime(), -1);
    // Four frames put the clock at 1 s; the life time grows from 5 to 6, which leaves 5. Taking 10
    // off then stops at 0 and still counts as a change.
    EXPECT_TRUE(expiring->AddLifeTime(1));
    EXPECT_EQ(expiring->leftLeftTime(), 5);
    EXPECT_TRUE(expiring->DelLifeTime(10));
    EXPECT_EQ(expiring->LifeTime(), 0) << "never below 0";
    EXPECT_FALSE(expiring->IsDestroy());
    Frames(1);
    EXPECT_TRUE(expiring->IsDestroy()) << "ends at its next tick";
    EXPECT_FALSE(expiring->AddLifeTime(1));
    EXPECT_FALSE(forever->IsDestroy());
}

TEST_F(BuffActionTest, ABuffAddedDuringATickIsFirstTickedNextFrame) {
    Define(R"({"BuffID":712,"LifeTime":-1})");
    Define(R"({"BuffID":713,"LifeTime":-1,"SpaceTime":-1,"ElementLoopArray":[)" + E("adder", R"("StartDelayTime":0.25)") +
           "]}");
    ProbeCharacter* host = Host();
    BuffActionContr* added = nullptr;
    // The start message goes out while the add is still running, so `added` is set before `Add`
    // returns. The id is checked because buff 713 announces itself with the same message.
    MsgManager::Instance().Register(BattleMsg::WillStartBuff, MsgManager::MsgDelegate::Make([&](MsgArgs* msg) {
        if (msg->Get<BuffActionContr*>(0)->BuffID == 712) added = msg->Get<BuffActionContr*>(0);
    }));
    BuffActionContr* adder = Add(host, 713);
    // Runs inside the tick of 713, once its delayed element has taken effect. `added` keeps later
    // frames from adding another buff, and the log is only read here, not emptied.
    adder->UpdateAction.Add([&] {
        if (!added && Count(BuffProbeLog(), "on adder") == 1) Add(host, 712);
    });
    Frames(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->CurTime(), 0);
    Frames(1);
    EXPECT_EQ(added->CurTime(), 0.25f);
}

}  // namespace

namespace {

TEST_F(BuffActionTest, ATickRunsInHookOrderAndSkipsWhatItUnhooksEvenWhenTheObjectIsReusedAtOnce) {
    for (int id = 720; id <= 724; ++id) Define(R"({"BuffID":)" + std::to_string(id) + R"(,"LifeTime":-1})");
    ProbeCharacter* host = Host();
    std::vector<int> ticked;
    std::function<void()> duringFirst;
    const auto add = [&](int id) {
        BuffActionContr* buff = Add(host, id);
        buff->UpdateAction.Add([&ticked, &duringFirst, id] {
            ticked.push_back(id);
            // The action is moved out before it is called, so it runs in one pass only and stays
            // alive in the temporary while it changes the list.
            if (id == 720 && duringFirst) std::exchange(duringFirst, nullptr)();
        });
        return buff;
    };
    const auto frame = [&] {
        ticked.clear();
        Frames(1);
        return ticked;
    };
    add(720);
    BuffActionContr* second = add(721);
    add(722);
    BuffContrManager* manager = BuffContrManager::Instance();
    const std::size_t hooks = manager->UpdateAction.Count();

    duringFirst = [&] { host->buffManager->RemoveBuffAction(721, false); };
    EXPECT_EQ(frame(), (std::vector<int>{720, 722})) << "unhooked before its turn";
    EXPECT_EQ(manager->UpdateAction.Count(), hooks - 1);
    EXPECT_EQ(add(723), second) << "the spare object is taken again";
    EXPECT_EQ(frame(), (std::vector<int>{720, 722, 723}));

    // The object of 722 goes back and is taken for 724 before the pass reaches its place.
    BuffActionContr* reused = nullptr;
    // The pass began with three entries: 720, 722 and 723. Removing 722 blanks the second, and
    // hooking 724 appends a fourth beyond the count the pass reads. The same object is thus in use
    // again, yet gets no tick in this frame.
    duringFirst = [&] {
        BuffActionContr* third = host->buffManager->GetBuff(722);
        host->buffManager->RemoveBuffAction(722, false);
        reused = add(724);
        EXPECT_EQ(reused, third);
    };
    EXPECT_EQ(frame(), (std::vector<int>{720, 723})) << "hooked during the pass: next frame";
    EXPECT_EQ(reused->CurTime(), 0);
    EXPECT_EQ(frame(), (std::vector<int>{720, 723, 724}));
    EXPECT_EQ(manager->UpdateAction.Count(), hooks) << "two out, two in";
}

}  // namespace
