/*
 * Runs trial chains from the tab's challenge button to the result screens and back, with real
 * battles but a probe for the activity screen. `End` finishes the installed battle and fires the
 * level's win or fail hook, `Confirm` presses the button on the screen that follows, and the next
 * battle or the reopened activity comes out of that. `Level`, `Reopened` and `Dots` read the
 * state, the probe's record and the statistics events. The later tests show the win screen
 * directly with a config row and battle index, without a battle.
 */
#include "screens/activities/TrialResultScreen.h"

#include <gtest/gtest.h>

#include "battle/modes/debuff/DebuffInstanceGameMgr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "battle/modes/trial/TrialBattleRunner.h"
#include "config/CombinationActivityConfig.h"
#include "config/LanguageConfig.h"
#include "data/items/ItemManager.h"
#include "data/activities/TrialLevel.h"
#include "data/activities/ZarnetActivityManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "framework/Formula.h"
#include "platform/SdkStatisticManager.h"
#include "screens/activities/ActivitiesScreenSlots.h"
#include "screens/activities/ActivityTestKit.h"
#include "screens/activities/ExComCombinationActivityTrialTab.h"
#include "screens/activities/TrialTestTables.h"
#include "screens/activities/UICombinationActivityTrialFail.h"
#include "screens/activities/UICombinationActivityTrialWin.h"
#include "ui/RoleModelStage.h"
#include "ui/testing/BareTemplates.h"

namespace {

constexpr const char* ActivityScreen = "Prefabs/UI/Activity/CombinationActivityUI";

/// The trial's battles for real (debuff battles on the sample data), its result screens and
/// the tab that starts them; the activity is listed with the activity manager.
class TrialResultScreenTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        // These screens are replaced by probes, which record being shown; they have to be added
        // before the screens are installed.
        for (const char* path :
             {DebuffInstanceGameMgr::SkillBarPath, DebuffInstanceGameMgr::BattleHudPath, ActivityScreen})
            AddProbe(path);
        // Models of the two roles the win screen can show, reduced to a skeleton with the one
        // animation the tests look for.
        for (const char* path : {"Prefabs/Role/Role1004ui", "Prefabs/Role/Role1004ui_Equipment",
                                 "Prefabs/Role/Role1005ui", "Prefabs/Role/Role1005ui_Equipment"})
            engine::AssetTestHooks::Add(
                path, engine::Template::FromJson(path, R"({"name": "Model", "children": [{"name": "Ani",
                "components": [{"type": "UiSkeletonPlayer", "skeleton": {"bones": [{"name": "root"}],
                "animations": [{"name": "idle", "duration": 1.0}]}}]}]})"));
        ActivitiesScreenSlots::Regist();
        InstallScreensWithProbes();
        SetTrialTables();
        ActivityTestKit::FreshRecords();
        // The row's screen is the probe, so the reopening is seen.
        CombinationActivityConfig::GetConfigByID(1)->UI = ActivityScreen;
        activity = ActivityTestKit::SampleActivity(86400);
        // Listed only after `activity` is assigned, as `List` puts that member into the manager.
        List(true);
        // Keeps the trial's own events as "key value", in the order sent; other events would
        // disturb the counts.
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key.starts_with("TrialBattle")) dots.push_back(key + " " + value);
        });
        tab = ExComCombinationActivityTrialTab::CreateInstance();
        ASSERT_TRUE(tab);
        tab->SetExCom(activity, nullptr);
    }
    void TearDown() override {
        // A test may stop with a battle still installed, so it goes first. The manager's list is
        // emptied before the activity is released, as it holds a reference that would outlive the
        // test.
        SGameManager::Instance().Uninstall();
        tab.reset();
        ZarnetActivityManager::Instance().activityRecordList.clear();
        activity.reset();
        TaskByPoolManager::Instance().Uninstall();
        MainBattleTestBase::TearDown();
    }
    void List(bool listed) {
        auto& activities = ZarnetActivityManager::Instance();
        activities.activityRecordList.clear();
        if (listed) activities.activityRecordList.push_back(activity);
        // 4 is the activity type. Without this the manager could answer from its cache and miss
        // the changed list.
        activities.DropCache(4);
    }
    TrialLevel& Trial() const { return *activity->FuncTrial(); }
    // The level of the installed battle, or 0 when none is installed, so a 0 in a test means that
    // the battle was torn down.
    static int Level() {
        auto data = SGameManager::Instance().battleLevelData;
        return SGameManager::Instance().isInite && data ? data->levelId : 0;
    }
    /// The installed battle ends won or lost and its mode shows the result.
    static void End(bool won) {
        // The data is held in a local pointer so its hooks can still be called after the battle
        // has ended.
        auto data = SGameManager::Instance().battleLevelData;
        ASSERT_TRUE(data && SGameManager::Instance().isInite);
        SGameManager::Instance().EndBattle(won);
        // The hooks are called here in place of the mode's own end sequence; the steps below give
        // the result screen time to open.
        if (won)
            data->onSuccess(*data);
        else
            data->onFail(*data);
        engine::Loop::StepFrames(3, 0.1);
    }
    // Null when the screen is closed, closing or of another type, so it also serves to check that
    // a screen is absent.
    template <class T>
    static T* Open() {
        auto* ui = dynamic_cast<T*>(UIManager::Instance().GetUIByName(T::Path));
        return ui && ui->IsShowing() ? ui : nullptr;
    }
    /// Presses the confirm button of the result screen showing, and lets its close play.
    template <class T>
    static void Confirm() {
        T* screen = Open<T>();
        ASSERT_TRUE(screen) << T::Path;
        screen->OnClickExit();
        // One second in ten steps, enough for the closing animation and whatever runs after it.
        engine::Loop::StepFrames(10, 0.1);
    }
    // Reading with `[]` creates an empty record when there was no showing, so this gives 0 then.
    static std::size_t Reopened() { return MainBattleScreenProbe::shows[ActivityScreen].size(); }
    std::vector<std::string> Dots(const std::string& key) const {
        std::vector<std::string> out;
        // The space after the key makes the match exact, so a longer key with the same start is
        // not taken; the extra 1 in `substr` skips it.
        for (const std::string& d : dots)
            if (d.starts_with(key + " ")) out.push_back(d.substr(key.size() + 1));
        return out;
    }

    std::shared_ptr<ZarnetCombinationActivity> activity;
    std::unique_ptr<ExComCombinationActivityTrialTab> tab;
    std::vector<std::string> dots;
};

