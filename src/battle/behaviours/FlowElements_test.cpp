// Listeners, messages, waits and checks of behaviour graphs, on live characters.
#include <gtest/gtest.h>

#include "battle/behaviours/BehaviourTestKit.h"
#include "battle/behaviours/MessageElements.h"

namespace {

using FlowElementTest = BehaviourTest;
// Plain numbers, so they can stand where the graphs also use message ids such as 400.
constexpr int Inite = static_cast<int>(CharacterEventTP::Inite);
constexpr int RemoveSkill = static_cast<int>(CharacterEventTP::RemoveSkill);

// In each `E`, the first number is the message that starts the element and the second the message
// it passes on. `Count` on that second number therefore shows how often the element has fired.
TEST_F(FlowElementTest, StateListenersReactToTheirExactStackAndNotToACampChange) {
    CharacterActionControl* c = Behave({E("OnAddState", Inite, 300, R"(,"State":1,"Num":2)"),
                                        E("OnRemoveState", Inite, 301, R"(,"State":4)")});
    std::vector<int> afterEachStack;
    for (int i = 0; i < 3; ++i) {
        c->AddState(CharacterState::Vertigo, nullptr);
        afterEachStack.push_back(Count(c, 300));
    }
    // The holders go 1, 2, 3 while `Num` is 2, so a listener that took "at least" would give 0, 1,
    // 2 here.
    EXPECT_EQ(afterEachStack, (std::vector<int>{0, 1, 1})) << "the second stack only";

    // Camp changes have their own id: leaving the enemy camp (4) is no Charm removal.
    c->ChangeCamp(CampTP::Player);
    ASSERT_EQ(c->CampType, CampTP::Player);
    EXPECT_EQ(Count(c, 301), 0);
    c->AddState(CharacterState::Charm, nullptr);
    c->RemoveState(CharacterState::Charm);
    c->BroadcastListening(CharacterEventTP::RemoveState, {4});  // a designer's message with a plain number
    // The one count comes from the real Charm removal. The message after it carries 4 as an int,
    // not as a `CharacterState`, so the listener ignores it although the number matches.
    EXPECT_EQ(Count(c, 301), 1);
}

TEST_F(FlowElementTest, SkillRemovalsAreCountedOncePerMatchingCast) {
    // With a `ListeningCount` of 3, the quiet form passes on only at the third removal, and the
    // other form at the first three. The fourth finds neither listening, so both rows end on a
    // repeated number.
    struct Case {
        bool sendAll;
        std::vector<int> afterEach;  // pass-ons after each of four removals of the skill
    } cases[] = {{false, {0, 0, 1, 1}}, {true, {1, 2, 3, 3}}};
    for (const Case& k : cases) {
        CharacterActionControl* c = Behave({E("OnRemoveSkill", Inite, 310,
                                              R"(,"SkillID":2102,"ListeningCount":3,"IsSendMsgAll":)" +
                                                  std::string(k.sendAll ? "true" : "false"))});
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            // Another skill's id and the right id as text must both go uncounted. Counting either
            // would bring the total to three by the second round, and the quiet case would pass on
            // too early.
            c->BroadcastListening(RemoveSkill, {2101});
            c->BroadcastListening(RemoveSkill, {std::string("2102")});
            c->BroadcastListening(RemoveSkill, {2102});
            seen.push_back(Count(c, 310));
        }
        EXPECT_EQ(seen, k.afterEach) << "IsSendMsgAll " << k.sendAll;
    }
}

TEST_F(FlowElementTest, BuffListenersPassTheAddedBuffOnAndIgnoreOthers) {
    const std::string more = R"(,"BuffIDList":[3001],"IsListeningOne":true)";
    CharacterActionControl* c = Behave({E("OnAddBuff", Inite, 320, more), E("OnRemoveBuff", Inite, 321, more)});
    c->BroadcastListening(CharacterEventTP::AddBuff, {static_cast<BuffActionContr*>(nullptr)});  // refused buff
    // Not in `BuffIDList`, so neither this adding nor the removal of 3002 below may use up the
    // single hearing that `IsListeningOne` allows.
    c->AddBuff(3002, 1, nullptr, 0);
    BuffActionContr* buff = c->AddBuff(3001, 1, nullptr, 0);
    // A refused buff would leave the counts below without meaning, so the test ends here if none
    // was made.
    ASSERT_NE(buff, nullptr);
    // The listener withdrew at the first 3001, so this adding goes unheard; the second removal of
    // 3001 below does the same for the other listener.
    c->AddBuff(3001, 1, nullptr, 0);
    c->RemoveBuff(3002);
    c->RemoveBuff(3001);
    c->RemoveBuff(3001);
    EXPECT_EQ(Count(c, 320), 1);
    EXPECT_EQ(Count(c, 321), 1);
}

