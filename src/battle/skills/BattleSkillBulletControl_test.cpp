/*
 * Drives a bullet and its elements through the probe actions of the test kit and compares the
 * order of what happened with an expected list. Each test builds a skill from `E` entries, starts
 * the launcher, then pushes things along with broadcasts, frames or direct stops. The entry's
 * first number is the id it listens to and the second the id it passes on, with -1 for none. What
 * ran is read back through `Log()`, while hooks and listeners write to local lists, so order is
 * checked as well as content. `StartLauncher` comes first, as it sends the broadcast of id 0 that
 * sets the elements going.
 */
#include "battle/skills/SkillTestKit.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

/// Two callables with identities of their own, for the delay table.
struct Calls {
    // One list for both methods, so a test sees the order across them and not just how often each
    // ran.
    Strings order;
    void A() { order.push_back("a"); }
    void B() { order.push_back("b"); }
};

}  // namespace

TEST_F(SkillTest, ZeroDelayChainsRunDepthFirstInsideTheStartBroadcast) {
    // "a" passes on 10, which runs "b", which passes on 11 and runs "d", all before "c", the next
    // listener of 0. With `JumpTo` 20, "jump-goes" sends 20 in place of its 12, so "jumped" runs
    // and "never" does not.
    BattleSkillBulletControl* bullet = Bullet(Skill(json::array({
        E("a", 0, 10), E("c", 0, -1), E("b", 10, 11), E("d", 11, -1),
        E("jump-stays", 0, -1, {{"JumpTo", 20}}),  // its data says never pass on
        E("jump-goes", 0, 12, {{"JumpTo", 20}}), E("never", 12, -1), E("jumped", 20, -1),
    })));
    bullet->StartLauncher();
    EXPECT_EQ(Log(), (Strings{"a", "b", "d", "c", "jump-stays", "jump-goes", "jumped"}));
}

TEST_F(SkillTest, ElementsHearTheirIdInListOrderAndOnlyOneShotsStopListening) {
    BattleSkillBulletControl* bullet = Bullet(Skill(json::array({
        E("again", 5, -1, {{"IsAtionOne", false}}), E("once", 5, -1),
        // stops "late" during the broadcast that also starts it: it still runs in it
        E("remover", 6, -1, {{"IsAtionOne", false}}), E("late", 6, -1, {{"Idx", 3}, {"IsAtionOne", false}}),
    })));
    bullet->StartLauncher();
    // Idx 3 is "late", so this listener stops an element that listens to the very id being sent.
    bullet->AddListening(6, BattleSkillBulletControl::MsgEvent::Make([&](int, const auto&) { bullet->RemoveAction(3); }));
    // The first round runs both elements and the next two only "again", since "once" keeps the
    // default and leaves the list after its first run.
    for (int i = 0; i < 3; ++i) bullet->BroadcastListening(5);
    EXPECT_EQ(Log(), (Strings{"again", "once", "again", "again"}));

    // The log is static and outlives the first half, so it is emptied to judge the broadcast of 6
    // on its own.
    ProbeSkillAction::log.clear();
    bullet->BroadcastListening(6);
    EXPECT_EQ(Log(), (Strings{"remover", "late", "stop late"}));
    bullet->BroadcastListening(99);  // nobody listens
}

TEST_F(SkillTest, TheDelayTableFiresOneDueEntryPerFrameAndKeepsTheFirstDueTime) {
    BattleSkillBulletControl* bullet = Bullet(Skill(json::array()));
    bullet->StartLauncher();
    Calls calls;
    using Delay = BattleSkillBulletControl::DelayEvent;
    bullet->AddDelayFunc(0, Delay::Bind(&calls, &Calls::A));
    EXPECT_EQ(calls.order, Strings{"a"}) << "no delay runs before returning";

    // Frames here are 0.125 s long: three of them bring `curTime` to 0.375. Both entries of 0.25 s
    // therefore come due on the second frame. The later request for `A` at 2 s is turned down with
    // a log line and leaves the first due time alone; had it replaced it, `A` would be missing
    // below.
    bullet->AddDelayFunc(0.25f, Delay::Bind(&calls, &Calls::A));
    bullet->AddDelayFunc(0.25f, Delay::Bind(&calls, &Calls::B));
    bullet->AddDelayFunc(2, Delay::Bind(&calls, &Calls::A));
    EXPECT_TRUE(Logged("当前延迟跟新方法已经注册"));
    Frames(1);
    EXPECT_EQ(calls.order.size(), 1u);
    Frames(1);  // both due now: one per frame, in the table's order
    EXPECT_EQ(calls.order, (Strings{"a", "a"}));
    Frames(1);
    EXPECT_EQ(calls.order, (Strings{"a", "a", "b"}));
    EXPECT_FLOAT_EQ(bullet->curTime, 0.375f);

    bullet->AddDelayFunc(0.125f, Delay::Bind(&calls, &Calls::B));
    // A newly bound delegate has to equal the registered one, so entries are matched by object and
    // method, not by delegate instance.
    bullet->RemoveDelayFunc(Delay::Bind(&calls, &Calls::B));
    // Two frames are 0.25 s, well past the 0.125 s asked for, so an entry still in the table would
    // have shown up as a fourth call.
    Frames(2);
    EXPECT_EQ(calls.order.size(), 3u);
}