// The chain of config row 1 is three battles, on levels 2, 3 and 2. The level alone can't tell the
// first battle from the third, so the chain's index is checked too.
TEST_F(TrialResultScreenTest, AWonChainGoesBattleByBattleThenCountsAClearAndReopensTheTrialTab) {
    tab->OnClickChallenge();
    EXPECT_EQ(Level(), 2);
    End(true);
    ASSERT_TRUE(Open<UICombinationActivityTrialWin>());
    // The index of the battle just won, counted from 0.
    EXPECT_EQ(Open<UICombinationActivityTrialWin>()->curIdx, 0);
    Confirm<UICombinationActivityTrialWin>();
    EXPECT_EQ(Level(), 3) << "the first battle is torn down before the second is installed";
    EXPECT_EQ(TrialBattleRunner::Instance().CurBattleIdx(1), 1);
    End(true);
    Confirm<UICombinationActivityTrialWin>();
    EXPECT_EQ(Level(), 2);
    End(true);
    // The third battle is already won here, but the clear is booked by the confirm step and not by
    // the win itself.
    EXPECT_EQ(Trial().dailyCompleteLevelCount, 0) << "counted when the chain ends";
    // Counted before the last confirm, because earlier returns may have shown the menu already;
    // only the difference matters.
    const int menusBefore = Shown(MainGameMgr::MainMenuBtnsPath);
    Confirm<UICombinationActivityTrialWin>();
    EXPECT_EQ(Shown(MainGameMgr::MainMenuBtnsPath), menusBefore + 1) << "the menu is back under the activity";

    EXPECT_EQ(Level(), 0);
    // -1 means that no chain is running for the config row.
    EXPECT_EQ(TrialBattleRunner::Instance().CurBattleIdx(1), -1);
    EXPECT_EQ(Trial().dailyCompleteLevelCount, 1);
    // Battles and clears are counted apart: three battles fought, one chain cleared.
    EXPECT_EQ(Trial().dailyBattleCount, 3);
    ASSERT_EQ(Reopened(), 1u);
    const auto& args = MainBattleScreenProbe::shows[ActivityScreen][0];
    // The screen must get the very same activity object, so pointers are compared; `any_cast` also
    // checks that it was passed as this type.
    EXPECT_EQ(std::any_cast<std::shared_ptr<ZarnetCombinationActivity>>(args.at(0)), activity);
    EXPECT_EQ(std::any_cast<int>(args.at(1)), 3) << "the trial tab";
    const std::vector<std::string> entered = Dots("TrialBattleEnterLevel");
    ASSERT_EQ(entered.size(), 3u);
    // The second entry is checked as it differs from the first in both values: level 3 and chain
    // index 1.
    EXPECT_NE(entered[1].find("\"velmora_arg0\":3"), std::string::npos) << entered[1];
    EXPECT_NE(entered[1].find("\"velmora_arg2\":1"), std::string::npos) << entered[1];
    EXPECT_EQ(Dots("TrialBattleSuccessLevel").size(), 3u);
    EXPECT_TRUE(Dots("TrialBattleFailedLevel").empty());
}

