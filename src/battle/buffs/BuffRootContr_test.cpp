/*
 * Checks the buff container through its public calls: stacking by key, ordering and waiting,
 * removal, reuse of pooled actions and the update hook. Buffs are defined inline as JSON, and
 * their probe elements write to a log that shows which lists ran and in what sequence. Tests drain
 * that log with TakeLog just before the step they examine, so the next read holds only that step's
 * entries. Time advances by Frames in steps of a quarter second, so a life of 1 s lasts four
 * frames.
 */
#include <gtest/gtest.h>

#include "battle/buffs/BuffTestKit.h"

namespace {

using Log = std::vector<std::string>;

class BuffRootTest : public BuffKitTest {
protected:
    /// An ordered buff of `order` on state Other, living 1 s.
    void Ordered(int id, int order, int orderRule) {
        // The End element carries the id, so the log tells which buff ended: buff 620 writes "on
        // end 620" and "off end 620".
        Define(R"({"BuffID":)" + std::to_string(id) + R"(,"Order":)" + std::to_string(order) +
               R"(,"OrderEqualTP":)" + std::to_string(orderRule) + R"(,"LifeTime":1,"ElementEndArray":[)" +
               E("end " + std::to_string(id)) + "]}");
    }
    static int Count(const BuffRootContr& root) { return static_cast<int>(root.Buffs().size()); }
};

// Sends the same id twice to one host for each rule. The sources differ, 11 and then 22, so the
// test can tell whose copy the surviving buff plays.
TEST_F(BuffRootTest, SameKeyStacksByItsRule) {
    struct Case {
        int rule;
        float life;
        int buffs;          // on the host afterwards
        bool secondIsNone;  // the second request answered none
        float firstLife;    // of the first buff afterwards
        bool firstEnded;    // the first buff played its End list
    };
    const Case cases[] = {
        {0, 5, 2, false, 5, false},   // AloneAdd
        {1, 5, 1, false, 10, false},  // LifeTimeAdd: one buff, the lives summed
        {1, -1, 2, false, -1, false},  // LifeTimeAdd on a never-expiring buff: refused, a new one
        {3, 5, 1, true, 5, false},    // Cancel
        {2, 5, 1, false, 5, true},    // CoverAdd
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Define(R"({"BuffID":601,"IDEqualTP":)" + std::to_string(c.rule) + R"(,"LifeTime":)" + std::to_string(c.life) +
               R"(,"ElementEndArray":[)" + E("end") + "]}");
        ProbeCharacter* host = Host();
        BuffRootContr& root = *host->buffManager;
        BuffActionContr* first = root.AddBuffAction(601, 1, nullptr, 11);
        ASSERT_NE(first, nullptr);
        // Kept for the rules that must leave the first buff's life alone.
        const float firstLifeBefore = first->LifeTime();
        // Discards the first buff's start entries, so that the log below covers only the second
        // request.
        TakeLog();
        BuffActionContr* second = root.AddBuffAction(601, 1, nullptr, 22);
        EXPECT_EQ(second == nullptr, c.secondIsNone);
        EXPECT_EQ(Count(root), c.buffs);
        const Log log = TakeLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), "on end"), c.firstEnded ? 1 : 0);
        // The extension case: 5 s plus 5 s gives 10 s on the same object, and the source changes
        // to 22 because ChangeData hands it the second copy.
        if (c.rule == 1 && c.buffs == 1) {
            EXPECT_EQ(second, first);
            EXPECT_EQ(first->LifeTime(), c.firstLife);
            EXPECT_EQ(first->BuffEditorData->FromID, 22) << "the buff plays the second copy";
        } else if (c.rule != 2 && second) {
            // CoverAdd is left out because the first object may already have come back from the
            // pool as the second buff, so its life would be the new one's.
            EXPECT_EQ(first->LifeTime(), firstLifeBefore);
        }
        if (c.rule == 2) {
            EXPECT_TRUE(second->IsStartAction());
        }
        root.RemoveAllBuffAction();
    }
}

