/*
 * Drives the mining hub through a fixture: each test writes the saved record first, opens the hub,
 * taps its buttons or calls its methods, then compares widgets, the record and the events the
 * fixture logged. The record is shared by test, hub and manager, and direct writes to it are
 * followed by an opening or a refresh before the screen is read. The later line-up fixture adds
 * roles and house floors on top of the same steps. Pages are counted from 0 with the selected
 * stage on page 1, while stage ids start at 1, so stage 2 has index 1.
 */
#include "screens/instances/miner/UIMinerMain.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/level/BattleLevelDataDefaults.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "config/ItemIds.h"
#include "config/MinerSatageConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/progression/InstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MinerManager.h"
#include "data/community/HouseManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/instances/miner/MinerHubTest.h"
#include "screens/instances/miner/ElementMinerBuff.h"
#include "screens/instances/miner/UIMinerBuffList.h"
#include "screens/instances/miner/UIMinerInfo.h"
#include "config/MinerBuffConfig.h"
#include "ui/cells/ElementOpenAwardItem.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/core/EngineHelper.h"
#include "ui/popups/UICongratObtaining.h"
#include "ui/popups/UIMessageBox.h"

namespace {

using UIMinerMainTest = MinerHubTest;
using Hub = UIMinerMain;

// Covers what chooses the opening stage: a valid id in the arguments wins, then the saved run's
// stage, then the current one. The question about the saved run depends only on the first
// argument, so {true, 1} with stage 2 saved shows index 0 and asks nothing.
TEST_F(UIMinerMainTest, ShowFindsTheNamedStageByItsIdAndAsksToContinueASavedRunUnlessTold) {
    struct Case {
        NuvoFramework::UI::Base::ShowArgs args;
        int savedStage;
        int middle;
        int dialogues;
    };
    // The columns are the arguments, the saved stage id (-1 for no saved run), the expected index
    // of the middle stage, and the number of dialogues.
    const Case cases[] = {
        {{}, -1, 0, 0},
        {{true, 2}, -1, 1, 0},
        {{true, 99}, -1, 0, 0},  // no such stage: the current one
        {{}, 2, 1, 1},           // the saved run's stage, and the offer to go on
        {{true, 1}, 2, 0, 0},
        {{false}, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle);
        // Closing at the start of a round, not at its end, keeps the count to this case and leaves
        // the last case's dialogue open for the text checks after the loop.
        CloseDialogue();
        // Must be set before opening, because the hub picks its stage and decides on the question
        // while it is being shown.
        Record().minerBattleData.StageID = c.savedStage;
        Hub* hub = Open(c.args);
        ASSERT_TRUE(hub);
        EXPECT_EQ(hub->curDataIdx(), c.middle);
        EXPECT_EQ(Dialogues(), c.dialogues);
        // With two stages in the list, index 0 has no left neighbour and index 1 has no right one,
        // so the page on that side is hidden.
        EXPECT_EQ(On(hub->pages[0].root), c.middle > 0);
        EXPECT_EQ(On(hub->pages[2].root), c.middle < 1);
        CloseHub();
    }
    // This dialogue comes from the last case, so the final row of the table has to be one that
    // asks.
    ASSERT_TRUE(Dialogue());
    EXPECT_EQ(TextOf(Dialogue()->text_Content), "A run is still open. Continue it?");
    EXPECT_EQ(TextOf(Dialogue()->text_Confirm), "Continue");
    EXPECT_EQ(TextOf(Dialogue()->text_Cancel), "Abandon");
}

// A locked stage and a spent day look different: the lock keeps the action button visible but not
// tappable, while zero runs left hides it.
TEST_F(UIMinerMainTest, TheActionAndTheCountLineFollowTheRunsLeftAndTheLocks) {
    Record().RemainingChallengeCount = 3;
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(On(hub->button_Action));
    EXPECT_TRUE(hub->button_Action->interactable());
    EXPECT_EQ(TextOf(hub->text_LeftCount), "Runs today: 3/5");
    EXPECT_FALSE(On(hub->pages[1].stage_Lock));

    // Index 1 is the stage on the right-hand page while index 0 is in the middle. Its second
    // condition line puts the requirement in red and the current state in green.
    const MinerStage& locked = Miner().MinerStageList()[1];
    EXPECT_EQ(TextOf(hub->pages[2].text_UnlockDesc[1]), "<color=#FF0000>" + locked.UnlockDescByRole() +
                                                            "</color><color=#00FF00>" + locked.UnlockDescByRoleCur() +
                                                            "</color>");
    EXPECT_TRUE(On(hub->pages[2].stage_Lock));
    hub->pager->OnRightClicked();
    // Lets the page movement run before the new index is read.
    Play(1);
    EXPECT_EQ(hub->curDataIdx(), 1);
    EXPECT_FALSE(hub->button_Action->interactable()) << "a locked stage";

    Record().RemainingChallengeCount = 0;
    // The count was written straight into the record, so the screen has to be told to redraw.
    hub->RefreshStage();
    EXPECT_FALSE(On(hub->button_Action));
    EXPECT_EQ(TextOf(hub->text_LeftCount), Formula::GetLanguage(172));
}

// The stored amount is looked at before the claimed flag: 2 stored shows the claimable box even
// when the flag is set. Only with 0 stored does the flag decide between the opened box and the
// closed one.
TEST_F(UIMinerMainTest, EachWaveBoxShowsWhetherItsRewardWaitsWasTakenOrIsAhead) {
    struct Case {
        int stored;
        bool claimed;
        bool open;
        bool claim;
        bool close;
    };
    const Case cases[] = {
        {2, false, false, true, false},
        {2, true, false, true, false},
        {0, true, true, false, false},
        {0, false, false, false, true},
    };
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.claimed ? " claimed" : ""));
        // The keys are stage id, then wave key; wave key 2 belongs to the first box of stage 1.
        Record().StageRewardDic[1][2] = c.stored;
        Record().StageRewardClaimDic[1][2] = c.claimed ? 1 : 0;
        hub->RefreshStage();
        EXPECT_EQ(On(Box(hub, 1, 0, "Img_Box_Open")), c.open);
        EXPECT_EQ(On(Box(hub, 1, 0, "Img_Box_Claim")), c.claim);
        EXPECT_EQ(On(Box(hub, 1, 0, "Img_Box_Close")), c.close);
    }
    EXPECT_EQ(TextOf(Box(hub, 1, 1, "Text_WaveIdx")->gameObject()->GetComponent<engine::Text>()), "Wave 3");
    // Stage 2 on the next page has one milestone: its second box is not there to tap.
    const auto box = [hub](int i) {
        return EngineHelper::FindTheChildNode(hub->pages[2].root.get(), "Image_Bg/Wave_Reward_Box" + std::to_string(i));
    };
    EXPECT_TRUE(On(box(0)));
    EXPECT_FALSE(On(box(1)));

    // The last case left nothing stored and nothing claimed, so the box is in its closed state,
    // and tapping it previews the reward instead of claiming it.
    Box(hub, 1, 0, "Img_Box_Close")->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(On(hub->rewardPreview));
    EXPECT_EQ(TextOf(hub->text_Preview_Box_Num), "x1");
    hub->button_PreiviewReturn->onClick().Invoke();
    EXPECT_FALSE(On(hub->rewardPreview));
}