// One win and one loss: the lost battle counts as fought, giving 2, but the chain gives no clear
// and the third battle never starts.
TEST_F(TrialResultScreenTest, AChainLostInItsSecondBattleCountsNoClear) {
    tab->OnClickChallenge();
    End(true);
    Confirm<UICombinationActivityTrialWin>();
    End(false);
    // Makes sure the loss didn't open the win screen before the fail screen is confirmed.
    EXPECT_FALSE(Open<UICombinationActivityTrialWin>());
    const int menusBefore = Shown(MainGameMgr::MainMenuBtnsPath);
    Confirm<UICombinationActivityTrialFail>();
    EXPECT_EQ(Shown(MainGameMgr::MainMenuBtnsPath), menusBefore + 1) << "a lost chain leads home too";
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Trial().dailyCompleteLevelCount, 0);
    EXPECT_EQ(Trial().dailyBattleCount, 2);
    EXPECT_EQ(Reopened(), 1u) << "back to the trial tab";
    EXPECT_EQ(Dots("TrialBattleSuccessLevel").size(), 1u);
    EXPECT_EQ(Dots("TrialBattleFailedLevel").size(), 1u);
}

TEST_F(TrialResultScreenTest, TheActivityScreenReopensOnlyForAnActivityStillListedAndRunning) {
    const struct {
        bool listed;
        std::int64_t endsIn;
        std::size_t reopened;
    } cases[] = {{false, 86400, 0}, {true, -1, 0}, {true, 86400, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.listed) + " " + std::to_string(c.endsIn));
        // The probe's record is static, so without clearing it a showing from one case would count
        // in the next.
        MainBattleScreenProbe::shows.clear();
        Trial().dailyBattleCount = 0;
        List(c.listed);
        tab->OnClickChallenge();
        ASSERT_EQ(Level(), 2);
        // The end time is moved during the battle, so the case tests the check made on the way
        // back and not one made when the battle starts.
        activity->endTime = TimeTools::GetTimeStamp() + c.endsIn;
        End(false);
        Confirm<UICombinationActivityTrialFail>();
        EXPECT_EQ(Reopened(), c.reopened);
    }
}

