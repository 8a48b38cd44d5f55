/*
 * Runs the expedition screen on the real managers: entering and leaving, texts that follow their
 * data, the rules for seating, and the role panel. Clicks go through the buttons, and results are
 * read from the nodes as well as from the managers. Changes that arrive as events are checked at
 * once, while polled or animated ones need the loop to be stepped first.
 */
#include "screens/instances/expedition/UIExpeditionInstanceMapMain.h"

#include <gtest/gtest.h>

#include "battle/level/BattleLevelData.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/community/HouseManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/InstanceManager.h"
#include "engine/core/Loop.h"
#include "framework/BattleMsg.h"
#include "framework/TimeTools.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/Formula.h"
#include "resources/SpawnManager.h"
#include "ui/ColorText.h"
#include "ui/core/MainMenuBtsTP.h"
#include "screens/instances/ExpeditionInstanceMapMgr.h"
#include "screens/instances/InstancesScreenSlots.h"
#include "screens/instances/expedition/ExpeditionHubTest.h"

namespace {

using UIExpeditionInstanceMapMainTest = ExpeditionHubTest;
using Hub = UIExpeditionInstanceMapMain;
using NuvoFramework::UI::Base::UINodeTypeEnum;
using NuvoFramework::UI::Base::UIShowModeEnum;
using NuvoFramework::UI::Base::UITransparentEnum;

TEST_F(UIExpeditionInstanceMapMainTest, TheEntryAndABattlesEndOpenTheHubOverTheMapAndItsCloseHidesTheMap) {
    Hub& hub = Open();
    EXPECT_EQ(hub.CurrentUIType().uiNodeType, UINodeTypeEnum::Fixed);
    EXPECT_EQ(hub.CurrentUIType().uiShowMode, UIShowModeEnum::Parallel);
    EXPECT_EQ(hub.CurrentUIType().uiTransparent, UITransparentEnum::PenetratingBlank);
    // The map's root and its callback both come from the showing, so they prove that the screen
    // opened the map and hooked itself to it.
    ExpeditionInstanceMapMgr& map = ExpeditionInstanceMapMgr::Instance();
    ASSERT_TRUE(map.ExpeditionRoot);
    EXPECT_TRUE(map.ExpeditionRoot->IsActiveSelf());
    EXPECT_TRUE(map.OpenRoleArray);
    UIManager::Instance().CloseAll(false);
    EXPECT_TRUE(Shown()) << "a close-all without force leaves the hub";

    // Return: closed with its tween, then the tab bar and the home tab.
    tabs.clear();
    // The tabs recorded so far are dropped first, so only the one sent by the return button
    // remains.
    hub.button_Return->Press();
    // Twenty steps of 0.05 s make one second, enough for the closing tween and the callback after
    // it.
    engine::Loop::StepFrames(20, 0.05);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(map.ExpeditionRoot->IsActiveSelf());
    EXPECT_FALSE(map.OpenRoleArray) << "unset while the hub is closed";
    EXPECT_EQ(tabs, std::vector<int>{MainMenuBtsTP::Board});
    EXPECT_GE(MainBattleScreenProbe::shows[MainGameMgr::MainMenuBtnsPath].size(), 1u);

    // A bare level is enough here, because no battle is run: only its exit handler is called, as
    // the end of a battle would.
    auto level = std::make_shared<ExpeditionInstanceLevelData>();
    level->id = 1;
    level->key = "1_0";
    auto data = BattleLevelData::CreateExpeditionInstanceBattleLevelData(level);
    data->onExit(*data);
    engine::Loop::Step(0.05);
    EXPECT_TRUE(Shown()) << "the battle's end shows the hub again";
    EXPECT_TRUE(map.ExpeditionRoot->IsActiveSelf());
}

TEST_F(UIExpeditionInstanceMapMainTest, KeysBuffsAndTimerFollowTheirData) {
    // Added before the opening, so this number comes from the first draw; the second key is added
    // afterwards and comes through the listener.
    ItemManager::Instance().AddItem(ItemManager::KEY1, 1234);
    Hub& hub = Open();
    EXPECT_EQ(hub.text_Key1Num->text(), Formula::FormatNumber(1234));
    EXPECT_EQ(hub.text_Key2Num->text(), Formula::FormatNumber(0));
    ItemManager::Instance().AddItem(ItemManager::KEY2, 7);
    EXPECT_EQ(hub.text_Key2Num->text(), Formula::FormatNumber(7));

    engine::Transform* buffs = hub.loop_BuffList->m_Content.get();
    const auto& list = E().Data().BuffList;
    ASSERT_EQ(list.size(), 2u);
    // Skips inactive children, which the list may keep, and returns the texts in row order.
    auto texts = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < buffs->childCount(); ++i)
            if (buffs->GetChild(i)->gameObject()->IsActiveSelf())
                out.push_back(buffs->GetChild(i)->Find("Img_BuffIcon/Text_Num")->gameObject()->GetComponent<engine::Text>()->text());
        return out;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"x0", "x0"})) << "ungathered buffs are listed too";
    // Raises the second buff, so the result also shows that the rows keep the order of the data.
    E().AddBuffLevel(list[1].ID, 3);
    EXPECT_EQ(texts(), (std::vector<std::string>{"x0", "x3"}));

    const std::int64_t left = E().Data().refreshLevelEndTimeStamp - TimeTools::GetTimeStamp();
    EXPECT_EQ(hub.text_ExpeditionInstanceTimer->text(), TimeTools::GetTimeWithFreeFormat(left));
    // 21 steps make 1.05 s, just past the one-second limit in Update, so a rounding error in the
    // summed frame times does not matter.
    engine::Loop::StepFrames(21, 0.05);
    EXPECT_EQ(hub.text_ExpeditionInstanceTimer->text(), TimeTools::GetTimeWithFreeFormat(left - 1)) << "a second on";
    // Closed: no listener is left behind.
    UIManager::Instance().Close(Hub::Path, false, false, true);
    // The data do change, but the texts must stay at 1234 and x0, as the screen no longer listens.
    ItemManager::Instance().AddItem(ItemManager::KEY1, 1);
    E().AddBuffLevel(list[0].ID, 1);
    EXPECT_EQ(hub.text_Key1Num->text(), Formula::FormatNumber(1234));
    EXPECT_EQ(texts(), (std::vector<std::string>{"x0", "x3"}));

    // Past the day's end and before the map is replaced (the manager's next frame).
    E().Data().refreshLevelEndTimeStamp = TimeTools::GetTimeStamp() - 50;
    // Called by hand, because a closed screen gets no Update; the end lies 50 seconds back and is
    // shown as zero.
    hub.SetTimer();
    EXPECT_EQ(hub.text_ExpeditionInstanceTimer->text(), "00:00");
}

