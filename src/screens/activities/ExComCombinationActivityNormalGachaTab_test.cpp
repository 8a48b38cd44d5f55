/*
 * Exercises the draw tab through its public calls and the pop-ups it opens. Most tests bind the
 * tab, set the held currency, press a draw button and then look at the gacha record, the item
 * counts, the event list and the screens shown. The checks made before Play runs prove what the
 * press itself settles, and those made after it follow the reveal, which moves on when a pop-up is
 * closed. Three counters fed by the tab's callbacks record refreshes, failed payments and the
 * start and end of the reveal.
 */
#include "screens/activities/ExComCombinationActivityNormalGachaTab.h"

#include <gtest/gtest.h>

#include "config/CombinationActivityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/ResPath.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Transform.h"
#include "screens/activities/GachaTabTest.h"
#include "ui/RoleModelStage.h"
#include "ui/popups/UICongratObtainingActivity.h"
#include "ui/popups/UIRareItemGot.h"

namespace {

// The probes are registered under these paths, so they must match the ones the tab opens.
inline constexpr char SkillPreviewPath[] = "Prefabs/UI/Common/Canvas_CharacterSkillPreview";
inline constexpr char RoleLevelPath[] = "Prefabs/UI/Role/Canvas_RoleLevelChild";
using SkillPreviewProbe = ScreenProbe<SkillPreviewPath>;
using RoleLevelProbe = ScreenProbe<RoleLevelPath>;

class NormalGachaTabTest : public GachaTabTest {
protected:
    void SetUp() override {
        GachaTabTest::SetUp();
        tab = ExComCombinationActivityNormalGachaTab::CreateInstance();
        ASSERT_TRUE(tab);
    }
    // The tab goes first, so its destructor runs while the base fixture's state still exists.
    void TearDown() override {
        tab.reset();
        GachaTabTest::TearDown();
    }
    // Counters are not reset here, so a second Bind in the same test keeps adding to them. The
    // zone list records the order of true and false, not just the last value.
    void Bind() {
        tab->SetExCom(
            activity, [this] { ++refreshed; }, [this](bool on) { zone.push_back(on); }, [this] { ++notEnough; });
    }
    static bool Shown(const engine::Ref<engine::UiRect>& part) { return part && part->gameObject()->IsActiveSelf(); }
    static std::vector<int> Roles(const std::vector<ItemDataNum>& list) {
        std::vector<int> ids;
        for (const ItemDataNum& item : list) ids.push_back(item.ID);
        return ids;
    }