TEST_F(FlowElementTest, MessageCountersAndCombinersPassOnWhenTheirMessagesHaveCome) {
    // Each `afterEach` is a running total after every message. The counter passes on at the first
    // and third of four messages. The merge ignores a repeated 100 and waits for 101, then does
    // not fire again at the second 101. The relay fires at whichever message comes first and
    // ignores the rest.
    struct Case {
        const char* name;
        std::string element;
        std::vector<int> messages;
        std::vector<int> afterEach;
    } cases[] = {
        {"counting three", E("ListeningMsgNum", Inite, 330, R"(,"Msg":100,"Count":3)"), {100, 100, 100, 100}, {1, 1, 2, 2}},
        {"all of them", E("MergeMsg", Inite, 330, R"(,"MergeMsg":[100,101])"), {100, 100, 101, 101}, {0, 0, 1, 1}},
        {"any of them", E("MsgRelay", Inite, 330, R"(,"MergeMsg":[100,101])"), {101, 100, 101}, {1, 1, 1}},
    };
    for (const Case& k : cases) {
        CharacterActionControl* c = Behave({k.element});
        std::vector<int> seen;
        for (int m : k.messages) {
            c->BroadcastListening(m);
            seen.push_back(Count(c, 330));
        }
        EXPECT_EQ(seen, k.afterEach) << k.name;
    }

    // A counter taken from the pool by another character counts from 0 again.
    CharacterActionControl* first = Behave({E("ListeningMsgNum", Inite, 330, R"(,"Msg":100,"Count":3)")});
    first->BroadcastListening(100);
    first->BroadcastListening(100);
    first->ActionMananger->RecoveryDestroy();
    // One spare action confirms that the destroyed character gave its counter back before the
    // second character asks for one.
    ASSERT_EQ(ListeningMsgNumCharacterAction::SpareCount(), 1u);
    CharacterActionControl* second = Behave({E("ListeningMsgNum", Inite, 330, R"(,"Msg":100,"Count":3)")});
    second->BroadcastListening(100);
    EXPECT_EQ(Count(second, 330), 1);
}

TEST_F(FlowElementTest, AWaitPassesOnAfterItsTimeUnlessStopped) {
    struct Case {
        const char* name;
        int stopMsg;  // broadcast after 1 s; -1 for none
        std::vector<int> expected;
    } cases[] = {
        {"not stopped", -1, {340}},
        {"stopped without passing on", 400, {341}},
        {"stopped, passing on: the stopped element first", 401, {340, 342}},
    };
    for (const Case& k : cases) {
        // The wait is place 0 of the message list, which is the place both stopping elements name.
        // Messages 400 and 401 differ only in whether the stopped wait still passes on its 340.
        CharacterActionControl* c = Behave({E("WaitTime", Inite, 340, R"(,"time":2)"),
                                            E("StopAtion", 400, 341, R"(,"ActionIndex":0)"),
                                            E("StopAtion", 401, 342, R"(,"ActionIndex":0,"IsToNext":true)")});
        Pass(1);
        if (k.stopMsg >= 0) c->BroadcastListening(k.stopMsg);
        // Three seconds have then gone by, longer than the wait of two. A wait that survived the
        // stop would show up as a 340 in the second case and as a second 340 in the third.
        Pass(2);
        EXPECT_EQ(Sequence(c, {340, 341, 342}), k.expected) << k.name;
        if (k.stopMsg < 0) {
            // Asserted first, because the next line reads element 0 of the list.
            ASSERT_EQ(Times(c, 340).size(), 1u);
            EXPECT_DOUBLE_EQ(Times(c, 340)[0], 2) << "two seconds of the character's clock";
        }
    }
}

