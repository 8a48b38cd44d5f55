/*
 * Drives the hub over a list of three levels through its buttons, drags and pop-ups, and checks
 * the panes, the challenge counts, the items and the battle data that result. Tests write the
 * mode's data directly and then open the hub or call RefreshLevel, since the drawn state follows
 * from that data. Play runs between an action and the checks of its delayed effects, such as a
 * slide, a battle start or a countdown tick. Pane 1 is the middle level, with panes 0 and 2 as its
 * neighbours.
 */
#include "screens/instances/charfrag/UICharFragInstanceMain.h"

#include <gtest/gtest.h>

#include "screens/instances/charfrag/CharFragHubTest.h"

namespace {

class UICharFragInstanceMainTest : public CharFragHubTest {};

TEST_F(UICharFragInstanceMainTest, ShowPutsTheAskedLevelInTheMiddleAndHidesWhatLiesPastTheEnds) {
    struct Case {
        NuvoFramework::UI::Base::ShowArgs args;
        int middle;
        bool leftShown;
        bool rightShown;
    };
    // The argument is a 1-based position and curDataIdx is 0-based, so {2} gives 1 with a
    // neighbour on both sides, while {3} gives 2, the last level, and leaves the right pane and
    // arrow hidden.
    const Case cases[] = {
        {{}, 0, false, true},  // the first unlocked level not cleared
        {{2}, 1, true, true},
        {{3}, 2, true, false},
        {{1}, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle);
        Hub* hub = Open(c.args);
        ASSERT_TRUE(hub);
        EXPECT_EQ(hub->curDataIdx(), c.middle);
        EXPECT_EQ(On(hub->panes[0].root), c.leftShown);
        EXPECT_EQ(On(hub->arrowLeft), c.leftShown);
        EXPECT_EQ(On(hub->panes[2].root), c.rightShown);
        EXPECT_EQ(On(hub->arrowRight), c.rightShown);
        EXPECT_TRUE(On(hub->panes[1].root));
        // The name is compared with the list entry at the same index, which shows that the pane
        // was filled from it and not merely switched on.
        EXPECT_EQ(TextOf(hub->panes[1].text_Stage_Name), Mode().LevelList[c.middle].LevelName());
        UIManager::Instance().Close(Hub::Path, false, false, true);
    }
    Mode().FinishLevel(1, false);
    EXPECT_EQ(Open()->curDataIdx(), 1) << "the first level cleared: the next one";
}

TEST_F(UICharFragInstanceMainTest, ALockedLevelOffersNoActionAndColoursEachCondition) {
    Mode().FinishLevel(1, false);
    Hub* hub = Open({3});  // stage condition met, level 2 not cleared
    ASSERT_TRUE(hub);
    // A locked level hides the notice for spent challenges as well as both button groups, so the
    // pane's conditions are all that is offered.
    for (const auto& hidden : {hub->challengeBtnRoot, hub->sweepBtnRoot, hub->lc_172})
        EXPECT_FALSE(On(hidden));
    EXPECT_FALSE(On(hub->button_ChallengeBuff));
    const Hub::Pane& pane = hub->panes[1];
    EXPECT_TRUE(On(pane.stage_Lock));
    EXPECT_FALSE(On(pane.fragChoose));
    EXPECT_FALSE(On(pane.button_DropBuff));
    const CharFragInstanceLevel& level = *Mode().GetLevelById(3);
    // The two conditions are coloured independently: level 2 is not cleared, so the first is red,
    // while the stage condition is met and green.
    EXPECT_EQ(TextOf(pane.text_UnlockDesc1), "<color=#FF0000>" + level.UnlockDescByLevel() + "</color>");
    // Without this check, an empty description would still match the line above as a bare pair of
    // colour tags.
    EXPECT_NE(level.UnlockDescByLevel(), "");
    EXPECT_EQ(TextOf(pane.text_UnlockDesc2), "<color=#00FF00>Unlocks after 1-3</color>");

    EXPECT_TRUE(On(hub->panes[0].fragChoose)) << "the open level beside it";
    EXPECT_FALSE(On(hub->panes[0].stage_Lock));
}

TEST_F(UICharFragInstanceMainTest, TheDaysCountsDecideTheButtonsAndTheCountLine) {
    // The bonus raises the plain allowance from 2 to 3. That is why the table still offers the
    // plain button at 2 used and moves to the paid ones at 3.
    BuffManager::Instance().AddComBuff(901);  // one more normal challenge a day
    ASSERT_EQ(Mode().ChallengeCountByMouthlyCard(), 1);
    struct Case {
        int used;
        int usedByAd;
        int advertsLeft;
        bool plain;
        bool video;
        bool diamond;
        bool noneLeft;
    };
    // Once the plain challenges are used up, two paid ones follow: the video button while adverts
    // are left, the diamond button at 0. With 3+1 used one paid challenge remains; with 3+2 used
    // the buttons give way to the notice, even with 9 adverts left.
    const Case cases[] = {
        {0, 0, 9, true, false, false, false},  {2, 0, 9, true, false, false, false},
        {3, 0, 9, false, true, false, false},  {3, 0, 0, false, false, true, false},
        {3, 1, 0, false, false, true, false},  {3, 2, 9, false, false, false, true},
    };
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + "+" + std::to_string(c.usedByAd) + ", adverts " +
                     std::to_string(c.advertsLeft));
        Mode().Data().CurChallengeCount = c.used;
        Mode().Data().CurChallengeCountByAd = c.usedByAd;
        AdFreeManager::Instance().LocalData()->leftNorAdTimes = c.advertsLeft;
        hub->RefreshLevel();
        // The challenge group stays on even when nothing is left; what changes is which of its
        // buttons is shown.
        EXPECT_TRUE(On(hub->challengeBtnRoot));
        EXPECT_FALSE(On(hub->sweepBtnRoot));
        EXPECT_EQ(On(hub->button_Challenge), c.plain);
        EXPECT_EQ(On(hub->exCom_VideoBtnChallenge->recTrans), c.video);
        EXPECT_EQ(On(hub->exCom_DiamondBtnChallenge->recTrans), c.diamond);
        EXPECT_EQ(On(hub->lc_172), c.noneLeft);
        EXPECT_EQ(On(hub->button_ChallengeBuff), !c.noneLeft);
        if (c.noneLeft) continue;
        // Plain and paid use are added together, and the bonus is written apart from the daily 4:
        // 3 plain and 1 paid read as 4/4 followed by a green 1.
        EXPECT_EQ(TextOf(hub->text_LeftCount),
                  "Today: " + std::to_string(c.used + c.usedByAd) + "/4+<color=#00FF00>1</color>");
    }

    Mode().FinishLevel(1, false);
    // The paid count is still 2 from the last case, so resetting the plain count is what brings
    // the free button back.
    Mode().Data().CurChallengeCount = 0;
    hub->RefreshLevel();
    EXPECT_TRUE(On(hub->challengeBtnRoot)) << "cleared, but no sweep privilege";
    // A sweep needs both a cleared level and this privilege; the check above had only the first,
    // and the challenge group stayed.
    BuffManager::Instance().AddComBuff(902);
    hub->RefreshLevel();
    EXPECT_FALSE(On(hub->challengeBtnRoot));
    EXPECT_TRUE(On(hub->sweepBtnRoot));
    EXPECT_TRUE(On(hub->button_Sweep));
}