    std::unique_ptr<ExComCombinationActivityNormalGachaTab> tab;
    int refreshed = 0;
    int notEnough = 0;
    std::vector<bool> zone;
};

// Holding 9 against a cost of 10 is the closest miss. The bound callback merely counts, so the
// toast has to come from the payment check itself.
TEST_F(NormalGachaTabTest, ACurrencyShortPressToastsTheCurrencyAndDrawsNothing) {
    Bind();
    Hold(Invitation, 9);
    tab->OnClickGacha(1);
    EXPECT_EQ(Toast(), "招募令不足");
    EXPECT_EQ(notEnough, 1);
    EXPECT_EQ(Gacha().gachaTotalCount, 0);
    EXPECT_EQ(Count(Invitation), 9);
    for (const char* key : {"CombinationActivityGacha", "GetItem", "DelItem"}) EXPECT_TRUE(Events(key).empty()) << key;
    EXPECT_TRUE(zone.empty()) << "no reveal, so no hit zone";
}

// Boundary case: 1 held against a cost of 1 must pay, leaving 0, which is then below the cost and
// drawn in red.
TEST_F(NormalGachaTabTest, AHeldCountEqualToTheCostDrawsAndLeavesZeroInRed) {
    Bind();
    Hold(Invitation, 1);
    tab->OnClickGacha(0);
    EXPECT_EQ(Gacha().gachaTotalCount, 1);
    EXPECT_EQ(Count(Invitation), 0);
    EXPECT_EQ(zone, std::vector<bool>{true});
    Play(0.1);
    ASSERT_EQ(NewRoleProbe::shown.size(), 1u);
    LeaveNewRole();
    Play(0.1);
    auto* list = Showing<UICongratObtainingActivity>(UICongratObtainingActivity::Path);
    ASSERT_TRUE(list);
    // Zeroed just before the close, so the 1 expected below belongs to the list's closing alone.
    refreshed = 0;
    list->OnClickExit();
    EXPECT_EQ(zone, (std::vector<bool>{true, false}));
    EXPECT_EQ(refreshed, 1) << "the list's close refreshes the tab";
    EXPECT_EQ(tab->gachaButtons.text_Cost[0]->text(), "<color=#ff0000>0</color>/1");
    EXPECT_FALSE(Shown(tab->gachaButtons.recTrans_Enough[0]));
    // Now 10 held against 10 counts as enough: the number turns white and the marker appears.
    Hold(Invitation, 10);
    tab->RefreshGacha();
    EXPECT_EQ(tab->gachaButtons.text_Cost[1]->text(), "<color=#ffffff>10</color>/10");
    EXPECT_TRUE(Shown(tab->gachaButtons.recTrans_Enough[1]));
}

// No frame is played in this test, so whatever it finds was done inside the press.
TEST_F(NormalGachaTabTest, ATenDrawIsSettledWithinThePress) {
    Bind();
    Hold(Invitation, 10);
    tab->OnClickGacha(1);
    // Before any frame: drawn, credited, reported and paid.
    EXPECT_EQ(Gacha().gachaTotalCount, 10);
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1001));
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1002));
    EXPECT_EQ(Count(3001), 1);
    // Ten draws split into two new roles, one rune and seven coin stacks of 50, which makes 350
    // coins.
    EXPECT_EQ(Count(100), 7 * 50);
    EXPECT_EQ(Count(Invitation), 0);
    const std::vector<std::string> draws = Events("CombinationActivityGacha");
    ASSERT_EQ(draws.size(), 10u);
    EXPECT_NE(draws[0].find("10"), std::string::npos);
    EXPECT_NE(draws[0].find("21"), std::string::npos) << draws[0];
    // The first draw comes from pool 21 and the tenth from pool 24, so the pool is chosen anew as
    // the total rises within one press.
    EXPECT_NE(draws[9].find("24"), std::string::npos) << draws[9];
    EXPECT_EQ(Events("GetItem").size(), 8u) << "the rune and seven coin stacks; the new roles are unlocked";
    EXPECT_EQ(Events("DelItem").size(), 1u);
    // These are the ids of the role cards; the roles they unlock are 1001 and 1002.
    EXPECT_EQ(tab->recruitedRole, (std::vector<int>{9001, 9002}));
    EXPECT_EQ(tab->recruitedItem, std::vector<int>{3001}) << "the rare role card is left to its own pop-up";
    EXPECT_EQ(tab->recruitedList.size(), 10u);
    // The order of the events: each draw, then the credits, then the price.
    std::vector<std::string> kinds;
    // Collapses runs of the same event into one entry and skips unrelated events. Ten draws, eight
    // credits and one payment become three entries, while a credit slipped in between two draws
    // would repeat a kind and fail the comparison.
    for (const std::string& e : events) {
        const std::string key = e.substr(0, e.find(' '));
        const bool ours = key == "CombinationActivityGacha" || key == "GetItem" || key == "DelItem";
        if (ours && (kinds.empty() || kinds.back() != key)) kinds.push_back(key);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"CombinationActivityGacha", "GetItem", "DelItem"}));
}

TEST_F(NormalGachaTabTest, TheRevealShowsNewRolesThenRareItemsThenTheWholeList) {
    Bind();
    Hold(Invitation, 10);
    tab->OnClickGacha(1);
    Play(0.1);
    ASSERT_EQ(NewRoleProbe::shown.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(NewRoleProbe::shown[0].at(0)), 9001);
    // Half a second more without closing the pop-up must change nothing; time alone does not
    // advance the chain.
    Play(0.5);
    EXPECT_EQ(NewRoleProbe::shown.size(), 1u) << "the next waits for the player";
    LeaveNewRole();
    Play(0.1);
    ASSERT_EQ(NewRoleProbe::shown.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(NewRoleProbe::shown[1].at(0)), 9002);
    // With the second role still on screen the rare item must not be up yet, which fixes the order
    // of the two groups.
    EXPECT_FALSE(Showing<UIRareItemGot>(UIRareItemGot::Path));
    LeaveNewRole();
    Play(0.1);
    auto* rare = Showing<UIRareItemGot>(UIRareItemGot::Path);
    ASSERT_TRUE(rare);
    EXPECT_EQ(rare->itemID, 3001);
    EXPECT_FALSE(Showing<UICongratObtainingActivity>(UICongratObtainingActivity::Path));
    rare->OnClickExit();
    Play(0.1);
    auto* list = Showing<UICongratObtainingActivity>(UICongratObtainingActivity::Path);
    ASSERT_TRUE(list);
    // The closing list holds all ten results, including the ones that already had a pop-up of
    // their own.
    EXPECT_EQ(list->dataList.size(), 10u);
    EXPECT_EQ(Roles(list->dataList).front(), 9001);
    list->OnClickExit();
    EXPECT_EQ(zone, (std::vector<bool>{true, false}));
}