TEST_F(FlowElementTest, TheHpBandPassesOnAtTheFirstHpInsideIt) {
    // With a maximum of 100, the hits from 100 leave 70, 50 and 40: 0.7 is outside the band, 0.5
    // lies on its included upper bound, and 40 comes after the element has finished. From 50 the
    // band holds as soon as the check starts, so the count is already 1 at the first hit and stays
    // there.
    struct Case {
        std::int64_t startHp;
        std::vector<int> afterEachHit;  // hits of 30, 20, 10
    } cases[] = {{100, {0, 1, 1}}, {50, {1, 1, 1}}};
    for (const Case& k : cases) {
        // Started on a message, so the HP is set when the check begins.
        CharacterActionControl* b = Behave({E("CheckHPProgress", 350, 351, R"(,"HPProgressMin":0,"HPProgressMax":0.5)")});
        b->SetHP(k.startHp);
        b->BroadcastListening(350);
        std::vector<int> seen;
        for (int damage : {30, 20, 10}) {
            Hit(b, damage);
            seen.push_back(Count(b, 351));
        }
        EXPECT_EQ(seen, k.afterEachHit) << "from " << k.startHp;
    }
}

TEST_F(FlowElementTest, TheHouseDistanceFiresOnTheFirstFrameWithinReach) {
    CharacterActionControl* c = Behave({E("CheckToHouseDis", Inite, 360, R"(,"Dis":5)")});
    double firedX = 0;
    // The position is taken inside the listener, because the character may walk on until `Pass`
    // returns and its final x would say nothing about the moment of firing.
    c->AddListening(360, CharacterContrBase::EnemyActionEvent::Make(
                             [&](int, const CharacterContrBase::EventArgs&) { firedX = c->transform()->position().x; }));
    // A positive speed selects the "at most `Dis`" side of the check, which is the side the bounds
    // below describe.
    ASSERT_GT(c->Speed(), 0);
    Pass(3);
    ASSERT_EQ(Count(c, 360), 1);
    EXPECT_LE(firedX - HouseX, 5);
    // The frame before must still have been out of reach, so the distance can be short of 5 by
    // less than one frame's walk. At a speed of 2 and a step of 0.05 s, it would have to lie above
    // 4.9 and not above 5.
    EXPECT_GT(firedX - HouseX, 5 - c->Speed() * Dt) << "not a frame later";
}

TEST_F(FlowElementTest, EnemyAndPresenceChecksBranch) {
    // Fields left out fall back to their defaults, and several cases depend on that: `ExistMsg` is
    // -1 and sends nothing, `IsHaveNext` is true, `Num` is 1 and the HP band is 0.5 to 1. An empty
    // `expected` means that the check held the chain back.
    struct Case {
        const char* name;
        std::string element;
        std::vector<int> expected;
    } cases[] = {
        {"no such enemy", E("IsExistEnemyID", Inite, 201, R"(,"SoldierID":7102,"ExistMsg":199,"NoExistMsg":200)"),
         {200, 201}},
        {"enemy there, no message for it", E("IsExistEnemyID", Inite, 201, R"(,"SoldierID":7101,"NoExistMsg":200)"),
         {201}},
        {"buff absent", E("IsHaveBuff", Inite, 201, R"(,"BuffID":3001,"IsHaveNext":false)"), {201}},
        {"buff absent, asked present", E("IsHaveBuff", Inite, 201, R"(,"BuffID":3001)"), {}},
        {"state below its count", E("IsHaveState", Inite, 201, R"(,"State":3,"Num":1)"), {}},
        {"state absent, asked absent", E("IsHaveState", Inite, 201, R"(,"State":3,"IsHaveNext":false)"), {201}},
        {"maximum HP at its base", E("CheckOrMaxHPRata", Inite, 201, ""), {201}},
        {"maximum HP not raised", E("CheckOrMaxHPRata", Inite, 201, R"(,"HPProgressMin":1.5,"HPProgressMax":2)"), {}},
    };
    for (const Case& k : cases) {
        CharacterActionControl* c = Behave({k.element});
        // 199 is watched as well, so an enemy found by mistake would show in the first case. The
        // order matters too: the answer 200 has to come before the element's own 201.
        EXPECT_EQ(Sequence(c, {199, 200, 201}), k.expected) << k.name;
    }

    // These start on 210 instead of at the beginning, which leaves time to add the buff before the
    // checks look. The single buff has to satisfy both the buff check and the state check with its
    // one holder.
    CharacterActionControl* c = Behave({E("IsHaveBuff", 210, 201, R"(,"BuffID":3001)"),
                                        E("IsHaveState", 210, 202, R"(,"State":3,"Num":1)")});
    c->AddBuff(3001, 1, nullptr, 0);  // a slowing buff
    c->BroadcastListening(210);
    EXPECT_EQ(Sequence(c, {201, 202}), (std::vector<int>{201, 202}));

    c = Behave({E("CheckOrMaxHPRata", 210, 201, R"(,"HPProgressMin":1.5,"HPProgressMax":2)")});
    // Half as much again makes the ratio 1.5, exactly the lower bound of the band, which counts as
    // inside.
    c->AddMaxHPRota(0.5f);
    c->BroadcastListening(210);
    EXPECT_EQ(Sequence(c, {201}), (std::vector<int>{201})) << "maximum HP raised by half";
}