TEST_F(UICharFragInstanceMainTest, TheExtraRewardPanelWritesOneLinePerConditionUpToThree) {
    Mode().FinishLevel(1, false);
    Hub* hub = Open({2});
    ASSERT_TRUE(hub);
    // The base reward is followed by the extra amount earned by the conditions now met, so level 1
    // reads 5 plus a green 2.
    EXPECT_EQ(TextOf(hub->panes[0].text_RewardCount), "Reward: 5+<color=#00FF00>2</color>");
    EXPECT_EQ(TextOf(hub->panes[1].text_RewardCount), "Reward: 6+<color=#00FF00>4</color>");
    struct Case {
        int level;
        int pane;
        std::vector<bool> shown;
        std::vector<bool> green;
    };
    // shown has an entry for each of the three text lines, while green has one per condition:
    // three for level 3 but a single one for level 2.
    const Case cases[] = {
        {1, 0, {true, true, false}, {true, false}},
        {2, 1, {true, false, false}, {true}},  // one condition: the other lines stay hidden
        {3, 2, {true, true, true}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        hub->ShowDropBuffInfo(*Mode().GetLevelById(c.level), c.pane);
        EXPECT_TRUE(On(hub->dropBuffInfo));
        // The panel is shared by the three panes, so it has to be moved to the anchor of the pane
        // it was opened for.
        EXPECT_EQ(hub->dropBuffInfoBg->position(), hub->panes[c.pane].dropBuffInfoAnchor->position());
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(On(hub->text_DropBuff[i]), c.shown[i]) << i;
            // This also guards the index below: level 2 has one entry in green, so reading entry 1
            // or 2 would run past its end.
            if (!c.shown[i]) continue;
            EXPECT_TRUE(TextOf(hub->text_DropBuff[i]).starts_with(c.green[i] ? "<color=#00FF00>" : "<color=#FF0000>"))
                << TextOf(hub->text_DropBuff[i]);
        }
        Tap(hub->dropBuffInfo);
        EXPECT_FALSE(On(hub->dropBuffInfo));
    }
    // The first condition of level 3 names a least level and the second does not, so the two texts
    // must differ in the Lv. part.
    hub->ShowDropBuffInfo(*Mode().GetLevelById(3), 2);
    EXPECT_NE(TextOf(hub->text_DropBuff[0]).find("Lv.1"), std::string::npos);
    EXPECT_EQ(TextOf(hub->text_DropBuff[1]).find("Lv."), std::string::npos) << "no least level";

    Tap(hub->button_ChallengeBuff);
    EXPECT_TRUE(On(hub->challengeBuffInfo));
    // No buff is added in this test, so the bonus is described but coloured as not in force.
    EXPECT_EQ(TextOf(hub->text_MonthCardBuff), "<color=#FF0000>Monthly card: +1 challenges a day</color>")
        << "the first row of its type, truncated";
}