// Data is read when an element is created, so extending a buff changes later passes and the End
// list but not elements already running.
TEST_F(BuffRootTest, AnExtendedBuffPlaysTheNewCopyWhileItsStartedElementsKeepTheOld) {
    Define(R"({"BuffID":605,"IDEqualTP":1,"LifeTime":5,"SpaceTime":1,"ElementLoopArray":[)" +
           E("loop", R"("LogsSource":true)") + R"(],"ElementEndArray":[)" + E("end", R"("LogsSource":true)") + "]}");
    ProbeCharacter* host = Host();
    BuffRootContr& root = *host->buffManager;
    BuffActionContr* buff = root.AddBuffAction(605, 1, nullptr, 11);
    EXPECT_EQ(TakeLog(), (Log{"will 605", "on loop from 11"}));
    EXPECT_EQ(root.AddBuffAction(605, 1, nullptr, 22), buff);
    // Five frames are 1.25 s, enough for one more loop pass at 1 s and too short for the one at 2
    // s.
    Frames(5);
    EXPECT_EQ(TakeLog(), Log{"on loop from 22"});
    root.RemoveBuffAction(buff);
    // End reports source 22, the second copy. The two "off loop" entries are the elements of the
    // two passes, which are recycled only when the buff ends.
    EXPECT_EQ(TakeLog(), (Log{"on end from 22", "off end", "off loop", "off loop"}))
        << "the first pass's element still reads the first copy";
}

// The second buff uses Cancel, so a null answer means that the keys matched and a pointer means
// that they did not.
TEST_F(BuffRootTest, TheKeyIsTheStateUnlessItIsOther) {
    struct Case {
        int idA, stateA, idB, stateB;
        bool match;
    };
    // In the last case the request has state 3, so states are compared, 3 against 0, and the ids
    // play no part.
    const Case cases[] = {
        {610, 3, 611, 3, true},   // different ids, one non-Other state
        {610, 0, 611, 0, false},  // Other never matches another id
        {610, 0, 610, 0, true},   // the same id
        {610, 3, 611, 4, false},  // different states
        {610, 0, 611, 3, false},  // a state key meets a buff on Other
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.idA) + "/" + std::to_string(c.stateA) + " vs " + std::to_string(c.idB) + "/" +
                     std::to_string(c.stateB));
        Define(R"({"BuffID":)" + std::to_string(c.idA) + R"(,"State":)" + std::to_string(c.stateA) +
               R"(,"LifeTime":5})");
        // With equal ids one definition serves both requests. Cancel does not affect the first,
        // since the container is still empty then.
        if (c.idB != c.idA)
            Define(R"({"BuffID":)" + std::to_string(c.idB) + R"(,"State":)" + std::to_string(c.stateB) +
                   R"(,"LifeTime":5,"IDEqualTP":3})");
        else
            Define(R"({"BuffID":)" + std::to_string(c.idB) + R"(,"LifeTime":5,"IDEqualTP":3})");
        ProbeCharacter* host = Host();
        ASSERT_NE(host->buffManager->AddBuffAction(c.idA, 1, nullptr, 0), nullptr);
        // The second id cancels on a match.
        EXPECT_EQ(host->buffManager->AddBuffAction(c.idB, 1, nullptr, 0) == nullptr, c.match);
    }
}

// Buff 620 of Order 2 is current and 622 of Order 9 waits behind it, which also shows that
// covering does not promote a waiting buff.
TEST_F(BuffRootTest, AnOrderedBuffCoversOnlyALowerCurrentOneAndOtherwiseWaits) {
    struct Case {
        int order, rule;  // the new buff's `Order` and `OrderEqualTP`
        bool replaces;
    };
    // Against a current Order of 2, only the first case is both higher and CoverAdd. The others
    // fail by an equal order, by the rule, and by a lower order.
    const Case cases[] = {{3, 1, true}, {2, 1, false}, {3, 0, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.order) + " rule " + std::to_string(c.rule));
        Ordered(620, 2, 0);
        Ordered(621, c.order, c.rule);
        Ordered(622, 9, 0);
        ProbeCharacter* host = Host();
        BuffRootContr& root = *host->buffManager;
        BuffActionContr* current = root.AddBuffAction(620, 1, nullptr, 0);
        BuffActionContr* queued = root.AddBuffAction(622, 1, nullptr, 0);
        ASSERT_EQ(root.WaitingBuffs().size(), 1u);
        TakeLog();
        BuffActionContr* added = root.AddBuffAction(621, 1, nullptr, 0);
        ASSERT_NE(added, nullptr);
        if (c.replaces) {
            EXPECT_EQ(root.CurOrderAction(), added);  // maybe the covered object, handed out again
            EXPECT_TRUE(added->IsStartAction());
            // The covered buff ends completely before 621 starts, and there is no "will 622" in
            // between.
            EXPECT_EQ(TakeLog(), (Log{"on end 620", "off end 620", "will 621"}));
            EXPECT_EQ(root.WaitingBuffs().front().get(), queued) << "the waiting buff keeps waiting";
        } else {
            EXPECT_EQ(root.CurOrderAction(), current);
            EXPECT_FALSE(added->IsStartAction());
            // A queued buff writes nothing, because its Inite elements and start message wait for
            // its turn.
            EXPECT_TRUE(TakeLog().empty());
            EXPECT_EQ(root.WaitingBuffs().size(), 2u);
        }
        root.RemoveAllBuffAction();
    }
}

