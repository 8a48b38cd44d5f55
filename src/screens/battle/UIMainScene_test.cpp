/*
 * Runs the same two checks over the skill bar of five battle modes, since the bars share
 * `SkillBarScreen` and differ in prefab, node names, layer, mask and mode code. A bar must stay
 * hidden and unbound until the scene reports ready, then bind the line-up to its first buttons.
 * Closing must undo the binding and the update handlers, because the same screen object is shown
 * again later. Handler counts are compared with the number taken before the show, so handlers from
 * elsewhere do not matter.
 */
#include "screens/battle/UIMainScene.h"

#include <ostream>

#include <gtest/gtest.h>

#include "battle/sides/BattlePlayerManager.h"
#include "battle/modes/main/MainBattlePlayerMgr.h"
#include "framework/GameDriver.h"
#include "screens/battle/BattleScreensTestKit.h"
#include "screens/battle/charfrag/UICharFragInstanceScene.h"
#include "screens/battle/debuff/DebuffScreenSlots.h"
#include "screens/battle/debuff/UIDebuffInstanceScene.h"
#include "screens/battle/expedition/UIExpeditionInstanceScene.h"
#include "screens/battle/miner/UIMinerScene.h"

namespace skillbutton_test {
namespace {

using NuvoFramework::UI::Base::UINodeTypeEnum;
using NuvoFramework::UI::Base::UITransparentEnum;

/// Every mode's bar: its screen, the node names of its buttons, its layer and mask, and
/// the mode code a cast reports in the mode's battle.
struct Bar {
    const char* name;
    const char* path;
    // Only the start of the name; the index and a closing bracket are added, as in "ExCom_Skill
    // (0)".
    const char* buttonNode;
    UINodeTypeEnum layer;
    UITransparentEnum mask;
    BattleTP mode;
    int poolCode;
};

// GoogleTest picks this up to print a failing parameter by name instead of as raw bytes.
void PrintTo(const Bar& c, std::ostream* os) { *os << c.name; }

const Bar kBars[] = {
    {"Main", UIMainScene::Path, "ExCom_Skill (", UINodeTypeEnum::Normal, UITransparentEnum::PenetratingBlank,
     BattleTP::MainBattle, 1},
    {"Debuff", UIDebuffInstanceScene::Path, "ExCom_Skill (", UINodeTypeEnum::Normal,
     UITransparentEnum::PenetratingBlank, BattleTP::DebuffInstance, 3},
    {"Miner", UIMinerScene::Path, "ExCom_MinerSceneSkill (", UINodeTypeEnum::Normal,
     UITransparentEnum::PenetratingBlank, BattleTP::Miner, 5},
    {"CharFrag", UICharFragInstanceScene::Path, "ExCom_CharFragInstanceSceneSkill (", UINodeTypeEnum::Normal,
     UITransparentEnum::PenetratingBlank, BattleTP::CharFragInstance, 6},
    {"Expedition", UIExpeditionInstanceScene::Path, "_Skill (", UINodeTypeEnum::Fixed,
     UITransparentEnum::NoPenetratingMiddle, BattleTP::ExpeditionInstance, 4},
};

class SkillBarTest : public BattleScreensTest, public testing::WithParamInterface<Bar> {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        DebuffScreenSlots::Regist();
        UIDebuffInstanceScene::RegistSystem("UIDebuffInstanceScene");
        // The mode comes from the parameter, while the line-up is served by the main battle's
        // player manager for each bar.
        Game().CurBattleType = GetParam().mode;
        BattlePlayerManager::Instance().CurBattlePlayerMgr = &MainBattlePlayerMgr::Instance();
        auto& list = MainBattlePlayerMgr::Instance().PlayerList;
        list.clear();
        // Three roles for six buttons leave both filled and empty ones to check; the added roles
        // are 2002 and 2003.
        for (int i = 0; i < 3; ++i) list.emplace_back(i == 0 ? role : MakeRole(2001 + i));
    }
    void TearDown() override {
        // The player list belongs to a singleton and would carry its roles into the next test.
        MainBattlePlayerMgr::Instance().PlayerList.clear();
        BattleScreensTest::TearDown();
    }
    // Gives null when the path opens something that is not a skill bar, which the callers assert
    // against.
    static SkillBarScreen* ShowBar() {
        return dynamic_cast<SkillBarScreen*>(UIManager::Instance().Show(GetParam().path));
    }
    static void CloseBar() { UIManager::Instance().Close(GetParam().path, false, false); }
    static void SceneReady() { MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd); }
    static std::size_t Drivers() { return GameDriver::Instance()->UpdateEventHandler.Count(); }
    static ExComSkillCore* Button(SkillBarScreen* bar, int i) { return bar->skillRow->buttons[i].get(); }
};