TEST_F(SkillTest, AStartDelayWaitsOnTheBulletClockAndRecyclingWithdrawsIt) {
    auto skill = Skill(json::array({E("slow", 0, 1, {{"StartDelayTime", 0.25}, {"Hold", true}}),
                                    E("slower", 0, -1, {{"StartDelayTime", 0.5}})}));
    BattleSkillBulletControl* bullet = Bullet(skill);
    bullet->StartLauncher();
    // The clock stands at 0.125 after this frame and at 0.25 after the next, which is when "slow"
    // is due.
    Frames(1);
    EXPECT_TRUE(Log().empty());
    Frames(1);
    EXPECT_EQ(Log(), Strings{"slow"});
    // Triggered counts as realised, so recycling cleans up; the waiting work never runs.
    bullet->ActionList[1]->RecoveryDestroy();
    // Brings the clock to 0.75, past the 0.5 at which "slower" would have run; only its clean-up
    // is in the log.
    Frames(4);
    EXPECT_EQ(Log(), (Strings{"slow", "stop slower"}));
}

TEST_F(SkillTest, AStopRunsTheHookTheCleanUpTheStopMessageThenPassesOn) {
    BattleSkillBulletControl* bullet =
        Bullet(Skill(json::array({E("idle", 7, 8, {{"Hold", true}}), E("held", 17, 8, {{"Hold", true}})})));
    bullet->StartLauncher();
    Strings order;
    // The hook, the listener of 4 and the listener of 8 share one list, which is how their
    // relative order becomes visible.
    bullet->StopCallBack.Add([&](BattleSkillActionInterface*) { order.push_back("hook"); });
    bullet->AddListening(4, BattleSkillBulletControl::MsgEvent::Make([&](int, const auto& args) {
        // `any_cast` needs the exact stored type, so the sender must pack a
        // `BattleSkillActionInterface*`; a pointer to a derived class would throw. Both elements
        // are expected to report index 0.
        order.push_back(std::any_cast<BattleSkillActionInterface*>(args.at(0))->Idx() == 0 ? "stop message" : "?");
    }));
    bullet->AddListening(8, BattleSkillBulletControl::MsgEvent::Make([&](int, const auto&) { order.push_back("next"); }));

    // Never triggered: no clean-up, and its next id is not copied from the data yet.
    bullet->ActionList[0]->StopAction(true);
    // "next" is absent although the data says 8: the id to pass on is only taken over when the
    // element is triggered.
    EXPECT_EQ(order, (Strings{"hook", "stop message"}));
    EXPECT_TRUE(Log().empty());

    order.clear();
    // With `Hold` the element stays realised after its trigger and keeps back its next id until it
    // is stopped, so "next" appears only after `StopAction`.
    bullet->BroadcastListening(17);
    auto* held = static_cast<ProbeSkillAction*>(bullet->ActionList[1].get());
    EXPECT_TRUE(held->isRealization);
    held->StopAction(true);
    EXPECT_EQ(Log(), (Strings{"held", "stop held"}));
    EXPECT_EQ(order, (Strings{"hook", "stop message", "next"}));
    EXPECT_TRUE(held->isStop);
    EXPECT_FALSE(held->isRealization);

    bullet->BroadcastListening(17);
    EXPECT_EQ(Log().size(), 2u) << "a stopped one-shot no longer listens";
}