TEST_F(FlowElementTest, StoppingAnEmptyPlaceLeavesTheOtherListAlone) {
    // The message list holds only place 0, while the order list in the second argument does have a
    // place 1, the wait that passes on 343. If the stop reached that list, 343 would be sent at
    // once because of `IsToNext`.
    CharacterActionControl* c = Behave({E("StopAtion", 400, 341, R"(,"ActionIndex":1,"IsToNext":true)")},
                                       {E("WaitTime", Inite, 340, R"(,"time":1)"),
                                        E("WaitTime", Inite, 343, R"(,"time":1)")});
    c->BroadcastListening(400);  // a message-list place never reaches the order list
    // The stopping element still passes on its own 341 although it found nothing to stop.
    EXPECT_EQ(Sequence(c, {340, 341, 343}), (std::vector<int>{341}));
    Pass(1.5);
    // Both waits end after their full second, in the order they are listed.
    EXPECT_EQ(Sequence(c, {340, 341, 343}), (std::vector<int>{341, 340, 343}));
}

// Indexes that point a graph at itself or outside its list, and HP bands that cannot
// hold, are named in one line each when the file is read; the graph then runs with the
// defaults where the written value would change the battle for good.
TEST_F(FlowElementTest, ChainIndexesAndBandsThatCannotHoldAreReportedAndFallBack) {
    // Each element carries one mistake, in the order of `lines`: a repeating wait that starts
    // itself, a single-use wait that does the same, a place outside the list of six, a place that
    // is the element's own, and the bands 0/0 and 2/1.
    CharacterActionControl* c =
        Behave({E("WaitTime", 420, 420, R"(,"time":1,"IsAtionOne":false)"), E("WaitTime", 421, 421, R"(,"time":1)"),
                E("StopAtion", 422, 423, R"(,"ActionIndex":7)"), E("StopAtion", 424, 425, R"(,"ActionIndex":3)"),
                E("CheckHPProgress", 426, 427, R"(,"HPProgressMin":0,"HPProgressMax":0)"),
                E("CheckOrMaxHPRata", 428, 429, R"(,"HPProgressMin":2,"HPProgressMax":1)")});
    const char* lines[] = {
        "test 的 ElementMsgArray[0] WaitTimeCharacterData 的 NextActionMsg = 420 指向自己的开始消息, 会无限循环, "
        "改为-1",
        "test 的 ElementMsgArray[1] WaitTimeCharacterData 的 NextActionMsg = 421 指向自己的开始消息 (元素只触发一次",
        "test 的 ElementMsgArray[2] StopAtionCharacterData 的 ActionIndex = 7 超出它的列表 (共6个)",
        "test 的 ElementMsgArray[3] StopAtionCharacterData 的 ActionIndex = 3 指向自己",
        "test 的 ElementMsgArray[4] CheckHPProgressCharacterData 的 HPProgressMin/HPProgressMax = 0.000000/0.000000 "
        "的范围不可能满足, 改为默认值 0.5/1",
        "test 的 ElementMsgArray[5] CheckOrMaxHPRataCharacterData 的 HPProgressMin/HPProgressMax = 2.000000/1.000000",
    };
    for (const char* line : lines) EXPECT_EQ(LinesWith(line).size(), 1u) << line;
    // The total equals the number of expected lines, so no further designer error may be logged
    // for this graph.
    EXPECT_EQ(LinesWith("策划数据错误").size(), std::size(lines));

    c->BroadcastListening(420);
    Pass(3.5);
    // The one 420 is the broadcast made above. A wait that kept restarting itself would add one at
    // 1, 2 and 3 seconds and bring the count to 4.
    EXPECT_EQ(Count(c, 420), 1) << "the wait no longer starts itself every second";
    // At full HP both ratios are 1. Neither written band contains 1, so hearing 427 and 429 shows
    // that the replacements are in use.
    for (int start : {426, 428}) c->BroadcastListening(start);
    EXPECT_EQ(Sequence(c, {427, 429}), (std::vector<int>{427, 429})) << "full HP lies in the default band";
}

}  // namespace
