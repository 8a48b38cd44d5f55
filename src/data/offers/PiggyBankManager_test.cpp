/*
 * Runs the manager on a two-row table with a set clock: filling by wins, opening by message,
 * expiry, purchase and the pop-up limit. SetUp loads the tables, hands the managers their records
 * and counts change events. Tests then call Start for an open feature, or Install by hand for a
 * closed one, and step the loop where the per-frame expiry check is wanted.
 */
#include "data/offers/PiggyBankManager.h"

#include <gtest/gtest.h>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "config/PiggyBankConfig.h"
#include "data/DataManager.h"
#include "data/purchases/IapManager.h"
#include "data/account/OpenFuncManager.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"

namespace {

constexpr std::int64_t Now0 = 1'700'000'000;

// Phase 1 shows 100..400 and saves 120 a win for 10 hours; phase 2 has nothing to save
// (Target equals Start); both sold by product 1009.
class PiggyBankManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimeTools::SetDateTimeStart(Now0);
        IapConfig::SetString(IapConfigTable("1009,piggy,,ios.piggy,9,-1,0,,,,x,1,4.99,0,0\n"
                                            "1001,gem.60,,ios.gem.60,1,-1,0,101|60,,,x,1,0.99,0,0\n"));
        PiggyBankConfig::SetString("ID,Start,Target,PackId,Discount,PiggyBankSave,PopupNum,During\n"
                                   "int,int,int,int,int,int,int,int\na,b,c,d,e,f,g,h\n"
                                   "1,100,400,1009,300,120,2,10\n"
                                   "2,200,200,1009,0,40,1,1\n");
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{&IapManager::Instance(),
                                                                            &OpenFuncManager::Instance(), &Bank()})
            m->SwitchToCloudData();
        IapManager::Instance().Install();
        // Subscribed before Install, so the event raised by creating the phase is counted too.
        Bank().OnPiggyBankDataChanged.Add([this] { ++changed; });
    }
    void TearDown() override {
        // Uninstall clears the event, whose handler captures this fixture, while the manager is a
        // singleton that outlives it.
        Bank().Uninstall();
        EngineTest::TearDown();
    }
    static PiggyBankManager& Bank() { return PiggyBankManager::Instance(); }
    static PiggyBankLocalData& Data() { return Bank().Data(); }
    /// Installs with the feature open, as the start-up does.
    static void Start() {
        // Must precede Install, which asks once whether the feature is open and picks the event to
        // wait for accordingly.
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(PiggyBankManager::FUNC_ID);
        Bank().Install();
        DataManager::Instance().DataInstallEnd.Invoke();
    }
    static void Purchase(int product) {
        // The lookup result is dereferenced unchecked, so pass just ids that SetUp's product table
        // lists.
        IapManager::Instance().CreatePurchaseRecord(*IapManager::Instance().ProductsDic().TryGet(product));
    }
    int changed = 0;
};

TEST_F(PiggyBankManagerTest, VictoriesFillThePhaseUpToItsTargetAndTheLastStartsTheTimer) {
    Start();
    ASSERT_TRUE(Bank().HasCurPhase());
    const PiggyBankPhase& phase = *Bank().CurPhase();
    // Start is 100 and a win saves 120: 220, 340, then 460 capped at the target of 400.
    const int shown[] = {220, 340, 400};
    for (int amount : shown) {
        // Off Now0, so the end time checked below has to come from the saving and not from the
        // phase's creation.
        TimeTools::SetDateTimeStart(Now0 + 60);
        Bank().AddProgress(-1);
        EXPECT_EQ(phase.CurProgress(), amount);
    }
    // The values before the third win: 240 saved of 300 is 0.8, shown as 340.
    EXPECT_EQ(Bank().oldProgress, 340);
    EXPECT_FLOAT_EQ(Bank().oldProgressPer, 0.8f);
    EXPECT_TRUE(Bank().IsFull());
    EXPECT_FLOAT_EQ(phase.ProgressPer(), 1.0f);
    EXPECT_EQ(Data().CurEndTimeStamp, Now0 + 60 + 10 * 3600);
    EXPECT_EQ(changed, 4) << "the phase's creation and three savings";

    // A full bank takes nothing and keeps its timer.
    TimeTools::SetDateTimeStart(Now0 + 120);
    Bank().AddProgress(-1);
    EXPECT_EQ(Data().CurProgress, 300);
    EXPECT_EQ(Data().CurEndTimeStamp, Now0 + 60 + 10 * 3600);
    // The refused win still moves the animation's start to the full amount, but raises no event.
    EXPECT_EQ(Bank().oldProgress, 400);
    EXPECT_EQ(changed, 4);
}