// Keys 2 and 3 hold 2 and 3 of the same item, so the grant is one entry of 5, not two entries. Key
// 0 is the stage's normal box, apart from the wave boxes.
TEST_F(UIMinerMainTest, AClaimSumsItsKeysByDropTakesThemOutAndReportsTheBox) {
    Record().StageRewardDic[1] = {{0, 0}, {2, 2}, {3, 3}};
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    ItemManager::ItemCountDic granted;
    hub->ClaimStageReward(1, {2, 3}, [&granted](const ItemManager::ItemCountDic& g) { granted = g; });
    // The stored amounts are already 0 while the award screen is still up, so a second claim at
    // this point would find nothing to grant.
    EXPECT_EQ(Record().StageRewardDic[1][2], 0);
    EXPECT_EQ(Record().StageRewardDic[1][3], 0);
    LeaveAward();
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 5) << "both keys' drop, added up";
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(*granted.TryGet(ItemIds::Diamond), 5);

    bool called = false;
    // Key 2 was emptied by the claim above, so the callback has to run inside this call, with no
    // award screen to leave first.
    hub->ClaimStageReward(1, {2}, [&called](const ItemManager::ItemCountDic& g) { called = g.empty(); });
    EXPECT_TRUE(called) << "nothing stored: at once, empty";

    Record().StageRewardDic[1][0] = 4;
    hub->RefreshStage();
    EXPECT_EQ(TextOf(hub->pages[1].text_Normal_Box_Num), "x4");
    // Drops earlier entries so that the count below covers this tap alone.
    dots.clear();
    hub->pages[1].normal_Img_Box_Close->onClick().Invoke();
    LeaveAward();
    ASSERT_EQ(dots.size(), 1u);
    // The event carries the stage id and then the box's key: stage 1, key 0.
    EXPECT_EQ(dots[0], "1 0");
    EXPECT_FALSE(On(hub->pages[1].normal_Reward_Box)) << "redrawn once all is claimed";
}

