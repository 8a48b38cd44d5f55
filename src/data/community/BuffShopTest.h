#pragma once
#include "config/Build_Hospital_BuffLevelConfig.h"
#include "config/PreWarBuffConfig.h"
#include "config/PreWarBuffLevelConfig.h"
#include "config/PropConfig.h"
#include "config/PropLevelConfig.h"
#include "data/community/CommunityTest.h"
#include "data/community/HospitalManager.h"
#include "data/community/RecyclingManager.h"
#include "data/community/WishTreeManager.h"

/// The hospital, the recycling station and the wish tree standing in one area (caps 3),
/// built at the level a test gives; coins through `Coins`. `Base` is the community
/// fixture below it (the screens run it over theirs).
template <class Base = CommunityTestOf<>>
class BuffShopTestOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        CommunityAreaConfig::SetString(
            "ID,Name,Icon,UnlockLevel,PerfabPath,BuildIDList,UnlockRole,BuildMaxLevel,ShopBlessingBag,AwardID,AwardNum\n"
            "int,int,string,int,string,int list,int list,int-int map,int,int,int\n,,,,,,,,,,\n"
            "0,0,,0,,13000;10000;19000,,13000|3;10000|3;19000|3,0,0,0\n");
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "13000,600604,0,,,0,0,,,0\n10000,600601,0,,,0,0,,,0\n19000,600610,0,,,0,0,,,0\n");
        HospitalManager::Instance().SwitchToCloudData();
        RecyclingManager::Instance().SwitchToCloudData();
        WishTreeManager::Instance().SwitchToCloudData();
    }
    /// Builds the three buildings at `level` (0: not built) and installs them.
    static void Build(int level) {
        auto& levels = Base::Record().BuildLevelDic;
        for (int id : {13000, 10000, 19000}) levels[id] = level;
        Base::Community().Install();
        HospitalManager::Instance().Install();
        RecyclingManager::Instance().Install();
        WishTreeManager::Instance().Install();
    }
    static void Coins(std::int64_t n) { ItemManager::Instance().Item().SetItem(100, n); }
};

using BuffShopTest = BuffShopTestOf<>;
