/*
 * Sets up a gacha whose results are known in advance, for the tests of the tabs that draw from it.
 * `SetUp` writes the item, drop and pool tables first, then creates the sample activity, and puts
 * a probe in place of the new-role pop-up. The probe keeps the arguments of each showing, and
 * `LeaveNewRole` uses them to carry the reveal on as a player would. `SetPools` can be called
 * again in a test to change the pools or add hit limits.
 */
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/GachaByTotalTimesConfig.h"
#include "config/GachaConfig.h"
#include "config/ItemConfig.h"
#include "data/tasks/TaskByPoolManager.h"
#include "screens/activities/ActivitiesScreenSlots.h"
#include "screens/activities/ActivityTestKit.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/testing/PaidScreenTestBase.h"
#include "ui/core/UIClassRegistry.h"

// A named array, because a string literal can't be a template argument. Being `inline`, it is one
// object in all translation units, so `NewRoleProbe` is one type with one `shown` record.
inline constexpr char NewRolePath[] = "Prefabs/UI/RecruitNew/Canvas_NewRoleUnlock";
using NewRoleProbe = ScreenProbe<NewRolePath>;

/// The sample's combination activity 1 (featured role 1001, extra gacha row 1: one draw
/// for 1 invitation (item 111) or ten for 10) over a gacha of four pools picked by the
/// draw total: draw 1 gives role card 9001, draw 2 role card 9002, draw 3 the rare rune
/// 3001, every later draw 50 coins. Milestones at 3 and 10 draws pay 20 diamonds and 5
/// stamina.
class GachaTabTest : public PaidScreenTestBase {
protected:
    static constexpr int Invitation = 111;

    void SetUp() override {
        PaidScreenTestBase::SetUp();
        SetLanguages(
            "126,{0}不足,,,,,\n521099,{0}次内必得{1},,,,,\n521100,{0}次内必得{1},,,,,\n530070,抽{0}次,,,,,\n"
            "530116,剩余{0},,,,,\n610111,招募令,,,,,\n700101,阿福,,,,,\n630003,碎片箱,,,,,\n601201,庆典,,,,,\n"
            "601202,抽奖,,,,,\n");
        // `Arg1` links a card and a fragment to the same role: 9001 and 2001 both carry 1001, 9002
        // and 2002 both carry 1002.
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\nID,a,b,c,d,e,f,g,h\n"
            "100,1,1,coin,0,1,0,0,1\n101,1,1,gem,0,1,0,0,1\n102,1,1,stamina,0,1,0,0,1\n"
            "111,610111,1,inv,0,3,0,0,3\n2001,1,1,frag1,1,2,1001,0,2\n2002,1,1,frag2,1,2,1002,0,2\n"
            "3001,1,1,rune,2,4,402,0,4\n9001,1,1,card1,5,2,1001,0,2\n9002,1,1,card2,5,2,1002,0,2\n");
        // Each row holds a single drop, so its weight of 10 has nothing to compete with and the
        // outcome of a pool is fixed: 21 gives one 9001, 24 gives 50 of item 100.
        GachaConfig::SetString(
            "ID,DropGroups,DropGroupsNumber,IsCanNew,ExAddWeight,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,"
            "DropWeightMin,DropWeightBack,UnlockCommunity\n"
            "int,int list,int list,int list,int list,int list,int list,int list,int list,int list,int list,int\n"
            "a,b,c,d,e,f,g,h,i,j,k,l\n"
            "21,9001,1,1,0,10,0,0,0,0,10,0\n22,9002,1,1,0,10,0,0,0,0,10,0\n"
            "23,3001,1,1,0,10,0,0,0,0,10,0\n24,100,50,1,0,10,0,0,0,0,10,0\n");
        // The totals are inclusive upper bounds: draw 1 uses pool 21, draw 2 pool 22, draw 3 pool
        // 23, and draws 4 to 1000 use pool 24.
        SetPools("21;22;23;24", "1;2;3;1000");
        ActivityTestKit::FreshRecords();
        // Three days plus 1 hour, 1 minute and 1 second (3661 s), so that no unit of the time is
        // zero.
        activity = ActivityTestKit::SampleActivity(3 * 86400 + 3661);
        // `shown` is static and would carry showings over from the test before.
        NewRoleProbe::shown.clear();
        UIClassRegistry::Add<NewRoleProbe>("", "NewRoleProbe");
        ActivitiesScreenSlots::Regist();
        InstallAwardScreens();
    }
    void TearDown() override {
        activity.reset();
        ExComHitMessage::Clear();
        TaskByPoolManager::Instance().Uninstall();
        PaidScreenTestBase::TearDown();
    }
    /// The gacha's normal pools and the draw totals up to which each is used.
    static void SetPools(const std::string& pools, const std::string& totals, const std::string& limits = "",
                         const std::string& resetWhen = "") {
        GachaByTotalTimesConfig::SetString(
            "ID,GachaNorIds,GachaNorIdsCount,GachaProIds,GachaProCounts,GachaProItem,GachaExtraRewardTotalTimes,"
            "GachaExtraRewardIDs,GachaExtraRewardNums,GachaHitTimeLimit,ResetHitTimeLimitDropId\n"
            "int,int list,int list,int list,int list,string list,int list,int list,int list,int-int map,int list\n"
            "a,b,c,d,e,f,g,h,i,j,k\n"
            "1," +
            pools + "," + totals + ",-1;-1,100;200,9001|3001;50003,3;10,101;102,20;5," + limits + "," + resetWhen +
            "\n");
        GachaByTotalTimesConfig::SetValue();
    }
    GachaByTotalTimes& Gacha() const { return *activity->FuncGacha(); }
    static void Hold(int id, std::int64_t n) { ItemManager::Instance().Item().SetItem(id, n); }
    // The text of the last active message, or an empty text when none is showing, so a test can
    // compare it without a check first.
    static std::string Toast() {
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
    /// Leaves the role pop-up shown last, as the player would.
    static void LeaveNewRole() {
        // A failed `ASSERT` returns from the function, which is why this helper is `void` and why
        // `back()` below is never reached on an empty list.
        ASSERT_FALSE(NewRoleProbe::shown.empty());
        using Taker = std::function<void(std::function<void()>)>;
        // The pop-up's second argument is a function that takes a continuation. `any_cast` needs
        // this exact type and throws on any other, so a changed signature at the caller shows up
        // here.
        std::any_cast<Taker>(NewRoleProbe::shown.back().at(1))([] {});
        UIManager::Instance().Close(NewRolePath, false, false);
    }

    std::shared_ptr<ZarnetCombinationActivity> activity;
};