TEST_F(UIExpeditionInstanceMapMainTest, SeatsShowLocksFramesAndTheTwinRule) {
    // Prepared before the opening: the hired twin of 1002 on seat 0 and the owned 1001 on seat 1.
    // Taking 1000 stamina from 1001 leaves it at 0 and not below.
    E().AddPostStationRole(-1002, 900);
    E().SetRoleInfoSite(0, -1002);
    E().SetRoleInfoSite(1, 1001);
    E().AddRolePhysical(1001, -1000);
    Hub& hub = Open();

    // Seat 3 is locked but has a floor with an unlock level; seat 4 is past the end of the floor
    // list and shows no condition.
    EXPECT_TRUE(On(Seat(hub, 3).recTrans_Lock));
    EXPECT_EQ(Seat(hub, 3).text_Condition->text(), "房屋9级解锁");
    EXPECT_FALSE(Seat(hub, 4).text_Condition->gameObject()->IsActiveSelf()) << "beyond the house's floors";
    EXPECT_TRUE(On(Seat(hub, 2).recTrans_Empty));

    auto& hired = Seat(hub, 0);
    EXPECT_TRUE(On(hired.role.hired));
    // A hired role has plain white frames, while an owned one takes both frame colours from its
    // quality.
    EXPECT_EQ(hired.role.outerFrame->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(hired.role.innerFrame->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(hired.role.power->text(), Formula::FormatNumber(E().CountPower(-1002)));
    EXPECT_EQ(hired.role.heart->text(), "50/50");
    auto& owned = Seat(hub, 1);
    EXPECT_FALSE(On(owned.role.hired));
    EXPECT_EQ(owned.role.heart->text(), "0/50");
    EXPECT_TRUE(On(owned.role.offline)) << "out of stamina";
    const PlayerQualityConfig* quality =
        PlayerQualityConfig::GetConfigByID(CharacterManager::Instance().GetRoleConfig(1001, -1)->Quality);
    ASSERT_TRUE(quality);
    EXPECT_EQ(owned.role.outerFrame->color(), *ColorText::ParseHtml("#" + quality->Color1));
    EXPECT_EQ(owned.role.innerFrame->color(), *ColorText::ParseHtml("#" + quality->Color2));
    EXPECT_TRUE(hub.button_Doctor->gameObject()->IsActiveSelf()) << "a seated role below the doctor's threshold";

    // 1002 selected while its hired twin sits on seat 0: only seat 0 takes it.
    E().SetCurSelectRoleID(1002);
    EXPECT_TRUE(Grey(owned));
    EXPECT_FALSE(Grey(hired));
    EXPECT_FALSE(On(Seat(hub, 2).recTrans_Empty));
    // Collects the seat number from each message, which shows both how many were sent and in what
    // order.
    std::vector<int> seatMsgs;
    MsgManager::Instance().Register(BattleMsg::ChangeExpeditionInstanceBattleRole,
                                    MsgManager::MsgDelegate::Make([&](MsgArgs* a) { seatMsgs.push_back(a->Get<int>(0)); }));
    // Seat 1 holds another role and seat 2 is empty; both must refuse, and the selection must
    // survive.
    for (int refused : {1, 2}) {
        Seat(hub, refused).button_Unlock->Press();
        EXPECT_EQ(E().CurSelectRoleID(), 1002) << refused;
    }
    EXPECT_TRUE(seatMsgs.empty());
    EXPECT_EQ(Shown()->m_isOpenRoleArray, false) << "a refused click opens nothing";
    Seat(hub, 0).button_Unlock->Press();
    EXPECT_EQ(E().CurSelectRoleID(), -1);
    // The owned role takes the very seat of its hired twin, so the two are never in the line-up
    // together and a single message for seat 0 is enough.
    EXPECT_EQ(E().GetRoleIdBySite(0), 1002);
    EXPECT_FALSE(E().IsOnline(-1002)) << "the hired twin left the line-up";
    EXPECT_EQ(seatMsgs, std::vector<int>{0});
    EXPECT_FALSE(Grey(owned));

    // A seated role onto another filled seat: a swap, old seat first.
    seatMsgs.clear();
    E().SetCurSelectRoleID(1001);
    // Role 1001 moves from seat 1 to seat 0 and 1002 goes the other way. Seat 1 is reported first,
    // then seat 0.
    Seat(hub, 0).button_Unlock->Press();
    EXPECT_EQ(E().GetRoleIdBySite(0), 1001);
    EXPECT_EQ(E().GetRoleIdBySite(1), 1002);
    EXPECT_EQ(seatMsgs, (std::vector<int>{1, 0}));
    EXPECT_TRUE(On(Seat(hub, 0).recTrans_RoleInfo));
    // The drained stamina belongs to role 1001 and moves with it to seat 0.
    EXPECT_EQ(Seat(hub, 0).role.heart->text(), "0/50") << "the seats redrew on the message";
}

TEST_F(UIExpeditionInstanceMapMainTest, TheRolePanelOpensFromAnEmptyLineUpAndTheListFollowsHires) {
    Hub& hub = Open();
    ExpeditionInstanceMapMgr& map = ExpeditionInstanceMapMgr::Instance();
    EXPECT_FALSE(hub.m_isOpenRoleArray);
    EXPECT_FALSE(hub.button_OfflineReturn->gameObject()->IsActiveSelf());

    // A reachable point tapped with nobody seated asks the hub for its panel.
    const ExpeditionMapPoint* cur = map.curMapPoint->Data();
    // The key is built from the child row and left child column of the current point, so the
    // target is directly reachable and only the empty line-up stops the move.
    map.GoToNextPoint(*map.MapPointsDic.at(ExpeditionMapPoint::JointKey(cur->ChildRow(), cur->LChildColum())));
    EXPECT_TRUE(hub.m_isOpenRoleArray);
    EXPECT_TRUE(hub.button_OfflineReturn->gameObject()->IsActiveSelf());
    const std::size_t owned = E().UnlockedList().size();
    ASSERT_GE(owned, 1u);
    EXPECT_EQ(Rows(hub).size(), owned);
    for (std::size_t i = 0; i < Rows(hub).size(); ++i)
        EXPECT_EQ(Rows(hub)[i]->gameObject()->name(), std::to_string(i)) << "each row is named by its index";

    // A row click selects its role, a second clears it; a seat click then opens nothing new.
    const int first = E().UnlockedList()[0];
    auto* button = Rows(hub)[0]->gameObject()->GetComponent<engine::Button>();
    // Pressing a row selects through the manager, and the mark appears by way of the change event
    // without a step of the loop.
    button->Press();
    EXPECT_EQ(E().CurSelectRoleID(), first);
    EXPECT_TRUE(Rows(hub)[0]->Find("Img_RankW/_Select")->gameObject()->IsActiveSelf());
    button->Press();
    EXPECT_EQ(E().CurSelectRoleID(), -1);

    // A hire: the new-hire bubble shows and hides the warning until the panel opens again.
    hub.button_Switch->Press();
    // The panel was open, so the switch closes it; the hire below therefore happens with the panel
    // closed.
    EXPECT_FALSE(hub.m_isOpenRoleArray);
    E().AddPostStationRole(-1001, 500);
    // Set by hand here, since the hire is added directly and not through the pop-up.
    E().HasNewPostStationRole = true;
    // One frame is needed, because the bubbles are polled in Update.
    engine::Loop::Step(0.05);
    EXPECT_TRUE(On(hub.recTrans_Image_NewHRBG));
    EXPECT_FALSE(On(hub.recTrans_Image_WarningBG));
    // A selection made while the panel is closed shows that opening clears it as well.
    E().SetCurSelectRoleID(first);
    hub.button_Switch->Press();
    EXPECT_EQ(E().CurSelectRoleID(), -1) << "every panel change clears the selection";
    EXPECT_FALSE(E().HasNewPostStationRole);
    engine::Loop::Step(0.05);
    EXPECT_FALSE(On(hub.recTrans_Image_NewHRBG));
    // The hired twin gets a row of its own beside the owned role, so the count grows by one and
    // the list is refilled.
    EXPECT_EQ(Rows(hub).size(), owned + 1) << "the longer list is rebuilt";

    // The warning follows the seated roles' stamina.
    E().SetRoleInfoSite(0, first);
    // Empties the stamina of the only seated role. The new-hire mark was cleared above, so it no
    // longer holds the warning back.
    E().AddRolePhysical(first, -1000);
    engine::Loop::Step(0.05);
    EXPECT_EQ(On(hub.recTrans_Image_WarningBG), !E().GetBattlePhysicalNotEnouchRoleList(-1).empty());
    // Checked on its own as well, since the comparison before would also pass if both sides were
    // false.
    EXPECT_TRUE(On(hub.recTrans_Image_WarningBG));

    hub.button_OfflineReturn->Press();
    EXPECT_FALSE(hub.m_isOpenRoleArray);
}

}  // namespace