// Closes the tab while the first of two role pop-ups is open. The second role is never presented,
// yet it is unlocked and the 350 coins are held, because crediting does not depend on the reveal.
TEST_F(NormalGachaTabTest, ClosingMidChainDropsTheRestAndKeepsTheCredits) {
    Bind();
    Hold(Invitation, 10);
    tab->OnClickGacha(1);
    Play(0.1);
    ASSERT_EQ(NewRoleProbe::shown.size(), 1u);
    tab->CloseExCom();
    LeaveNewRole();
    Play(1);
    EXPECT_EQ(NewRoleProbe::shown.size(), 1u);
    EXPECT_FALSE(Showing<UIRareItemGot>(UIRareItemGot::Path));
    EXPECT_FALSE(Showing<UICongratObtainingActivity>(UICongratObtainingActivity::Path));
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1002));
    EXPECT_EQ(Count(100), 350);
}

// In the first case the second draw repeats a role won one draw earlier, so the list starts with
// card 9001 and then fragments 2001. In the second the role is owned beforehand, so fragments come
// first, followed by coins. Both end with 10 fragments.
TEST_F(NormalGachaTabTest, ARoleAlreadyOwnedOrWonTwiceIsCreditedAsItsFragments) {
    const struct {
        const char* name;
        bool ownFirst;
        const char* pools;
        const char* totals;
        std::vector<int> roles;
        std::vector<int> listed;
    } cases[] = {
        {"twice in one draw", false, "21;21;24", "1;2;1000", {9001}, {9001, 2001}},
        {"owned before", true, "21;24", "1;1000", {}, {2001, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ownFirst) CharacterManager::Instance().UnlockRole(1001, false);
        SetPools(c.pools, c.totals);
        Bind();
        Hold(Invitation, 10);
        Hold(2001, 0);
        tab->OnClickGacha(1);
        EXPECT_EQ(tab->recruitedRole, c.roles);
        const std::vector<int> listed = Roles(tab->recruitedList);
        EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + 2), c.listed);
        EXPECT_EQ(Count(2001), 10) << "one role card's worth of fragments";
        // Closes the tab and its screens and rebuilds the gacha record between cases, since the
        // pools are picked by draw total and the next case counts from its first draw.
        tab->CloseExCom();
        UIManager::Instance().CloseAll(false, false, false);
        GachaByTotalTimesManager::Instance().SwitchToCloudData();
        activity->AddFuncs();
    }
}

// With 3 and 7 draws counted, the texts must show 97 and 193, which are limits of 100 and 200 less
// those counts. The toggle call is needed because binding alone does not write these two texts.
TEST_F(NormalGachaTabTest, LaysOutTheActivityAndItsPityCounters) {
    Gacha().gachaProCountList = {3, 7};
    Bind();
    tab->OnClickGacha(true);
    EXPECT_EQ(tab->text_Pro1->text(), "97次内必得阿福");
    EXPECT_EQ(tab->text_Pro2->text(), "193次内必得碎片箱");
    EXPECT_EQ(tab->gachaButtons.text_Name[0]->text(), "抽1次");
    EXPECT_EQ(tab->gachaButtons.text_Name[1]->text(), "抽10次");
    EXPECT_EQ(tab->text_Name->text(), "庆典");
    EXPECT_NE(tab->image_Middle->sprite(), tab->image_Top->sprite());
    EXPECT_FLOAT_EQ(tab->image_Middle->transform()->localScale().x, 1080.0f / 900.0f) << "fills the parent's width";
    ASSERT_EQ(tab->recTrans_Role->childCount(), 1);
    engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(tab->recTrans_Role->GetChild(0)->gameObject());
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->CurrentName(), "idle2");
    // Binding again must not stack a second model beside the first.
    Bind();
    EXPECT_EQ(tab->recTrans_Role->childCount(), 1) << "a new show replaces the model";
}

