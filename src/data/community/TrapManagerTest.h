/*
 * Shared fixture that gives trap tests small config tables, switches the managers they touch to
 * their records and logs two messages as text. Tests call Build to put the trap building at a
 * chosen level, then act through Traps and compare the record or the logged events. The tables are
 * set before any manager is switched or installed.
 */
#pragma once
#include <string>
#include <vector>

#include "config/TrapConfig.h"
#include "config/TrapPointUnlockConfig.h"
#include "config/Trap_LevelConfig.h"
#include "data/community/CommunityTest.h"
#include "data/community/HouseManager.h"
#include "data/community/TrapManager.h"
#include "data/progression/MainLevelManager.h"

/// Traps 1 and 2 (points 1 and 2, three levels), trap 3 given at level 1 from the start.
/// Trap 2 has no starting row; trap 3's first starting row is level 1, then level 2.
class TrapManagerTest : public CommunityTest {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override {
        CommunityTest::SetUp();
        // The coefficients 12.5 and 2.5 give halves at odd levels, so rounding to even shows: trap
        // 2 at level 1 has 2.5 and counts as 2.
        TrapConfig::SetString(
            "ID,Name,Icon,Prefab,Des,Color,Quality,GradeDesc,BridsPos,PowerCoefficient,ActiveID,MaxLevel\n"
            "int,int,string,string,int,string,int,int,int,float,int,int\n,,,,,,,,,,,\n"
            "1,0,,,0,,1,0,1,12.5,0,3\n"
            "2,0,,,0,,2,0,2,2.5,0,3\n"
            "3,0,,,0,,3,0,3,1,0,2\n");
        // A row id is trap times 100 plus level, so 102 is trap 1 at level 2. Trap 1 starts owned
        // at level 0 through row 100, while none of trap 2's rows has UnlockLevel 0. Row 103 costs
        // nothing but sits at MaxLevel, so it must not count as an affordable raise.
        Trap_LevelConfig::SetString(
            "ID,Icon,Name,Des,UnlockLevel,Cost,Attack,TrapStar\nint,string,int,int,int,int,int,int\n,,,,,,,\n"
            "100,,0,0,0,100,0,1\n101,,0,0,1,200,20,1\n102,,0,0,2,300,40,2\n103,,0,0,9,0,60,3\n"
            "200,,0,0,1,150,0,1\n201,,0,0,2,250,25,1\n202,,0,0,3,350,45,2\n"
            "301,,0,0,0,50,10,1\n302,,0,0,0,60,15,2\n");
        // The stage ids leave gaps, so clearing 100002 opens nothing beyond point 1.
        TrapPointUnlockConfig::SetString("ID,LevelID\nint,int\n,\n1,100001\n2,100003\n3,100005\n");
        // The house level needed runs 1, 3, 5, ahead of the building's own level from the second
        // row on, so a test can have enough wood and still be refused.
        Build_TrapLevelConfig::SetString(
            "ID,Cost,Exp,MaxExp,NeedBulidingLv\nint,int,int,int,int\n,,,,\n"
            "12001,50,10,30,1\n12002,80,10,70,3\n12003,120,10,130,5\n");
        // The one area holds building 12000 with a top level of 3, matching the three level rows
        // above.
        CommunityAreaConfig::SetString(
            "ID,Name,Icon,UnlockLevel,PerfabPath,BuildIDList,UnlockRole,BuildMaxLevel,ShopBlessingBag,AwardID,AwardNum\n"
            "int,int,string,int,string,int list,int list,int-int map,int,int,int\n,,,,,,,,,,\n"
            "0,0,,0,,12000,,12000|3,0,0,0\n");
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "12000,0,0,,,0,0,,,0\n");
        MainLevelManager::Instance().SwitchToCloudData();
        HouseManager::Instance().SwitchToCloudData();
        Traps().SwitchToCloudData();
        // The handler logs the number and its argument, so tests can compare order and content as
        // plain strings.
        MsgManager::Instance().Register(104, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            events.push_back("msg 104 " + std::to_string(a->Get<int>(0)));
        }));
        // Both arguments are logged in the order they were sent.
        MsgManager::Instance().Register(105, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            events.push_back("msg 105 " + std::to_string(a->Get<int>(0)) + " " + std::to_string(a->Get<int>(1)));
        }));
    }
    static TrapManager& Traps() { return TrapManager::Instance(); }
    static TrapLocalData& Record() { return Traps().Data(); }
    static void Coins(std::int64_t n) { ItemManager::Instance().Item().SetItem(TrapManager::TrapCostID, n); }
    static void Build(int level) {
        // The qualifier is needed because this class's own Record, which returns the trap record,
        // hides the inherited one. The level is written before both installs so that they start
        // from it.
        CommunityTest::Record().BuildLevelDic[TrapManager::ID] = level;
        Community().Install();
        Traps().Install();
    }
};