// The bar's name becomes the test's suffix, so a failure shows its mode.
INSTANTIATE_TEST_SUITE_P(Bars, SkillBarTest, testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SkillBarTest, BindsTheLineUpOnlyOnceTheSceneIsReady) {
    const std::size_t before = Drivers();
    SkillBarScreen* bar = ShowBar();
    ASSERT_TRUE(bar && bar->skillRow);
    EXPECT_EQ(bar->CurrentUIType().uiNodeType, GetParam().layer);
    EXPECT_EQ(bar->CurrentUIType().uiTransparent, GetParam().mask);
    // A repeated show without a close must not add a second update handler, hence one more than
    // before and not two.
    bar->OnShow({});
    EXPECT_EQ(Drivers(), before + 1);
    ASSERT_TRUE(bar->recTrans_ScrollView);
    EXPECT_FALSE(bar->recTrans_ScrollView->gameObject()->IsActiveSelf());
    for (int i = 0; i < SkillButtonRow::ButtonCount; ++i) {
        // The tutorial finds a button by this name and the role's battle site.
        const std::string node = "_ScrollView/Content/" + std::string(GetParam().buttonNode) + std::to_string(i) + ")";
        ASSERT_TRUE(Button(bar, i)) << i;
        EXPECT_EQ(Button(bar, i)->recTrans.get(), bar->RootAniTrans()->Find(node)) << node;
    }

    SceneReady();
    EXPECT_TRUE(bar->recTrans_ScrollView->gameObject()->IsActiveSelf());
    EXPECT_EQ(bar->playCount(), 3);
    EXPECT_EQ(bar->playerList().size(), 3u);
    // Buttons beyond the three roles must turn empty when the scene is ready.
    for (int i = 3; i < SkillButtonRow::ButtonCount; ++i) EXPECT_EQ(Button(bar, i)->state, ExComSkill::Empty) << i;

    ExComSkillCore* first = Button(bar, 0);
    // Clears the button's own remaining time and refreshes its state, so that the click below is
    // accepted as a cast.
    first->curTime = 0;
    first->SetState();
    // Drops what the binding logged, so the search below finds only what the cast wrote.
    log.clear();
    first->OnClickSkill();
    // Only the mode code varies between bars; the rest of the entry is the same in each mode.
    const std::string pool = "pool 16 1 " + std::to_string(GetParam().poolCode) + " 1001 501";
    EXPECT_NE(std::find(log.begin(), log.end(), pool), log.end()) << testing::PrintToString(log);
    EXPECT_FLOAT_EQ(bar->curTime(), 5);
    // The cast starts a wait on the bar, but buttons without a role must not show it.
    for (int i = 3; i < SkillButtonRow::ButtonCount; ++i) EXPECT_FALSE(Button(bar, i)->IsComCooling()) << i;
}

// The screen outlives its battle: once closed, a later battle's readiness (of any mode)
// must not bind it, and a new show listens once again.
TEST_P(SkillBarTest, AClosedBarIgnoresLaterBattlesAndAShowAfterCloseListensOnce) {
    const std::size_t before = Drivers();
    SkillBarScreen* bar = ShowBar();
    ASSERT_TRUE(bar);
    SceneReady();
    CloseBar();
    EXPECT_EQ(bar->playCount(), 0);
    // Back to the starting count, so neither the bar nor its buttons keep an update handler after
    // the close.
    EXPECT_EQ(Drivers(), before);
    SceneReady();
    EXPECT_EQ(bar->playCount(), 0);
    EXPECT_FALSE(Button(bar, 0)->playerContr);

    // The same object comes back, so anything left over from the first battle would show up here.
    ASSERT_EQ(ShowBar(), bar);
    EXPECT_EQ(Drivers(), before + 1);
    SceneReady();
    SceneReady();  // a second readiness rebinds without doubling the buttons' handlers
    EXPECT_EQ(bar->playCount(), 3);
    EXPECT_EQ(Button(bar, 0)->_id, RoleId);
    // One for the bar and six for the buttons make 7; a second binding that kept the old handlers
    // would give 13.
    EXPECT_EQ(Drivers(), before + 1 + SkillButtonRow::ButtonCount) << "the bar's step and one per button";
}

}  // namespace
}  // namespace skillbutton_test