// The row keeps {} in its IsBack column, so the same data can be loaded once for each title.
TEST_F(NormalGachaTabTest, OnlyTheTitleOfTheActivityKindShowsAndTicks) {
    const std::string row =
        "1,601201,601202,Activity/Bg_Top;Activity/Bg_Middle;Activity/Bg_Bottom,Activity/Banner,{},"
        "Activity/Icon,Prefabs/UI/Activity/CombinationActivityPop,"
        "Prefabs/UI/Activity/CombinationActivityUI,1001,0;-120,1;1,100105,1,1,1,1,1,1,1,1,1,0\n";
    const std::string head =
        "ID,Name,Desc,Bg,Banner,IsBack,Icon,EntryPop,UI,RoleID,SpineAnchorPos,SpineLocalScale,Unlock,GachaConfigId,"
        "ExtraActivityGachaConfigId,PassRewardConfigId,PassRewardUnlockType,ActivityPassRewardLLevelConfigId,"
        "TaskConfigId,"
        "TaskRewardTimes,TrialLevelConfigId,GiftPackConfigId,OnlyActivity\n"
        "int,int,int,string list,string,int,string,string,string,int,float list,float list,int "
        "list,int,int,int,int,int,"
        "int,int,int,int,int\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w\n";
    for (const int isBack : {0, 1}) {
        SCOPED_TRACE(isBack);
        // A fresh copy for each pass, because filling in the value uses up the marker.
        std::string filled = row;
        filled.replace(filled.find("{}"), 2, std::to_string(isBack));
        CombinationActivityConfig::SetString(head + filled);
        CombinationActivityConfig::SetValue();
        activity->ModifyConfigByServerConfig();
        Bind();
        // Both texts are blanked first, so the one still empty after Update is known not to have
        // been written.
        tab->text_Time->SetText("");
        tab->text_TimeBack->SetText("");
        tab->Update();
        EXPECT_EQ(Shown(tab->recTrans_Title), isBack == 0);
        EXPECT_EQ(Shown(tab->recTrans_TitleBack), isBack == 1);
        const engine::Ref<engine::Text>& ticking = isBack ? tab->text_TimeBack : tab->text_Time;
        const engine::Ref<engine::Text>& still = isBack ? tab->text_Time : tab->text_TimeBack;
        // Three days plus 3661 seconds, which is one hour, one minute and one second, so each unit
        // of the format is non-zero.
        EXPECT_EQ(ticking->text(), TimeTools::GetTimeWithFreeFormat1_Second(3 * 86400 + 3661));
        EXPECT_EQ(still->text(), "");
    }
    // An end time 5 seconds in the past must read as zero. The last pass left the second title
    // visible, so that is the text checked.
    activity->endTime = TimeTools::GetTimeStamp() - 5;
    tab->Update();
    EXPECT_EQ(tab->text_TimeBack->text(), TimeTools::GetTimeWithFreeFormat1_Second(0));
}

TEST_F(NormalGachaTabTest, TheRoleButtonsOpenTheRolesScreensByPath) {
    // The probes' lists are static and outlive a test, so they are emptied before the counts of 1
    // are checked.
    SkillPreviewProbe::shown.clear();
    RoleLevelProbe::shown.clear();
    UIClassRegistry::Add<SkillPreviewProbe>("", "SkillPreviewProbe");
    UIClassRegistry::Add<RoleLevelProbe>("", "RoleLevelProbe");
    InstallAwardScreens();
    Bind();
    tab->button_Skill->onClick().Invoke();
    ASSERT_EQ(SkillPreviewProbe::shown.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(SkillPreviewProbe::shown[0].at(0)), 1001);
    // Role 1001 takes the plain level screen here, the branch used when CanSkillEvolution is
    // false; the skill button passes the id alone, while this one adds a flag.
    tab->button_RoleInfo->onClick().Invoke();
    ASSERT_EQ(RoleLevelProbe::shown.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(RoleLevelProbe::shown[0].at(0)), 1001);
    EXPECT_TRUE(std::any_cast<bool>(RoleLevelProbe::shown[0].at(1))) << "view only";
}

}  // namespace