TEST_F(UICharFragInstanceMainTest, TheGateAsksForAFragmentThenALineUpAndNothingIsSpentMeanwhile) {
    Mode().Data().CurChallengeCount = 3;  // the paid ways are offered
    // With no adverts left the diamond button is the paid way on offer, which puts a real price
    // behind the gate.
    AdFreeManager::Instance().LocalData()->leftNorAdTimes = 0;
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(On(hub->exCom_DiamondBtnChallenge->recTrans));

    // The fragment is checked before the line-up: neither is ready here, yet the toast asks for
    // the fragment, and the choice opens for level 1.
    hub->exCom_DiamondBtnChallenge->OnBtnClicked();
    EXPECT_EQ(LastToast(), "Choose a fragment first");
    EXPECT_TRUE(Logged(std::string(Hub::Path) + ": level 1 has no fragment chosen, no battle"));
    auto* choice = dynamic_cast<UICharFragInstanceChooseFragPopup*>(
        UIManager::Instance().GetUIByName(UICharFragInstanceChooseFragPopup::Path));
    ASSERT_TRUE(choice && choice->IsShowing());
    EXPECT_EQ(choice->curLevelId, 1);
    // The click marks a fragment and the choose button confirms it, so both calls are needed
    // before the hub's pane can show the pick.
    choice->OnFragClicked(2001);
    choice->OnChooseClicked();
    EXPECT_TRUE(On(hub->panes[1].exCom_SelectedFrag->recTrans)) << "the pick shows once the pop-up is left";

    // A role is selected beforehand so that the -1 expected below proves the gate dropped the
    // selection when it opened the role panel.
    Mode().SetCurSelectRoleID(1001);
    hub->exCom_DiamondBtnChallenge->OnBtnClicked();
    EXPECT_EQ(LastToast(), "Seat a role first");
    EXPECT_TRUE(Logged(std::string(Hub::Path) + ": nobody is seated, no battle"));
    EXPECT_TRUE(hub->lineUp.rolePanel.m_isOpenRoleArray);
    EXPECT_TRUE(On(hub->lineUp.rolePanel.button_OfflineReturn));
    EXPECT_EQ(Mode().CurSelectRoleID(), -1);
    // Both refusals came before the payment, so the 1000 diamonds are untouched.
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 1000);
    EXPECT_FALSE(SGameManager::Instance().battleLevelData);

    // Seated: an advert that fails and a payment the player cannot afford change nothing.
    Ready();
    // Three plain challenges used and 9 adverts left select the video button, and RefreshLevel has
    // to run for the new counts to reach the buttons.
    Mode().Data().CurChallengeCount = 3;
    AdFreeManager::Instance().LocalData()->leftNorAdTimes = 9;
    hub->RefreshLevel();
    hub->exCom_VideoBtnChallenge->OnClick();  // no advert to show: refused
    // Ten diamonds are less than the price, so the amount must stay at 10. The handler is called
    // directly, which works although the video button is the one on show.
    ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 10);
    hub->exCom_DiamondBtnChallenge->OnBtnClicked();
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 10);
    EXPECT_TRUE(Logged("UIHud: cannot open Prefabs/UI/Shop/Canvas_BuyDiamond")) << "the shop comes later";
    EXPECT_FALSE(SGameManager::Instance().battleLevelData);
    EXPECT_TRUE(hub->IsShowing());
    EXPECT_EQ(Mode().Data().CurChallengeCountByAd, 0);
}