// Adds the buffs out of order and checks both the sequence and the frames of their starts.
TEST_F(BuffRootTest, WaitingBuffsRunInAscendingOrderEachForItsWholeLife) {
    Ordered(630, 1, 0);
    // The ids follow from the orders: 5 gives 680, 1 gives 640 and 3 gives 660.
    for (int order : {5, 1, 3}) Ordered(630 + order * 10, order, 0);
    ProbeCharacter* host = Host();
    BuffRootContr& root = *host->buffManager;
    // Buff 630 starts at once as nothing is running. The other three arrive as 5, 1, 3 and are
    // queued as 1, 3, 5.
    for (int id : {630, 680, 640, 660}) root.AddBuffAction(id, 1, nullptr, 0);
    ASSERT_EQ(root.WaitingBuffs().size(), 3u);
    std::vector<std::pair<int, int>> starts;  // (buff id, frame of its start)
    // Registered after 630 has started, so only the three promotions are recorded.
    MsgManager::Instance().Register(BattleMsg::WillStartBuff, MsgManager::MsgDelegate::Make([&](MsgArgs* msg) {
        starts.emplace_back(msg->Get<BuffActionContr*>(0)->BuffID, engine::Time::frameCount());
    }));
    const int frame0 = engine::Time::frameCount();
    // Four buffs of four frames each fill 16 frames, so the last one has also ended when the
    // container is checked.
    Frames(16);
    ASSERT_EQ(starts.size(), 3u);
    // A life of 1 s is 4 frames; each buff starts on the frame its predecessor ends.
    const std::vector<std::pair<int, int>> expected{{640, frame0 + 4}, {660, frame0 + 8}, {680, frame0 + 12}};
    EXPECT_EQ(starts, expected);
    EXPECT_EQ(Count(root), 0);
    EXPECT_EQ(root.CurOrderAction(), nullptr);
}

// Buffs 640 and 641 share state 1, yet the second is still added, because no stacking rule is
// given that would cancel, extend or cover.
TEST_F(BuffRootTest, AWaitingBuffRemovedByIdEndsWithoutStateOrPromotion) {
    Define(R"({"BuffID":640,"Order":1,"State":1,"LifeTime":5})");
    Define(R"({"BuffID":641,"Order":2,"State":1,"LifeTime":5,"ElementEndArray":[)" + E("end 641") + "]}");
    Define(R"({"BuffID":642,"Order":3,"LifeTime":5})");
    ProbeCharacter* host = Host();
    BuffRootContr& root = *host->buffManager;
    BuffActionContr* current = root.AddBuffAction(640, 1, nullptr, 0);
    BuffActionContr* waiting = root.AddBuffAction(641, 1, nullptr, 0);
    root.AddBuffAction(642, 1, nullptr, 0);
    EXPECT_EQ(root.GetBuff(641), waiting) << "lookups find waiting buffs";
    // The count is 1 although two buffs name the state: a buff takes its count when it starts, not
    // when it is queued.
    EXPECT_EQ(host->StateDic[CharacterState::Vertigo], 1);
    TakeLog();
    EXPECT_TRUE(root.RemoveBuffAction(641, false));
    EXPECT_FALSE(root.RemoveBuffAction(641, false));
    // The End list plays even though the buff never started, and no "will 642" follows, since the
    // current buff was untouched.
    EXPECT_EQ(TakeLog(), (Log{"on end 641", "off end 641"}));
    EXPECT_EQ(host->StateDic[CharacterState::Vertigo], 1) << "a waiting buff took no state count";
    EXPECT_EQ(root.CurOrderAction(), current);
    EXPECT_EQ(root.WaitingBuffs().size(), 1u);
    EXPECT_EQ(root.GetBuff(641), nullptr);

    ProbeCharacter* other = Host();
    BuffActionContr* foreign = other->buffManager->AddBuffAction(642, 1, nullptr, 0);
    // The pointer belongs to another host's container, so Held finds nothing here and the call has
    // no effect.
    root.RemoveBuffAction(foreign);
    EXPECT_FALSE(foreign->IsDestroy()) << "a container ends only the buffs it holds";
    EXPECT_EQ(other->buffManager->GetBuff(642), foreign);
}