// The action works in steps: with no role seated it only opens the role panel; with one seated it
// claims waiting rewards and then starts the run.
TEST_F(UIMinerMainTest, TheActionSeatsFirstClaimsOnlyTheFirstStagesRewardsThenStartsTheRun) {
    Record().RemainingChallengeCount = 3;
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    hub->OnClickAction();
    EXPECT_TRUE(hub->lineUp.rolePanel.m_isOpenRoleArray) << "nobody seated";
    EXPECT_FALSE(SGameManager::Instance().battleLevelData);

    // Site 0 holds role 1001, which is enough to pass the seat check.
    Record().BattleRoleDic = {{0, 1001}};
    // Both stages have rewards waiting, 1 and 7, so a total of 1 afterwards shows that a single
    // stage was claimed.
    Record().StageRewardDic[1] = {{0, 1}};
    Record().StageRewardDic[2] = {{0, 7}};
    dots.clear();
    hub->OnClickAction();
    LeaveAward();
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 1);
    EXPECT_EQ(Record().StageRewardDic[2][0], 7) << "only the first stage with rewards";
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0], "1 -1") << "the middle page's stage";
    ASSERT_TRUE(SGameManager::Instance().battleLevelData);
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::Miner);
    EXPECT_EQ(Record().minerBattleData.StageID, 1);
    EXPECT_EQ(Record().RemainingChallengeCount, 3) << "starting spends nothing";
}

// The saved run is on stage 2 while stage 1 is in the middle, so the action must ask before it
// starts anything. Opening with true keeps the first question away, so the one counted comes from
// the action.
TEST_F(UIMinerMainTest, ASavedRunElsewhereAsksFirstAndAbandoningItSpendsOneRunAndRedraws) {
    Record().BattleRoleDic = {{0, 1001}};
    Record().RemainingChallengeCount = 1;
    Record().minerBattleData.StageID = 2;
    Record().minerBattleData.CurWave = 4;
    Hub* hub = Open({true, 1});
    ASSERT_TRUE(hub);
    ASSERT_EQ(Dialogues(), 0);
    hub->OnClickAction();
    ASSERT_EQ(Dialogues(), 1);
    EXPECT_FALSE(SGameManager::Instance().battleLevelData);

    // Cancel is the Abandon answer. It reports the run with its stage 2 and wave 4, resets the
    // saved stage to -1 and takes the count from 1 to 0.
    Dialogue()->OnClickCancel();
    EXPECT_EQ(completed, (std::vector<std::vector<int>>{{1, 5, 2, 4}}));
    EXPECT_EQ(Record().minerBattleData.StageID, -1);
    EXPECT_EQ(Record().RemainingChallengeCount, 0);
    EXPECT_FALSE(On(hub->button_Action)) << "redrawn";
    EXPECT_EQ(TextOf(hub->text_LeftCount), Formula::GetLanguage(172));
}

// When the saved stage is the one in the middle there is nothing to choose between, so the run
// resumes without a question at its saved wave, here 2.
TEST_F(UIMinerMainTest, ASavedRunOnTheMiddleStageGoesOnAtOnce) {
    Record().BattleRoleDic = {{0, 1001}};
    Record().RemainingChallengeCount = 1;
    Record().minerBattleData.StageID = 1;
    Record().minerBattleData.CurWave = 2;
    Hub* hub = Open({true, 1});
    ASSERT_TRUE(hub);
    hub->OnClickAction();
    EXPECT_EQ(Dialogues(), 0);
    ASSERT_TRUE(SGameManager::Instance().battleLevelData);
    EXPECT_EQ(Miner().preWaveIdx, 2);
}

