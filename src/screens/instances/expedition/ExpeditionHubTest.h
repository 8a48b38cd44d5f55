/*
 * Sets up the expedition hub for tests and gives them shortcuts to its seats, role rows and tab
 * messages. SetUp prepares data, clock, texts, screens and pools before it unlocks and installs
 * the expedition; the tests then call Open and work on the hub it returns. The managers are shared
 * singletons, so TearDown closes the screens and uninstalls the expedition before the base fixture
 * cleans up.
 */
#pragma once
#include <string>
#include <vector>

#include "battle/modes/main/MainBattleTestBase.h"
#include "data/roles/CharacterManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/community/HouseManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/InstanceManager.h"
#include "engine/core/Loop.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "resources/SpawnManager.h"
#include "screens/instances/InstancesScreenSlots.h"
#include "screens/instances/expedition/UIExpeditionInstanceMapMain.h"

/// The expedition hub over today's map: floors 0 to 2 open, floor 3 at house level 9, roles
/// 1001 to 1003 unlocked. The tab bar's switches land in `tabs`, negative while the hub
/// still stood.
class ExpeditionHubTest : public MainBattleTestBase {
protected:
    using Hub = UIExpeditionInstanceMapMain;

    void SetUp() override {
        MainBattleTestBase::SetUp();
        PrepareRoleData();
        // Pins the starting time, so that data chosen by the day does not depend on when the test
        // runs.
        TimeTools::SetDateTimeStart(1'700'000'000);
        // A one-row language table; {0} takes the house level, so floor 3 would read "房屋9级解锁".
        SetLanguages("511076,房屋{0}级解锁,,,,,\n");
        InstancesScreenSlots::Regist();
        InstallScreensWithProbes();
        SpawnManager::Instance().Install();
        for (const char* cell : {ElementExpeditionInstanceMapMainBuff::AssetsName, ElementExpeditionInstanceMapMainOffLineRole::AssetsName})
            SpawnManager::Instance().CreatePool(cell, "UI", 0);
        // The sign records the order of events: tab 3 is stored as -3 if the hub was still showing
        // and as 3 if it had closed. Tab 0 and a message without arguments both store 0.
        MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
                                            // Negative while the hub still stands: the tab must follow the close.
                                            tabs.push_back((Shown() ? -1 : 1) * (a ? a->Get<int>(0) : 0));
                                        }));
        // The function is unlocked before Install, and a frame is stepped before HasUnlock is
        // checked. A failed ASSERT in SetUp keeps the test body from running.
        OpenFuncManager::Instance().UnlockFuncID(ExpeditionInstanceManager::FUNC_ID);
        E().Install();
        engine::Loop::Step(0.02);
        ASSERT_TRUE(E().HasUnlock());
        // Floors 0 to 2 open, floor 3 at house level 9, floors 4 and 5 not in the list.
        HouseManager::Instance().FloorUnlockLevels = {0, 0, 0, 9};
        CharacterManager::Instance().UnlockedList = {1001, 1002, 1003};
    }
    void TearDown() override {
        UIManager::Instance().CloseAll(true);
        E().Uninstall();
        MainBattleTestBase::TearDown();
    }
    static ExpeditionInstanceManager& E() { return ExpeditionInstanceManager::Instance(); }
    // Null also when the hub is still registered but no longer showing.
    static Hub* Shown() {
        auto* hub = dynamic_cast<Hub*>(UIManager::Instance().GetUIByName(Hub::Path));
        return hub && hub->IsShowing() ? hub : nullptr;
    }
    // Goes in through the instance manager's click handler rather than UIManager::Show, then steps
    // the loop once before looking for the hub.
    static Hub& Open() {
        InstanceManager::Instance().OnClickExpeditionInstance();
        engine::Loop::Step(0.05);
        Hub* hub = Shown();
        EXPECT_NE(hub, nullptr);
        return *hub;
    }
    static ElementExpeditionInstanceMapMainOnlineRole& Seat(Hub& hub, int i) {
        return *hub.element_ExpeditionInstanceMapMainOnlineRoleArray[static_cast<std::size_t>(i)];
    }
    // Tests the whole chain of parents: a part that is itself active under a hidden parent counts
    // as off.
    static bool On(const engine::Ref<engine::UiRect>& part) { return part && part->gameObject()->IsActiveInTree(); }
    static bool Grey(ElementExpeditionInstanceMapMainOnlineRole& seat) {
        return ScreenTestBase::Grey(seat.recTrans_RoleInfo->gameObject()->GetComponent<engine::Image>());
    }
    /// The texts of the role rows shown, in list order.
    static std::vector<engine::Transform*> Rows(Hub& hub) {
        // Collects the transforms of the active children in sibling order; inactive rows are
        // skipped, so the result can be shorter than childCount.
        std::vector<engine::Transform*> rows;
        engine::Transform* content = hub.loop_RoleOffline->m_Content.get();
        for (int i = 0; i < content->childCount(); ++i)
            if (content->GetChild(i)->gameObject()->IsActiveSelf()) rows.push_back(content->GetChild(i));
        return rows;
    }
    std::vector<int> tabs;
};
