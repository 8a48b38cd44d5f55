/*
 * Drives a real row of buttons through the message bus and the engine's frame loop, and checks
 * binding, both kinds of cooldown and unhooking. `LineUp` sets the roles, `Show` hooks the bar and
 * `SceneReady` binds them, in that order, because the roles are read when the message arrives.
 */
#include "screens/battle/SkillButtonRow.h"

#include <gtest/gtest.h>

#include "battle/sides/BattlePlayerManager.h"
#include "battle/modes/main/MainBattlePlayerMgr.h"
#include "framework/GameDriver.h"
#include "screens/battle/SkillButtonTestKit.h"

namespace skillbutton_test {
namespace {

/// A bar's six button nodes under one row node, and the battle's line-up of `roles`.
class SkillButtonRowTest : public SkillButtonTest {
protected:
    void SetUp() override {
        SkillButtonTest::SetUp();
        rowNode = engine::UiRect::Ensure(engine::SceneObject::Create("Skills"));
        std::array<engine::UiRect*, SkillButtonRow::ButtonCount> nodes{};
        for (auto& n : nodes) {
            n = engine::UiRect::Ensure(RsLoadManager::Instance().Get(ExComSkill::AssetsName));
            n->SetParent(rowNode, false);
        }
        // Built without a factory, so the buttons are the default `ExComSkill`.
        bar = std::make_unique<SkillButtonRow>(rowNode, nodes);
        BattlePlayerManager::Instance().CurBattlePlayerMgr = &MainBattlePlayerMgr::Instance();
    }
    void TearDown() override {
        MainBattlePlayerMgr::Instance().PlayerList.clear();
        // The bar goes before the base teardown, so its destructor unhooks first.
        bar.reset();
        SkillButtonTest::TearDown();
    }
    void LineUp(int roles) {
        auto& list = MainBattlePlayerMgr::Instance().PlayerList;
        list.clear();
        // The first seat takes the fixture's own role, 1001; the others get 2002, 2003 and so on.
        for (int i = 0; i < roles; ++i) list.emplace_back(i == 0 ? role : MakeRole(2001 + i));
    }
    static void SceneReady() { MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd); }

    engine::UiRect* rowNode = nullptr;
    std::unique_ptr<SkillButtonRow> bar;
};

TEST_F(SkillButtonRowTest, TheSceneBindsTheLineUpAndEveryCastStartsTheCommonCooldown) {
    CommonData::Instance->SkillCommonCd = 4;
    LineUp(3);
    bar->Show();
    // Shown twice on purpose: if the hooks doubled, the cooldowns checked below would run at twice
    // the speed.
    bar->Show();
    EXPECT_FALSE(rowNode->gameObject()->IsActiveSelf());
    SceneReady();
    EXPECT_TRUE(rowNode->gameObject()->IsActiveSelf());
    EXPECT_EQ(bar->count, 3);
    std::vector<int> ids;
    for (auto& b : bar->buttons) ids.push_back(b->_id);
    // Three roles fill the first three slots, and the empty ones report -1.
    EXPECT_EQ(ids, (std::vector<int>{RoleId, 2002, 2003, -1, -1, -1}));
    EXPECT_EQ(bar->buttons[5]->state, ExComSkill::Empty);

    // Ready the first two; the third still waits for its own cooldown.
    for (int i : {0, 1}) {
        bar->buttons[i]->curTime = 0;
        bar->buttons[i]->SetState();
    }
    bar->buttons[0]->OnClickSkill();
    EXPECT_FLOAT_EQ(bar->curTime, 4);
    EXPECT_EQ(bar->buttons[1]->state, ExComSkill::ComCooling);
    EXPECT_EQ(bar->buttons[2]->state, ExComSkill::Cooling);
    // Seven steps of 0.5 take 3.5 of the 4 seconds, so 0.5 is left and the fill is 0.5 / 4 =
    // 0.125. The eighth step brings the countdown to 0 and frees the button.
    for (int i = 0; i < 7; ++i) engine::Loop::Step(0.5);
    EXPECT_EQ(bar->buttons[1]->state, ExComSkill::ComCooling);
    EXPECT_FLOAT_EQ(bar->buttons[1]->image_ComCdPro->fillAmount(), 0.5f / 4);
    engine::Loop::Step(0.5);
    EXPECT_EQ(bar->buttons[1]->state, ExComSkill::Ready);
    EXPECT_FLOAT_EQ(bar->buttons[2]->curTime, 10 - 4) << "own cooldowns ran meanwhile, once a frame";

    // Nothing counts down before the fight starts or after it ends.
    Game().GameIsStart = false;
    engine::Loop::Step(1);
    // The third button began at 10 and lost 4 in those eight steps; the further second with the
    // fight stopped leaves it at 6.
    EXPECT_FLOAT_EQ(bar->buttons[2]->curTime, 6);
}

TEST_F(SkillButtonRowTest, ClosingUnbindsEveryButtonAndUnhooks) {
    // Counted before showing, so that the bar's own hook is the only difference to look for after
    // closing.
    const std::size_t drivers = GameDriver::Instance()->UpdateEventHandler.Count();
    LineUp(2);
    bar->Show();
    SceneReady();
    bar->Close();
    EXPECT_EQ(GameDriver::Instance()->UpdateEventHandler.Count(), drivers);
    EXPECT_FALSE(MsgManager::Instance().Contains(BattleMsg::IsStopCreateMaxSkill));
    for (auto& b : bar->buttons) EXPECT_EQ(b->_idx, -1);
    EXPECT_EQ(bar->count, 0);
    // A second message after closing proves the scene hook is gone, which the driver's count alone
    // would not show.
    SceneReady();
    EXPECT_EQ(bar->buttons[0]->_idx, -1) << "a closed bar no longer binds";

    // Shown again for the next battle, it binds afresh.
    bar->Show();
    SceneReady();
    EXPECT_EQ(bar->buttons[1]->_id, 2002);
}

}  // namespace
}  // namespace skillbutton_test