TEST_F(UIMinerMainTest, ReturnShowsTheTopBarAndCloseDropsEverySubscription) {
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    // A refill time 5 seconds in the past must read as zero, not as a negative countdown.
    Record().RefreshChallengeCountTimeStamp = TimeTools::GetTimeStamp() - 5;
    hub->SetTimer();
    EXPECT_EQ(TextOf(hub->text_Timer), "00:00");
    hub->button_Return->onClick().Invoke();
    // Gives the closing time to finish before the hub's state and subscriptions are checked.
    Play(0.5);
    EXPECT_FALSE(hub->IsShowing());
    EXPECT_TRUE(Showing(Hub::HudPath));
    // The manager's events are still there after the hub closes, so a handler left behind would
    // keep being called for a hidden screen, and a second one would be added at the next opening.
    EXPECT_FALSE(Miner().OnMinerDataChanged.HasSubscribers());
    EXPECT_FALSE(Miner().OnSelectRoleChanged.HasSubscribers());
    EXPECT_FALSE(hub->pager->touch->OnDragEnd.HasSubscribers());
}

// The instance entry opens the hub without skipping the question, while the step after a run
// passes the level id as the stage to show and skips it: level 2 gives index 1.
TEST_F(UIMinerMainTest, TheInstanceEntryAndTheRunsExtraScreenStepBothOpenTheHub) {
    Record().minerBattleData.StageID = 2;
    InstanceManager::Instance().OnClickMiner();
    auto* hub = dynamic_cast<Hub*>(UIManager::Instance().GetUIByName(Hub::Path));
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->IsShowing());
    EXPECT_EQ(Dialogues(), 1);
    CloseDialogue();
    CloseHub();

    BattleLevelData data;
    data.levelId = 2;
    BattleLevelDataDefaults::MinerOnShowExtraUI(data);
    // The pointer from the first opening is checked again, so both ways in must lead to the same
    // hub object.
    EXPECT_TRUE(hub->IsShowing());
    EXPECT_EQ(hub->curDataIdx(), 1);
    EXPECT_EQ(Dialogues(), 0) << "back from a run: no question";
}

// The line-up over the roles and house floors of `SetUpLineUp`.
class UIMinerMainLineUpTest : public UIMinerMainTest {
protected:
    void SetUp() override {
        UIMinerMainTest::SetUp();
        SetUpLineUp(BattleMsg::ChangeMinerInstanceBattleRole);
    }
    // Undone in reverse order, with the same message id that the set-up was given.
    void TearDown() override {
        TearDownLineUp(BattleMsg::ChangeMinerInstanceBattleRole);
        UIMinerMainTest::TearDown();
    }
    // Writes both directions of the line-up, site to role and role to site, which must agree: {0:
    // 1001} also gives 1001 -> 0. It raises no event itself, so call it before opening the hub.
    static void Seat(const std::map<int, int>& lineUp) {
        Record().BattleRoleDic = lineUp;
        // Without this, a role seated by an earlier case would still count as seated.
        Miner().RoleToSite.clear();
        for (const auto& [site, role] : lineUp) Miner().RoleToSite[role] = site;
    }
    // Counts only elements of the offline role type that are linked to a transform, which gives
    // the rows on display rather than every element the list has registered.
    static int Rows(Hub* hub) {
        int n = 0;
        for (auto& [id, element] : RondixTemplateSource::ScrollElementDict()[hub->lineUp.roleOffline->ListId()])
            if (dynamic_cast<ElementMinerMainOffLineRole*>(element.get()) && element->linkedTrans()) ++n;
        return n;
    }

};