TEST_F(UICharFragInstanceMainTest, AChallengeClosesTheHubAndStartsTheLevelsBattleWithoutSpending) {
    Ready();
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    // The tap starts the change and Play lets it finish; the hub's closing and the battle data are
    // read after that.
    Tap(hub->button_Challenge);
    Play(1);
    EXPECT_FALSE(hub->IsShowing());
    const auto& data = SGameManager::Instance().battleLevelData;
    ASSERT_TRUE(data);
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::CharFragInstance);
    EXPECT_EQ(data->levelId, 1);
    // The flag says whether the challenge was paid for. It must be stored as exactly bool, because
    // any_cast to another type than the stored one throws.
    EXPECT_FALSE(std::any_cast<bool>(data->customData));
    // Starting a battle leaves both counts at 0; finishing an already cleared level is what spends
    // one, as the sweep test sets up.
    EXPECT_EQ(Mode().Data().CurChallengeCount, 0);
    EXPECT_EQ(Mode().Data().CurChallengeCountByAd, 0);
}

TEST_F(UICharFragInstanceMainTest, ASweepPaysTheCountTakenBeforeTheClearAndSpendsOneChallenge) {
    BuffManager::Instance().AddComBuff(902);
    // The first clear costs nothing and the second brings the count to 1, so the sweep below takes
    // it to 2. Without the bonus buff that is the whole plain allowance, which is why the sweep
    // button is gone at the end.
    Mode().FinishLevel(1, false);
    Mode().FinishLevel(1, false);  // spends one
    Ready();
    Hub* hub = Open({1});
    ASSERT_TRUE(hub);
    ASSERT_TRUE(On(hub->button_Sweep));
    // Emptied after the hub is open, so the entries checked below belong to the sweep.
    dots.clear();
    Tap(hub->button_Sweep);
    // Checked before Play: the challenge is spent within the tap itself.
    EXPECT_EQ(Mode().Data().CurChallengeCount, 2);
    Play(1);
    // Level 1 pays 5 with 2 extra, the sum its reward line shows in the test above.
    EXPECT_EQ(ItemManager::Instance().Item().Item(2001), 7);
    auto* got = dynamic_cast<UICongratObtaining*>(UIManager::Instance().GetUIByName(UICongratObtaining::Path));
    ASSERT_TRUE(got && got->IsShowing());
    EXPECT_TRUE(dots.empty()) << "sent once the pop-up is left";
    got->OnClickExit();
    Play(1);
    ASSERT_GE(dots.size(), 2u);
    // The last two entries are read from the end, since others may come before them: first the
    // item gained, then the sweep. Calling rfind with position 0 matches at the start of the text
    // only.
    EXPECT_EQ(dots[dots.size() - 2].rfind("GetItem ", 0), 0u) << dots[dots.size() - 2];
    EXPECT_NE(dots[dots.size() - 2].find("2001"), std::string::npos);
    EXPECT_EQ(dots.back().rfind("CharFragInstanceBattleSuccessRewardSweep", 0), 0u) << dots.back();
    EXPECT_TRUE(hub->IsShowing());
    EXPECT_FALSE(On(hub->button_Sweep)) << "the free challenges are spent";
}

