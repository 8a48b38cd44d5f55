#include "screens/menu/UIWanted.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/ItemConfig.h"
#include "config/WantedTaskConfig.h"
#include "data/IconSprites.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/WantedTaskManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Loop.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/menu/ElementWantedReward.h"
#include "screens/menu/MenuScreenSlots.h"
#include "ui/AwardScreenTestBase.h"
#include "ui/RondixHorizontalRect.h"
#include "ui/RondixTemplateSource.h"
#include "ui/RoleModelStage.h"
#include "ui/UICongratObtaining.h"

namespace {

/// A chain of three bounties against the sample's zombies (soldier 1001): 1 and 2 want 10
/// kills, the last one 20; each pays 50, 60 or 70 coins. The marks' sprites are 60 wide on
/// a row of 600.
class UIWantedTest : public AwardScreenTestBase {
protected:
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        SetLanguages("1,金币,,,,,\n120,领取,,,,,\n500285,去战斗,,,,,\n500290,第{0}章,,,,,\n"
                     "11,开始,,,,,\n12,结束,,,,,\n13,僵尸,,,,,\n");
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,1,coin,0,1,0,0,1\n");
        WantedTaskConfig::SetString(
            "h\nh\nh\n"
            "1,100,50,1001,10,100002,13,11,12\n"
            "2,100,60,1001,10,100002,13,11,12\n"
            "3,100,70,1001,20,100002,13,11,12\n");
        WantedTaskConfig::SetValue();
        W().SwitchToCloudData();
        SpawnManager::Instance().CreatePool(ElementWantedReward::AssetsName, "UI", 0);
        IconSprites::SetSource([this](const std::string& name) -> engine::Sprite* {
            auto& sprite = sprites[name];
            if (!sprite) sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 60, 40}, {0.5f, 0.5f});
            return sprite;
        });
        IconSprites::SetLangSource([this](engine::Image*, const std::string& name) { langSprites.push_back(name); });
        MenuScreenSlots::Regist();
        InstallAwardScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](std::string key, std::string value, std::string) {
            if (key == "WantedTaskClaim") claims.push_back(value);
        });
        MainLevelManager::Instance().curChapter = 2;
    }
    static WantedTaskManager& W() { return WantedTaskManager::Instance(); }
    /// Bounty `id` current with `kills`, `waiting` finished and unclaimed, `last` claimed.
    static void Set(int id, int kills, std::vector<int> waiting = {}, int last = 0) {
        W().Data().completeTasks = std::move(waiting);
        W().Data().LastGetAwardTask = last;
        W().Data().curTask = WantedTask(id, {{1001, kills}});
        W().taskEx.emplace(*W().Data().curTask);
    }
    UIWanted* Open() { return Show<UIWanted>(UIWanted::Path); }
    std::string SpriteName(const engine::Image* image) const {
        for (const auto& [name, sprite] : sprites)
            if (image && image->sprite() == sprite) return name;
        return "";
    }
    /// The marks as "j" (killed) and "w" (to kill), in order; checks their names.
    std::string Marks(UIWanted* ui) const {
        std::string marks;
        engine::Transform* row = ui->killCounter->transform();
        for (int i = 0; i < row->childCount(); ++i) {
            engine::Transform* mark = row->GetChild(i);
            EXPECT_EQ(mark->gameObject()->name(), "Kill_" + std::to_string(i));
            const std::string name = SpriteName(mark->gameObject()->GetComponent<engine::Image>());
            marks += name == UIWanted::KillSprite ? "j" : name == UIWanted::NoKillSprite ? "w" : "?";
        }
        return marks;
    }
    static engine::Transform* Slot0(UIWanted* ui) { return ui->image_ChapterBG->transform()->GetChild(0); }
    static std::string Skin(UIWanted* ui) {
        engine::Transform* slot = Slot0(ui);
        if (slot->childCount() != 1) return "portraits: " + std::to_string(slot->childCount());
        engine::SkeletonPlayer* s = RoleModelStage::Skeleton(slot->GetChild(0)->gameObject());
        return s ? s->skin() + " " + s->CurrentName() : "no skeleton";
    }
    static bool Press(UIWanted* ui) { return ui->button_Action->Press(); }

    std::map<std::string, engine::Sprite*> sprites;
    std::vector<std::string> langSprites;
    std::vector<std::string> claims;
};

TEST_F(UIWantedTest, ARunningBountyShowsItsMarksAndLeadsToTheLevelTab) {
    Set(1, 4);
    UIWanted* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(Marks(ui), "jjjjwwwwww");
    EXPECT_EQ(ui->text_Progress->text(), "4/10");
    EXPECT_EQ(ui->text_TaskName->text(), "开始");
    EXPECT_EQ(ui->text_Des1->text(), "僵尸");
    EXPECT_EQ(Skin(ui), "tou idle");
    EXPECT_EQ(ui->text_ActionName->text(), "去战斗");
    EXPECT_FALSE(Active(ui->text_End.get()));
    EXPECT_FALSE(Active(ui->text_Next.get())) << "not claimed yet";
    EXPECT_TRUE(Active(ui->rewardList.get()));
    EXPECT_EQ(ui->rewardList->totalCount, 1);
    EXPECT_EQ(langSprites, std::vector<std::string>{UIWanted::TitleSprite});

    std::vector<int> tabs;
    MsgManager::Handler tab = MsgManager::MsgDelegate::Make([&](MsgArgs* args) { tabs.push_back(args ? args->Get<int>(0) : -1); });
    MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, tab);
    EXPECT_TRUE(Press(ui));
    Play(0.5);
    EXPECT_EQ(tabs, std::vector<int>{2});
    EXPECT_FALSE(Showing<UIWanted>(UIWanted::Path));
    EXPECT_EQ(Count(100), 0);
    MsgManager::Instance().UnRegister(BattleMsg::MainMenuBtnsSwith, tab);
}