TEST_F(PiggyBankManagerTest, NoPhaseBeforeTheFeatureOpensAndItsUnlockBuildsOne) {
    Bank().Install();
    // Has no effect on the bank: with the feature closed, Install waits for the unlock message
    // instead.
    DataManager::Instance().DataInstallEnd.Invoke();
    EXPECT_FALSE(Bank().HasCurPhase());
    Bank().AddProgress(-1);
    EXPECT_EQ(Data().CurProgress, 0) << "victories before the feature add nothing";
    // 141 is another feature and must be ignored; the single change counted below shows that it
    // was.
    for (int func : {141, PiggyBankManager::FUNC_ID}) {
        MsgArgs args(MsgArgs::Array{func});
        MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &args);
    }
    ASSERT_TRUE(Bank().HasCurPhase());
    EXPECT_EQ(Bank().CurPhase()->m_id, 1);
    EXPECT_EQ(changed, 1);
}

TEST_F(PiggyBankManagerTest, AnExpiredOrBoughtPhaseGivesWayToTheNextAndTheLastLeavesNone) {
    // The record is filled before Start, which builds the phase from it and keeps an end time that
    // is already set.
    Data().CurProgress = 300;
    Data().CurPopupCount = 2;
    Data().CurEndTimeStamp = Now0 - 1;  // ran out while the game was closed
    Start();
    // Two pop-ups already shown meet the row's PopupNum of 2.
    EXPECT_FALSE(Bank().CurPhase()->CanPopup());
    // One frame runs Update, which finds the phase expired and moves on by one.
    engine::Loop::Step(0.02);
    EXPECT_EQ(Data().CurPhaseIdx, 1);
    EXPECT_EQ(Data().CurProgress, 0);
    EXPECT_EQ(Data().CurPopupCount, 0);
    ASSERT_TRUE(Bank().HasCurPhase());
    EXPECT_EQ(Bank().CurPhase()->m_id, 2);

    // Nothing to save: full at once, with a whole fill rather than a division by zero,
    // and buyable for its hours rather than expiring on the next frame.
    EXPECT_TRUE(Bank().IsFull());
    EXPECT_FLOAT_EQ(Bank().CurPhase()->ProgressPer(), 1.0f);
    // The second row's During is 1 hour, counted from the moment the phase was created.
    EXPECT_EQ(Data().CurEndTimeStamp, Now0 + 3600);
    engine::Loop::Step(0.02);
    EXPECT_EQ(Data().CurPhaseIdx, 1);

    Purchase(1001);
    EXPECT_EQ(Data().CurPhaseIdx, 1) << "another product leaves the phase";
    Purchase(1009);
    // Index 2 equals the row count, so the phase is dropped while the index stays.
    EXPECT_EQ(Data().CurPhaseIdx, 2);
    EXPECT_FALSE(Bank().HasCurPhase());
    EXPECT_FALSE(Bank().IsFull());
    // Without a phase the call returns before it touches the record.
    Bank().AddProgress(50);
    EXPECT_EQ(Data().CurProgress, 0);
}

TEST_F(PiggyBankManagerTest, PopUpsAreCountedAgainstThePhasesLimit) {
    Start();
    const PiggyBankPhase& phase = *Bank().CurPhase();
    EXPECT_TRUE(phase.CanPopup());
    Bank().AddPopupCount();
    Bank().AddPopupCount();
    EXPECT_FALSE(phase.CanPopup());
    EXPECT_EQ(Data().CurPopupCount, 2);
}

}  // namespace