TEST_F(SkillTest, SelectionAnnouncesOnlyRealChanges) {
    BattleSkillBulletControl* bullet = Bullet(Skill(json::array()));
    bullet->StartLauncher();
    ProbeCharacter* a = Make(CampTP::Enemy, {0, 0, 0});
    ProbeCharacter* b = Make(CampTP::Enemy, {1, 0, 0});
    ProbeCharacter* refused = Make(CampTP::Player, {2, 0, 0});
    Strings heard;
    // Selecting sends id 1 and deselecting id 2, each with the character as first argument. The id
    // is captured by value because the handlers run long after the loop variable is gone.
    for (int id : {1, 2})
        bullet->AddListening(id, BattleSkillBulletControl::MsgEvent::Make([&, id](int, const auto& args) {
            heard.push_back(std::to_string(id) + (std::any_cast<CharacterContrBase*>(args.at(0)) == a ? "a" : "b"));
        }));
    bullet->AddSelectCallBack.Add([&](CharacterContrBase*) { heard.push_back("added"); });
    bullet->RemoveSelectCallBack.Add([&](CharacterContrBase*) { heard.push_back("removed"); });
    // Returning true means the character is refused.
    bullet->SelectFiltCallBack = [&](CharacterContrBase* c) { return c == refused; };

    struct Step {
        const char* what;
        std::function<void()> act;
        Strings heard;
        std::size_t selected;
    };
    // The steps build on one another and must keep their order: "add a again" needs the first
    // step, and "remove a" leaves the one character that "reset" then drops without a message.
    const std::vector<Step> steps = {
        {"add a", [&] { bullet->AddSelect(a); }, {"1a", "added"}, 1},
        {"add a again", [&] { bullet->AddSelect(a); }, {}, 1},
        {"add refused", [&] { bullet->AddSelect(refused); }, {}, 1},
        {"remove unselected", [&] { bullet->RemoveSelect(b); }, {}, 1},
        {"add b", [&] { bullet->AddSelect(b); }, {"1b", "added"}, 2},
        {"remove a", [&] { bullet->RemoveSelect(a); }, {"2a", "removed"}, 1},
        {"reset", [&] { bullet->ResetSelectCharacter(); }, {}, 0},
    };
    for (const Step& step : steps) {
        heard.clear();
        step.act();
        EXPECT_EQ(heard, step.heard) << step.what;
        EXPECT_EQ(bullet->GetSelectCharacter().size(), step.selected) << step.what;
    }
}

TEST_F(SkillTest, ARecycledBulletIgnoresDelaysBroadcastsAndSelectionsAndStopsItsElements) {
    BattleSkillBulletControl* bullet = Bullet(Skill(json::array({E("held", 0, -1, {{"Hold", true}}), E("later", 9, -1)})));
    bullet->StartLauncher();
    bullet->AddSelect(Make(CampTP::Enemy, {0, 0, 0}));
    int stops = 0;
    bullet->StopCallBack.Add([&](BattleSkillActionInterface*) { ++stops; });
    bullet->RecoveryDestroy();
    EXPECT_EQ(Log(), (Strings{"held", "stop held"}));
    // "held" was running and "later" never triggered; both reach the hook, but only "held" has a
    // clean-up to log.
    EXPECT_EQ(stops, 2) << "each element's stop still reaches the hook";
    EXPECT_TRUE(bullet->ActionList.empty() && bullet->GetSelectCharacter().empty());
    EXPECT_FALSE(bullet->gameObject()->IsActiveSelf());

    Calls calls;
    // On a live bullet a delay of 0 runs before the call returns, so an empty list shows that the
    // request was ignored, not postponed.
    bullet->AddDelayFunc(0, BattleSkillBulletControl::DelayEvent::Bind(&calls, &Calls::A));
    bullet->BroadcastListening(9);
    bullet->AddSelect(Make(CampTP::Enemy, {1, 0, 0}));
    EXPECT_TRUE(calls.order.empty());
    EXPECT_EQ(Log().size(), 2u);
    EXPECT_TRUE(bullet->GetSelectCharacter().empty());
}

TEST_F(SkillTest, ElementActionsArePooledPerKindAndReboundToTheirNextData) {
    auto skill = Skill(json::array({E("x", 0, -1, {{"Idx", 4}}), E("y", 0, -1, {{"Idx", 5}})}));
    BattleSkillBulletControl* bullet = Bullet(skill);
    bullet->StartLauncher();
    // The addresses are noted before the elements go back to the pool, to tell reuse from new
    // objects afterwards.
    std::vector<BattleSkillActionInterface*> first;
    for (auto& a : bullet->ActionList) first.push_back(a.get());
    bullet->SkillActionEnd();
    // The pool is shared per action kind, so the exact count also needs it to be empty when the
    // test begins.
    EXPECT_EQ(ProbeSkillAction::pool().size(), 2u);

    BattleSkillBulletControl* next = Bullet(skill);
    next->StartLauncher();
    ASSERT_EQ(next->ActionList.size(), 2u);
    EXPECT_EQ(next->ActionList[0].get(), first[0]);
    // The same object must now carry the values of its new entry; an index left over from its last
    // use would show here or in the next line.
    EXPECT_EQ(next->ActionList[0]->Idx(), 4);
    EXPECT_EQ(next->ActionList[1]->Idx(), 5);
    EXPECT_TRUE(ProbeSkillAction::pool().empty());
}
