/*
 * Sets up a small turntable with a known outcome for the tests of the screen and its rank-up
 * pop-up. SetUp writes the config tables and the building's level and then installs the manager,
 * so a test can still change the day's data before it calls Open. Spin steps the engine loop until
 * the wheel stops.
 */
#pragma once
#include <cmath>

#include "config/Build_TurnableAreaConfig.h"
#include "config/Build_TurntableLevelConfig.h"
#include "screens/community/BuildScreenTest.h"
#include "screens/community/UIBuild_Turntable.h"
#include "screens/community/UIBuild_TurntableRankUp.h"
#include "ui/popups/UIOpenAward.h"

/// Ten areas 36 degrees apart, except area 3 at 120 degrees, which outweighs the others
/// so that every draw picks it. Its reward is 100 coins + 50 × the level's factor.
class UIBuild_TurntableTest : public BuildScreenTest {
protected:
    void SetUp() override {
        BuildScreenTest::SetUp();
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "18000,0,0,,,0,0,,,0\n");
        CommunityAreaConfig::SetString(
            "ID,Name,Icon,UnlockLevel,PerfabPath,BuildIDList,UnlockRole,BuildMaxLevel,ShopBlessingBag,AwardID,AwardNum\n"
            "int,int,string,int,string,int list,int list,int-int map,int,int,int\n,,,,,,,,,,\n"
            "0,0,,0,,18000,,18000|2,0,0,0\n");
        // The community has read its tables already.
        CommunityBuildConfig::SetValue();
        CommunityAreaConfig::SetValue();
        std::string areas =
            "ID,Angle,Reward,BaseNum,AddNum,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,DropWeightMin,"
            "DropWeightBack\nint,float,int,int,float,int,int,int,int,int,int\n,,,,,,,,,,\n";
        // Area 3 alone has a draw weight above 0. At level 1 it gives 100 + 50 × 1.5 = 175, the
        // others 5 + 2 × 1.5 = 8. Even spacing would put it at 72 degrees, so a wheel that took
        // the angle from the position instead of the table would miss it.
        for (int id = 1; id <= 10; ++id)
            areas += id == 3 ? "3,120,100,100,50,100000000,0,0,0,0,100000000\n"
                             : std::to_string(id) + "," + std::to_string(36 * (id - 1)) + ",103,5,2,0,0,0,0,0,0\n";
        Build_TurnableAreaConfig::SetString(areas);
        Build_TurntableLevelConfig::SetString(
            "ID,AddUpPrama,Cost,Exp,MaxExp\nint,float,int,int,int\n,,,,\n1,1.5,10,10,20\n2,2,20,15,50\n");
        SetLanguages("500036,今日已用完,,,,,\n");
        Record().BuildLevelDic = {{18000, 1}};
        Wheel().Install();
        // The tests count down from these 3 free spins, so another start value fails here and not
        // later.
        ASSERT_EQ(Data().FreeCount, 3);
    }
    static TurntableManager& Wheel() { return TurntableManager::Instance(); }
    static TurntableLocalData& Data() { return Wheel().Data(); }
    UIBuild_Turntable* Open() {
        auto* screen = dynamic_cast<UIBuild_Turntable*>(UIManager::Instance().Show(UIBuild_Turntable::Path));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static UIOpenAward* Award() { return Showing<UIOpenAward>(UIOpenAward::Path); }
    static float WheelZ(UIBuild_Turntable* s) { return s->recTrans_Turntable->localEulerAngles().z; }
    /// Runs the wheel to its end; the lowest speed of the slowing part in `slowest`.
    static void Spin(UIBuild_Turntable* s, float* slowest = nullptr) {
        // The limit of 2000 frames, 40 seconds of wheel time, ends the loop even if the wheel
        // never arrives, so a caller has to check that it stopped.
        for (int frame = 0; frame < 2000 && s->isTurning; ++frame) {
            engine::Loop::Step(0.02);
            if (slowest && s->isTurning && s->turnedAngle >= s->slowFrom) *slowest = std::min(*slowest, s->speed);
        }
    }
};