TEST_F(UIWantedTest, WaitingBountiesAreClaimedOldestFirstWithTheirRewardPaidAtTheTap) {
    Set(3, 0, {1, 2}, 0);
    UIWanted* ui = Open();
    EXPECT_EQ(Skin(ui), "tou2 idle");
    EXPECT_EQ(ui->text_TaskName->text(), "结束");
    EXPECT_EQ(ui->text_ActionName->text(), "领取");
    EXPECT_EQ(Marks(ui), std::string(10, 'j'));
    auto* cell = dynamic_cast<ElementWantedReward*>(RondixTemplateSource::GetBindElementScript(ui->rewardList.get(), 0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text_Num->text(), "50");

    ASSERT_TRUE(Press(ui));
    // Paid and marked in the tap, before the reward pop-up closes.
    EXPECT_EQ(Count(100), 50);
    EXPECT_EQ(W().Data().LastGetAwardTask, 1);
    EXPECT_EQ(W().Data().completeTasks, std::vector<int>{2});
    // The list is filled afresh, so its cell is looked up again.
    cell = dynamic_cast<ElementWantedReward*>(RondixTemplateSource::GetBindElementScript(ui->rewardList.get(), 0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text_Num->text(), "60") << "the poster moved on to bounty 2";
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 50) << "the pop-up only shows the reward";
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_NE(claims.back().find(":1"), std::string::npos) << claims.back();

    ASSERT_TRUE(Press(ui));
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 110);
    // The current bounty is back: running, with its start dialogue.
    EXPECT_EQ(ui->text_TaskName->text(), "开始");
    EXPECT_EQ(Marks(ui), std::string(20, 'w'));
    EXPECT_EQ(ui->text_ActionName->text(), "去战斗");
}

TEST_F(UIWantedTest, ASecondTapOnAClaimedBountyPaysNothing) {
    Set(3, 0, {1}, 0);
    UIWanted* ui = Open();
    ui->OnClickAction();
    ui->OnClickAction();
    EXPECT_EQ(Count(100), 50);
    EXPECT_EQ(W().Data().LastGetAwardTask, 1);
    EXPECT_TRUE(W().Data().completeTasks.empty());
}

TEST_F(UIWantedTest, TheLastBountyClaimedShowsTheEndNoteOnly) {
    Set(3, 20, {}, 3);
    UIWanted* ui = Open();
    EXPECT_TRUE(Active(ui->text_End.get()));
    EXPECT_FALSE(Active(ui->text_Next.get()));
    EXPECT_FALSE(Active(ui->rewardList.get()));
    EXPECT_EQ(ui->text_ActionName->text(), "去战斗");

    // A claimed bounty that is not the chain's last tells of the next chapter.
    Set(2, 10, {}, 2);
    W().OnTaskDataChanged.Invoke();
    EXPECT_FALSE(Active(ui->text_End.get()));
    EXPECT_TRUE(Active(ui->text_Next.get()));
    EXPECT_EQ(ui->text_Next->text(), "第2章");
}

TEST_F(UIWantedTest, MarksThatDoNotFitOverlapEvenlyAndOthersStandApart) {
    // Row 600 wide, marks 60 wide.
    struct Case {
        int bounty;
        float spacing;
    } cases[] = {
        {3, (600.0f - 20 * 60) / 19},  // twenty overlap
        {1, 0},                        // ten fit exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounty);
        Set(c.bounty, 0);
        UIWanted* ui = Open();
        EXPECT_FLOAT_EQ(ui->killCounter->spacing, c.spacing);
        UIManager::Instance().Close(UIWanted::Path, false, false);
    }
    // One mark wider than its row has nobody to share the overlap with.
    sprites["weijisha"] = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 700, 40}, {0.5f, 0.5f});
    WantedTaskConfig::SetString("h\nh\nh\n1,100,50,1001,1,100002,13,11,12\n");
    WantedTaskConfig::SetValue();
    Set(1, 0);
    UIWanted* ui = Open();
    EXPECT_EQ(Marks(ui), "w");
    EXPECT_FLOAT_EQ(ui->killCounter->spacing, 0);
}

TEST_F(UIWantedTest, ShowingTwiceLeavesOnePortraitAndTheChangesStopAtTheClose) {
    Set(1, 4);
    UIWanted* ui = Open();
    UIManager::Instance().Close(UIWanted::Path, false, false);
    ui = Open();
    EXPECT_EQ(Skin(ui), "tou idle");
    EXPECT_EQ(ui->killCounter->transform()->childCount(), 10);

    UIManager::Instance().Close(UIWanted::Path, false, false);
    W().Data().curTask = WantedTask(1, {{1001, 10}});
    W().taskEx.emplace(*W().Data().curTask);
    W().OnTaskDataChanged.Invoke();
    EXPECT_EQ(ui->text_Progress->text(), "4/10") << "a closed poster does not follow the bounties";
}

}  // namespace
