/*
 * Gives the tests of the character-fragment hub a small world of their own: replaced buff and
 * level tables, an unlocked mode and a few helpers to open the hub, tap, drag and read toasts.
 * SetUp writes the tables before it installs the mode and checks the level list after one loop
 * step; TearDown undoes the mode before the base fixture. The state lives in the game's shared
 * managers, so each test depends on that order.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "config/CommonBuffConfig.h"
#include "config/ItemIds.h"
#include "config/PlayerCharacterConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/offers/AdFreeManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/InstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/SdkADManager.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/instances/InstanceHubTest.h"
#include "screens/instances/charfrag/UICharFragInstanceChooseFragPopup.h"
#include "screens/instances/charfrag/UICharFragInstanceMain.h"
#include "ui/cells/ElementOpenAwardItem.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/popups/UICongratObtaining.h"

/// The character-fragment hub over three levels on the sample table's header: 1 open (one
/// of its two extra conditions met: +2), 2 open once 1 is cleared (one condition), 3
/// behind level 2 and a stage far ahead (four conditions).
class CharFragHubTest : public InstanceHubTest {
protected:
    using Hub = UICharFragInstanceMain;

    void SetUp() override {
        SetUpHub({CharFragInstanceGameMgr::SkillBarPath, CharFragInstanceGameMgr::BattleHudPath});
        // Sets both limits to fixed numbers, so that tests can count on two of each.
        CommonData::Instance->ChallengeThreshold = 2;
        CommonData::Instance->ChallengeThresholdByAd = 2;
        SetUpPaidShortcuts();
        // Taken from role 1001 itself and written into all three level rows, so the levels keep
        // matching the role that Ready seats.
        quality = CharacterManager::Instance().GetRoleConfig(1001, -1)->Quality;
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "901,x,16,-1,-1,1.6,0,0,0\n902,x,17,-1,-1,1,0,0,0\n903,x,16,-1,-1,5,0,0,0\n");
        const std::string q = std::to_string(quality);
        // Fills the remaining columns of a level row with empty values. The header comes from the
        // sample table, so a change to its columns means adjusting these rows too.
        const std::string waves(25, ',');
        // The lists split by semicolons run in parallel. In level 1, 2 goes with 1|1 and 3 with
        // 99|1; only the first condition is met, which gives the +2. Level 3 has four entries in
        // both lists.
        CharFragInstanceLevelConfig::SetString(Header() + "1,602101,,,100003,-1,0," + q + ",2001,5,2;3,1|1;99|1" +
                                               waves + "\n2,602102,,,100005,1,1," + q + ",2001,6,4,1|1" + waves +
                                               "\n3,602101,,,100003,2,1," + q + ",2001,6,1;1;1;1,1|1;0|1;1|1;1|1" +
                                               waves + "\n");
        // The function is unlocked and the tables are in place before the mode is installed, and
        // the loop gets one step before the levels are counted.
        OpenFuncManager::Instance().UnlockFuncID(CharFragInstanceManager::FuncID);
        Mode().Install();
        engine::Loop::Step(0.02);
        // A fatal failure here keeps the test body from running, so tests may rely on the three
        // levels.
        ASSERT_EQ(Mode().LevelList.size(), 3u);
    }
    void TearDown() override {
        Mode().Uninstall();
        InstanceHubTest::TearDown();
    }
    static std::string Header() { return SampleHeader("CharFragInstanceLevelConfig"); }
    static CharFragInstanceManager& Mode() { return CharFragInstanceManager::Instance(); }
    // The check is not fatal: on failure the test goes on with a null hub, so test the result
    // before using it.
    static Hub* Open(const NuvoFramework::UI::Base::ShowArgs& args = {}) {
        auto* hub = dynamic_cast<Hub*>(UIManager::Instance().Show(Hub::Path, args));
        EXPECT_NE(hub, nullptr);
        return hub;
    }
    // Calls the listeners directly, without a pointer event. A null button fails the test but
    // returns only from this helper, not from the test that called it.
    static void Tap(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick().Invoke();
    }
    // Returns the text of the last active toast, or an empty string when none is active.
    static std::string LastToast() {
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
    /// Ready to fight level `id`: its fragment chosen and role 1001 seated.
    static void Ready(int id = 1) {
        // `id` must be one of the levels 1 to 3, since the result is used unchecked.
        Mode().GetLevelById(id)->ChoosedFrag = 2001;
        // Replaces the whole line-up, so roles seated earlier in the test are gone and only site 0
        // is filled.
        Mode().Data().BattleRoleDic = {{0, 1001}};
    }
    // A pointer event for feeding drags to the pager, which reads only x: At(300) followed by
    // At(270) is a swipe to the next entry.
    static engine::PointerEvent At(float x) {
        engine::PointerEvent e;
        e.position = {x, 0};
        return e;
    }

    int quality = 0;
};
