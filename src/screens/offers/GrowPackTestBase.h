/*
 * Prepares the tables, managers and cell pools that the grow-pack tests read. SetUp fills the
 * tables before it switches the managers to their data; a test may then replace a table, and calls
 * Start to open offers and install the store and the packs. The top-bar broadcasts collect in bars
 * and the close callbacks count in closed, so a test can compare both after a screen has gone.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config/CharacterSkillEvolutionConfig.h"
#include "config/GrowPacksConfig.h"
#include "config/ItemConfig.h"
#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/offers/GrowPackManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/Loop.h"
#include "framework/BattleMsg.h"
#include "resources/SpawnManager.h"
#include "screens/offers/GrowPackCells.h"
#include "screens/offers/OffersScreensTest.h"

/// The grow packs over the fake store at stage 100001. Role packs 1 (role 1002, product
/// 3001, 80 % badge) and 2 (role 1005, product 3002, no badge); resource packs 3 (3003,
/// sold once) and 4 (3004, no limit); chapter packs 5 (3005, one title sprite, value 0.75)
/// and 6 (3006, three sprites, value 0.5). No rule unlocks a pack: `Offer` opens it.
class GrowPackTestBase : public OffersScreensTest {
protected:
    // The clock starts at this fixed second, and offers end at T + 3600, so the expected countdown
    // texts don't depend on the real time.
    static constexpr std::int64_t T = 1'700'000'000;

    void SetUp() override {
        OffersScreensTest::SetUp();
        TimeTools::SetDateTimeStart(T);
        SetLanguages("500380,加载中,,,,,\n500433,超值,,,,,\n521079,第{0}章,,,,,\n600112,战士,,,,,\n640101,标题,,,,,\n"
                     "640102,角色说明,,,,,\n700205,火球,,,,,\n700206,冰球,,,,,\n700207,雷球,,,,,\n");
        std::string products;
        // The six products differ only in their ids and their limit: each pays 300 of item 101 and
        // 30 of item 2002 for 2.99 and can be bought once, except 3004, whose -1 means no limit.
        for (int id = 3001; id <= 3006; ++id)
            products += std::to_string(id) + ",pack." + std::to_string(id) + ",,ios." + std::to_string(id) + ",3," +
                        (id == 3004 ? "-1" : "1") + ",0,101|300;2002|30,,,x,1,2.99,0,0\n";
        IapConfig::SetString(IapConfigTable(products + "3010,pack.logon,,ios.logon,2,1,0,2005|10;101|100,,,x,1,1.99,0,0\n"));
        // Items 2001 to 2005 and 2999 are of type 1 and carry a role id in Arg1, such as 1002 for
        // item 2002. Items 2000 and 3000 lie just outside them and are of type 0.
        ItemConfig::SetString("ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
                              "int,int,int,string,int,int,int,int,int\nID,a,b,c,d,e,f,g,h\n"
                              "100,1,1,coin,0,1,0,0,1\n101,1,1,gem,0,1,0,0,1\n102,1,1,stamina,0,1,0,0,1\n"
                              "2000,1,1,x,0,1,0,0,1\n2001,1,1,f1,1,1,1001,0,1\n2002,1,1,f2,1,1,1002,0,1\n"
                              "2003,1,1,f3,1,1,1003,0,1\n2004,1,1,f4,1,1,1004,0,1\n2005,1,1,f5,1,1,1005,0,1\n2999,1,1,x,1,1,1001,0,1\n3000,1,1,x,0,1,0,0,1\n");
        ItemConfig::SetValue();
        // Used for packs 1 to 4. Packs 5 and 6 name stage 100002 instead, one past the current
        // stage, so they stay locked too until Start opens them.
        const std::string never = "999999;0;0;0";
        // List columns separate their values with semicolons: the BgImage of pack 5 has one entry,
        // that of pack 6 three.
        GrowPacksConfig::SetString(
            "ID,RoleId,LifeTime,PackId,UnlockRule,UnlockRuleExtra,Type,MiniType,IsActive,Priority,Discount,Des,BgImage\n"
            "int,int,int,int,int list,string list,int,int,int,int,float,int list,string list\na,b,c,d,e,f,g,h,i,j,k,l,m\n"
            "1,1002,3600,3001," + never + ",,1,1,1,1,0.8,,\n"
            "2,1005,3600,3002," + never + ",,1,2,1,1,1,,\n"
            "3,0,3600,3003," + never + ",,2,3,1,1,0,,\n"
            "4,0,3600,3004," + never + ",,2,4,1,1,0.5,,\n"
            "5,1002,3600,3005,100002;0;0;0;1,,3,5,1,1,0.75,640101;640102,Pack/Title1\n"
            "6,1002,3600,3006,100002;0;0;0;1,,3,6,1,1,0.5,640101;640102,Pack/Title2;Pack/Deco1;Pack/Deco2\n");
        GrowPacksConfig::SetValue();
        // Only role 1005 has rows here, at levels 1, 5 and 9. Role 1002 has none, so its page
        // falls back to the plain skill block.
        CharacterSkillEvolutionConfig::SetString(
            "ID,RoleID,EvolutionLevel,EvolutionType,SkillID,UnlockRoleLevel,EvolutionNewSkill,AttackRatio,"
            "AttackSpeedRatio,CostItemType,CostItemNum\nint,int,int,int,int,int,int,int,int,int,int\n"
            "a,b,c,d,e,f,g,h,i,j,k\n"
            "1,1005,1,0,2005,1,0,0,0,104,0\n2,1005,5,1,2006,10,0,10,5,104,5\n3,1005,9,1,2007,20,0,10,5,104,5\n");
        CharacterSkillEvolutionConfig::SetValue();
        // Runs after the tables are filled, so that the managers find the rows if they read them
        // during the switch.
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &MainLevelManager::Instance(), &Packs(), &AccountManager::Instance()})
            m->SwitchToCloudData();
        // Written after the switch, so that it lands in the data the manager holds from then on.
        MainLevelManager::Instance().LocalData()->currentStage = 100001;
        SpawnManager& pools = SpawnManager::Instance();
        // The reward lists take their cells from pools, so each cell asset gets one before a
        // screen opens.
        for (const char* path : {ElementGrowPack::AssetsName, ElementResourcePack::AssetsName,
                                 ElementChapterGrowPack::AssetsName, ElementLogonPack::AssetsName})
            pools.CreatePool(path, "UI", 0);
        // Joins the arguments of each broadcast with spaces, a bool as 1 or 0: {4, true, 100}
        // becomes "4 1 100". An argument that is neither bool nor int makes any_cast throw.
        MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            std::string bar;
            for (const std::any& v : *a->args())
                bar += (bar.empty() ? "" : " ") +
                       std::to_string(v.type() == typeid(bool) ? std::any_cast<bool>(v) : std::any_cast<int>(v));
            bars.push_back(bar);
        }));
    }
    void TearDown() override {
        // The packs were installed after the store, so they are taken down before the base class
        // clears up.
        Packs().Uninstall();
        OffersScreensTest::TearDown();
    }
    static GrowPackManager& Packs() { return GrowPackManager::Instance(); }
    /// Opens the offer of each pack for an hour, then installs the store (priced) and the packs.
    void Start(std::vector<int> offered, bool priced = true) {
        // The end times go in before the packs are installed, so that Install already finds the
        // offers open. The store comes before the packs, whose products it sells.
        for (int id : offered) Packs().LocalData()->unLockTimeDic[id] = T + 3600;
        Install(priced);
        Packs().Install();
        engine::Loop::Step(0.02);
    }
    /// A close callback that counts.
    std::function<void()> Counting() {
        // Holds a pointer to the fixture, so the callback must not run after the test has ended.
        return [this] { ++closed; };
    }
    int closed = 0;
    std::vector<std::string> bars;
};