// The screen looks ahead: after battle index 0 it shows the team of battle 1. Level decides the
// strongest role, and on a tie the lower site does, so 1004 is shown although 1001 has the lower
// id.
TEST_F(TrialResultScreenTest, TheWinScreenShowsTheNextTeamsStrongestRoleAndTheLastTeamAfterTheChain) {
    const TrialLevelConfig* config = TrialLevelConfig::GetConfigByID(1);
    const struct {
        int idx;
        int role;
        bool panels;
        const char* why;
    } cases[] = {
        {0, 1004, true, "team 3: 1004 and 1001 at level 25, the lower site wins"},
        {1, 1005, true, "team 4: 1005 and 1006 at level 40"},
        {2, 1005, false, "the last battle: team 4's first listed role"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto* win = dynamic_cast<UICombinationActivityTrialWin*>(
            UIManager::Instance().Show(UICombinationActivityTrialWin::Path, {config, c.idx}));
        ASSERT_TRUE(win);
        // After the last battle there is no next team, so `role` is null and the panels are
        // hidden, yet a model still stands on the stage.
        EXPECT_EQ(win->role ? win->role->roleId : 0, c.panels ? c.role : 0);
        ASSERT_EQ(win->recTrans_Model->childCount(), 1);
        engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(win->recTrans_Model->GetChild(0)->gameObject());
        ASSERT_TRUE(skeleton);
        EXPECT_EQ(skeleton->CurrentName(), "idle");
        EXPECT_EQ(win->text_Win->text(), Formula::GetLanguage(config->TextWinLevelList[c.idx]));
        EXPECT_EQ(win->recTrans_Skill->gameObject()->IsActiveSelf(), c.panels);
        // Closed before the next case, so that each one starts from a newly shown screen.
        UIManager::Instance().Close(UICombinationActivityTrialWin::Path, false, false);
    }
}

// Index 1 leads to role 1005 at level 40, index 0 to role 1004 at level 25; together they cover
// open empty slots, filled slots and locked ones.
TEST_F(TrialResultScreenTest, TheWinPanelsShowTheChosenRolesSkillAndRunes) {
    const TrialLevelConfig* config = TrialLevelConfig::GetConfigByID(1);
    auto* win = dynamic_cast<UICombinationActivityTrialWin*>(
        UIManager::Instance().Show(UICombinationActivityTrialWin::Path, {config, 1}));
    ASSERT_TRUE(win);
    EXPECT_EQ(win->text_EvolutionKind->text(), Formula::GetLanguage(510014)) << "evolution level 2 is of kind 1";
    EXPECT_EQ(win->text_EvolutionLevel->text(), Formula::FormatLanguage(106, 2));
    // Evolution level 2 fills two of the bar's three parts.
    EXPECT_FLOAT_EQ(win->image_EvolutionProgress->fillAmount(), 2.0f / 3.0f);
    EXPECT_TRUE(win->text_SkillTime->text().ends_with(Formula::GetLanguage(206))) << win->text_SkillTime->text();
    // Writes one word per slot. The lock is tested first, then the add sign, and what remains is
    // read as a rune with its level. `win` is captured by reference, so the same helper reads the
    // second screen after `win` is assigned again.
    auto faces = [&win] {
        std::string all;
        for (const UICombinationActivityTrialWin::Slot& s : win->slots) {
            if (s.recTrans_Lock->gameObject()->IsActiveSelf())
                all += "lock ";
            else if (s.recTrans_Add->gameObject()->IsActiveSelf())
                all += "add ";
            else
                all += "rune" + s.text_RuneLevel->text() + " ";
        }
        return all;
    };
    ASSERT_TRUE(win->recTrans_Equip->gameObject()->IsActiveSelf());
    EXPECT_EQ(faces(), "add add add add lock lock ") << "level 40 opens four slots, none holds a rune";
    // Closing comes before the second showing, after which the old pointer must not be used; it is
    // replaced right away.
    UIManager::Instance().Close(UICombinationActivityTrialWin::Path, false, false);

    win = dynamic_cast<UICombinationActivityTrialWin*>(
        UIManager::Instance().Show(UICombinationActivityTrialWin::Path, {config, 0}));
    ASSERT_TRUE(win && win->role);
    EXPECT_EQ(win->text_EvolutionKind->text(), Formula::GetLanguage(4000));
    ASSERT_TRUE(win->recTrans_Equip->gameObject()->IsActiveSelf());
    // At level 25 two slots are open and both hold a level 1 rune, so no add sign appears.
    EXPECT_EQ(faces(), "rune1 rune1 lock lock lock lock ") << "level 25: the third slot opens at 30";
    EXPECT_EQ(win->slots[0].image_Rune->sprite(), ItemManager::Instance().GetItemIconSpirte(4001));
    UIManager::Instance().Close(UICombinationActivityTrialWin::Path, false, false);
}

TEST_F(TrialResultScreenTest, ABadSkillTextIsShownRawWithTheDesignersError) {
    // Older lines are cleared, so the error found below comes from this showing.
    engine::Console::ClearLines();
    // The text asks for argument 5, which the skill doesn't supply, so formatting fails. The
    // screen must survive that and show the pattern as it is.
    ScreenTestBase::SetLanguages("700301,伤害{5},,,,,\n");
    LanguageConfig::SetValue();
    const TrialLevelConfig* config = TrialLevelConfig::GetConfigByID(1);
    auto* win = dynamic_cast<UICombinationActivityTrialWin*>(
        UIManager::Instance().Show(UICombinationActivityTrialWin::Path, {config, 1}));
    ASSERT_TRUE(win && win->role);
    EXPECT_EQ(win->text_SkillDes->text(), "伤害{5}");
    EXPECT_TRUE(LoggedError("策划！！！文本ID700301错误！"));
}

// The chain's battles have the indices 0 to 2, so 3 points past its end; the screen has to close
// by itself within the half second played here.
TEST_F(TrialResultScreenTest, AWinScreenForABattleBeyondTheChainLeavesAtOnce) {
    const TrialLevelConfig* config = TrialLevelConfig::GetConfigByID(1);
    UIManager::Instance().Show(UICombinationActivityTrialWin::Path, {config, 3});
    engine::Loop::StepFrames(5, 0.1);
    EXPECT_FALSE(Open<UICombinationActivityTrialWin>());
}

}  // namespace