// A tap is judged by the selected role and the seat. A move or swap reports both sites, a
// replacement reports one, and a tap that changes nothing reports none.
TEST_F(UIMinerMainLineUpTest, SeatTapsMoveSwapOrReplaceThroughTheMiningLineUpAndClearTheSelection) {
    struct Case {
        const char* what;
        std::map<int, int> before;
        int selected;
        int seat;
        std::map<int, int> after;
        std::vector<int> sent;
        bool panelOpen;
    };
    const Case cases[] = {
        {"nothing selected opens the panel", {}, -1, 0, {}, {}, true},
        {"seated role to an empty seat moves it", {{0, 1001}}, 1001, 2, {{2, 1001}}, {0, 2}, false},
        {"seated role to an occupied seat swaps", {{0, 1001}, {1, 1002}}, 1001, 1, {{0, 1002}, {1, 1001}}, {0, 1},
         false},
        {"an unseated role replaces the occupant", {{0, 1001}}, 1003, 0, {{0, 1003}}, {0}, false},
        {"a role onto its own seat changes nothing", {{0, 1001}}, 1001, 0, {{0, 1001}}, {}, false},
        {"a locked seat takes no tap", {{0, 1001}}, 1002, 3, {{0, 1001}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seat(c.before);
        Hub* hub = Open({true});
        ASSERT_TRUE(hub);
        // Selected after opening, and the log is cleared next, so that only the tap's own changes
        // are compared.
        Miner().SetCurSelectRoleID(c.selected);
        sites.clear();
        hub->lineUp.seats[static_cast<std::size_t>(c.seat)]->unlock->onClick().Invoke();
        EXPECT_EQ(Record().BattleRoleDic, c.after);
        EXPECT_EQ(sites, c.sent);
        // Seat 3 is locked, so its tap is ignored and the selection stays; every other case ends
        // with no selection.
        EXPECT_EQ(Miner().CurSelectRoleID(), c.seat == 3 ? c.selected : -1);
        EXPECT_EQ(hub->lineUp.rolePanel.m_isOpenRoleArray, c.panelOpen);
        for (const auto& [site, role] : c.after)
            EXPECT_TRUE(On(hub->lineUp.seats[static_cast<std::size_t>(site)]->roleInfo)) << site;
        CloseHub();
    }
}

TEST_F(UIMinerMainLineUpTest, LockedSeatsShowTheirHouseLevelAndANewRoleRebuildsTheOpenList) {
    // The condition text is compared with an English literal, so the language has to be fixed
    // before the hub draws it.
    Formula::SetCurLang("EN");
    Hub* hub = Open({true});
    ASSERT_TRUE(hub);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(On(hub->lineUp.seats[static_cast<std::size_t>(i)]->lock), i >= 3) << i;
    EXPECT_EQ(TextOf(hub->lineUp.seats[3]->text_Condition), "Unlocks at house level 3");
    EXPECT_FALSE(On(hub->lineUp.seats[4]->text_Condition)) << "no level configured for floor 4";

    Tap(hub->lineUp.rolePanel.button_Switch);
    ASSERT_TRUE(hub->lineUp.rolePanel.m_isOpenRoleArray);
    EXPECT_EQ(hub->lineUp.roleOffline->totalCount, 3);
    EXPECT_EQ(Rows(hub), 3);
    // The role is added while the panel is open; the selection change that follows makes the hub
    // redraw and notice that the list grew from 3 to 4.
    CharacterManager::Instance().UnlockRole(1004, false);
    Miner().SetCurSelectRoleID(1004);  // any refresh: here the selection's
    EXPECT_EQ(hub->lineUp.roleOffline->totalCount, 4) << "a role gained while open rebuilds the list";
    EXPECT_EQ(Rows(hub), 4);
    Tap(hub->lineUp.rolePanel.button_OfflineReturn);
    EXPECT_FALSE(hub->lineUp.rolePanel.m_isOpenRoleArray);
    EXPECT_EQ(Miner().CurSelectRoleID(), -1) << "closing clears the selection";
}

TEST_F(UIMinerMainTest, TheBuffAndInfoButtonsOpenTheBuffListAndTheRules) {
    Hub* hub = Open({true});
    ASSERT_TRUE(hub);
    Tap(hub->button_Buff_Info);
    auto* list = dynamic_cast<UIMinerBuffList*>(UIManager::Instance().GetUIByName(UIMinerBuffList::Path));
    ASSERT_TRUE(list && list->IsShowing());
    const auto& rows = MinerBuffConfig::ConfigList();
    ASSERT_EQ(list->list->totalCount, static_cast<int>(rows.size())) << "every buff, offerable or not";
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* cell = dynamic_cast<ElementMinerBuff*>(RondixTemplateSource::GetBindElementScript(list->list.get(), i));
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(TextOf(cell->text_Des), Formula::GetLanguage(rows[static_cast<std::size_t>(i)]->Des)) << i;
        const engine::Color c = cell->icon->color();
        // Opaque white is 1 in each of the four channels, which adds up to 4; a tint that lowers a
        // channel makes the sum smaller.
        EXPECT_EQ(c.r + c.g + c.b + c.a, 4.0f) << "the list's icons are not tinted";
    }
    Tap(list->button_Return);
    EXPECT_FALSE(list->IsShowing()) << "closed at once, without the tween";

    Tap(hub->button_Info);
    auto* info = dynamic_cast<UIMinerInfo*>(UIManager::Instance().GetUIByName(UIMinerInfo::Path));
    ASSERT_TRUE(info && info->IsShowing());
    Tap(info->button_Return);
    // Ten steps of 0.05 give the rules screen half a second to close, unlike the buff list, which
    // is checked with no frames in between.
    engine::Loop::StepFrames(10, 0.05);
    EXPECT_FALSE(info->IsShowing());
}

}  // namespace