// Covers both ways of being unusable: after RecoveryDestroy, and without a successful Inite.
TEST_F(BuffRootTest, RemovingEverythingPromotesNothingAndAClearedRootTakesNoBuff) {
    Ordered(650, 1, 0);
    Ordered(651, 2, 0);
    ProbeCharacter* host = Host();
    BuffRootContr& root = *host->buffManager;
    root.AddBuffAction(650, 1, nullptr, 0);
    BuffActionContr* waiting = root.AddBuffAction(651, 1, nullptr, 0);
    TakeLog();
    root.RecoveryDestroy();
    // Buffs end in creation order. Had 650's end promoted 651, a "will 651" would appear between
    // them.
    EXPECT_EQ(TakeLog(), (Log{"on end 650", "off end 650", "on end 651", "off end 651"})) << "no waiting buff started";
    // The raw pointer may still be read here because no frame has passed since the removal.
    EXPECT_TRUE(waiting->IsDestroy());
    EXPECT_TRUE(root.WaitingBuffs().empty());
    EXPECT_EQ(root.CurOrderAction(), nullptr);
    EXPECT_EQ(root.AddBuffAction(650, 1, nullptr, 0), nullptr);
    EXPECT_EQ(root.GetBuff(650), nullptr);
    root.RecoveryDestroy();  // a second clear does nothing

    BuffRootContr never;
    EXPECT_EQ(never.AddBuffAction(650, 1, nullptr, 0), nullptr);
    never.Inite(nullptr, nullptr);
    EXPECT_FALSE(never.IsUsable()) << "no hang transform, no initialisation";
    EXPECT_EQ(Count(never), 0);
}

// Reuse must leave no trace of the first life: the timer starts again at 0 and the update hook is
// not doubled.
TEST_F(BuffRootTest, ACoveredBuffObjectComesBackAsTheNewBuffAndTicksOncePerFrame) {
    Define(R"({"BuffID":660,"IDEqualTP":2,"LifeTime":-1,"ElementIniteArray":[)" + E("start") +
           R"(],"ElementEndArray":[)" + E("end") + "]}");
    ProbeCharacter* host = Host();
    BuffRootContr& root = *host->buffManager;
    BuffActionContr* first = root.AddBuffAction(660, 1, nullptr, 0);
    Frames(2);
    EXPECT_EQ(first->CurTime(), 0.5f);
    TakeLog();
    BuffActionContr* second = root.AddBuffAction(660, 1, nullptr, 0);
    // Covering returns the old action to the pool before asking for a new one, so the same object
    // comes straight back. Pointer equality therefore does not mean that the buff was extended.
    EXPECT_EQ(second, first) << "the spare object is handed out again";
    EXPECT_EQ(TakeLog(), (Log{"on end", "off end", "off start", "will 660", "on start"}));
    Frames(2);
    // Two frames of 0.25 s give 0.5 again; a second hook on the same object would give 1.0.
    EXPECT_EQ(second->CurTime(), 0.5f) << "hooked once: one tick per frame";
}

TEST_F(BuffRootTest, TheSparePoolNeverHoldsMoreThanTwentyOne) {
    Define(R"({"BuffID":670,"LifeTime":5})");
    ProbeCharacter* host = Host();
    // No stacking rule is given, so the same id is added thirty times side by side.
    for (int i = 0; i < 30; ++i) host->buffManager->AddBuffAction(670, 1, nullptr, 0);
    EXPECT_EQ(Count(*host->buffManager), 30);
    // One call by id ends all thirty. The pool keeps MaxPool + 1 of them, 21, and refuses the
    // other nine.
    host->buffManager->RemoveBuffAction(670, false);
    EXPECT_EQ(BuffContrManager::Instance()->SpareCount(), static_cast<std::size_t>(BuffContrManager::MaxPool + 1));
    Frames(1);  // the refused ones are freed here
    EXPECT_EQ(BuffContrManager::Instance()->SpareCount(), static_cast<std::size_t>(BuffContrManager::MaxPool + 1));
}

}  // namespace

namespace {

// The host is destroyed without RecoveryDestroy being called first, so the buff's hook has to
// disappear along with its owner.
TEST_F(BuffRootTest, AHostDestroyedWithoutItsResetLeavesNoTickBehind) {
    Define(R"({"BuffID":675,"LifeTime":-1})");
    ProbeCharacter* host = Host();
    host->buffManager->AddBuffAction(675, 1, nullptr, 0);
    BuffContrManager* manager = BuffContrManager::Instance();
    // Taken while the buff is running, so its own hook is included and the count must fall by
    // exactly one.
    const std::size_t hooks = manager->UpdateAction.Count();
    engine::Destroy(host->gameObject());
    Frames(1);
    EXPECT_EQ(manager->UpdateAction.Count(), hooks - 1);
}

}  // namespace