TEST_F(UICharFragInstanceMainTest, ADragLongerThanTheThresholdSlidesTheRowAndMovesTheMiddle) {
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    InstancePager& pager = *hub->pager;
    auto drag = [&](float from, float to) {
        auto begin = At(from), end = At(to);
        pager.touch->OnDragBegin.Invoke(begin);
        pager.touch->OnDragEnd.Invoke(end);
    };
    // The threshold is 20 and must be exceeded: 100 to 80 is exactly 20 and does nothing, while
    // 100 to 79.5 further down is 20.5 and slides.
    drag(100, 80);
    drag(100, 120);
    Play(1);
    EXPECT_EQ(hub->curDataIdx(), 0) << "exactly the threshold, and rightward at the first level";
    drag(100, 79.5f);
    // Both arrows are hidden for the length of the slide, and the index changes at its end, so the
    // state in between is checked before Play.
    EXPECT_FALSE(On(hub->arrowLeft));
    EXPECT_FALSE(On(hub->arrowRight));
    EXPECT_EQ(hub->curDataIdx(), 0) << "not before the slide ends";
    Play(1);
    EXPECT_EQ(hub->curDataIdx(), 1);
    // The row is back at its resting place after the slide and the panes are refilled around the
    // new middle, which is how three panes serve a list of any length.
    EXPECT_EQ(pager.row->localPosition(), engine::Vector3(0, 50, 0));
    EXPECT_TRUE(On(hub->arrowLeft));
    EXPECT_TRUE(On(hub->arrowRight));
    EXPECT_EQ(TextOf(hub->panes[1].text_Stage_Name), Mode().LevelList[1].LevelName());
    Tap(hub->arrowLeft);
    Play(1);
    EXPECT_EQ(hub->curDataIdx(), 0);
}

TEST_F(UICharFragInstanceMainTest, TheCountdownNeverGoesBelowZeroAndCloseDropsEverySubscription) {
    struct Case {
        std::int64_t left;
        const char* shown;
    };
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, with the hour not padded. Below an hour
    // the hour part is dropped, so 65 gives 01:05, and a time already past is held at zero.
    for (const Case& c : {Case{3725, "1:02:05"}, Case{65, "01:05"}, Case{-30, "00:00"}}) {
        Mode().Data().RefreshEndTimeStamp = TimeTools::GetTimeStamp() + c.left;
        hub->SetTimer();
        EXPECT_EQ(TextOf(hub->text_Timer), c.shown) << c.left;
    }
    Mode().Data().RefreshEndTimeStamp = TimeTools::GetTimeStamp() + 65;
    // Just over a second, enough for one redraw. Only the start of the text is compared, so a
    // second more or less does not matter.
    Play(1.1);
    const std::string ticked = TextOf(hub->text_Timer);
    EXPECT_TRUE(ticked.starts_with("01:0")) << "redrawn every second: " << ticked;

    UIManager::Instance().Close(Hub::Path, false, false, true);
    Play(0.5);
    // The mode's singleton outlives the hub's showing, so a subscription kept after the close
    // would still call into a closed screen.
    EXPECT_FALSE(Mode().OnLevelDataChanged.HasSubscribers());
    EXPECT_FALSE(Mode().OnSelectRoleChanged.HasSubscribers());
    EXPECT_FALSE(hub->pager->touch->OnDragBegin.HasSubscribers());
    EXPECT_FALSE(hub->pager->touch->OnDragEnd.HasSubscribers());
    // The end is moved more than an hour away, so a countdown still running would change the text
    // to the hour form and differ from the one remembered.
    Mode().Data().RefreshEndTimeStamp = TimeTools::GetTimeStamp() + 3725;
    Play(1.1);
    EXPECT_EQ(TextOf(hub->text_Timer), ticked) << "the countdown stopped";
}

TEST_F(UICharFragInstanceMainTest, TheInstanceEntryAndTheBattlesExitBothOpenTheHub) {
    InstanceManager::Instance().OnClickCharFragInstance();
    auto* hub = dynamic_cast<Hub*>(UIManager::Instance().GetUIByName(Hub::Path));
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->IsShowing());
    UIManager::Instance().Close(Hub::Path, false, false, true);
    // Required for the last check to mean anything: if the hub were still open, it would pass
    // without onExit having shown it.
    ASSERT_FALSE(hub->IsShowing());

    auto data = BattleLevelData::CreateCharFragInstanceBattleLevelData(1, false);
    // The callback is held by the level data and takes that same data as its argument, so the
    // object must stay alive during the call.
    data->onExit(*data);
    EXPECT_TRUE(hub->IsShowing());
}

}  // namespace
