#pragma once
#include <memory>
#include <string>

#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/BattleTestBase.h"
#include "battle/modes/ModeSides.h"
#include "config/CommonBuffConfig.h"
#include "config/HouseConfig.h"
#include "data/account/BuffManager.h"
#include "engine/core/SceneObject.h"
#include "resources/RsLoadManager.h"

/// The house and line-up of any mode on the sample battle scene "SceneMain/GameMain",
/// without the mode's game manager: the description is the test's own, a level-3 house
/// of three storeys and 1000 HP, and `Begin` installs the mode's sides through the
/// facades with the fight running. House levels 6 to 41 have rows without fitments;
/// level 6's fitment is missing from the scene.
class ModeSidesTest : public BattleTestBase {
protected:
    static constexpr int DoubleHpBuff = 901;  ///< `DOUBLE_HOUSE_HP` 0.25
    static constexpr int DoubleAtkBuff = 902;  ///< `DOUBLE_ATK` 0.5
    static constexpr int SeatingBuff = 106;    ///< `DOUBLE_ATK` 0.25

    void SetUp() override {
        BattleTestBase::SetUp();
        std::string rows =
            "ID,Unlock,FitmentUnlock,Exp,HpAdd,Cost,ExpAdd,UnlockAttrbID,BuffID,BuffFrom\n"
            "int,int,string,int,int,int,int,int,int,int\n,,,,,,,,,\n"
            "1,1,Floor_1,0,0,0,0,0,0,0\n2,0,Fitment_1_Door,0,0,0,0,0,0,0\n3,1,Floor_2,0,0,0,0,0,0,0\n"
            "4,0,Fitment_2_Window,0,0,0,0,0,0,0\n5,1,Floor_3,0,0,0,0,0,0,0\n6,0,Fitment_3_Gone,0,0,0,0,0,0,0\n";
        for (int id = 7; id <= 41; ++id) rows += std::to_string(id) + ",0,,0,0,0,0,0,0,0\n";
        HouseConfig::SetString(rows);
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "106,a,1,-1,-1,0.25,0,0,0\n901,b,2,-1,-1,0.25,0,0,0\n902,c,1,-1,-1,0.5,0,0,0\n");
        scene = RsLoadManager::Instance().Get("SceneMain/GameMain");
        game.SceneRoot = scene->transform();
        data->levelId = 100001;
        data->houseData = std::make_shared<BattleHouseData>(1, 0);
        House(3, 3, 1000);
    }
    void TearDown() override {
        BattlePlayerManager::Instance().Uninstall();
        BattleHouseManager::Instance().Uninstall();
        BattleTestBase::TearDown();
    }

    void House(int level, int floors, int hp, int maxLevel = 50) {
        data->houseData->maxHouseLevel = maxLevel;
        data->houseData->curHouseLevel = level;
        data->houseData->curHouseMaxFloor = floors;
        data->houseData->curHouseHp = hp;
    }
    /// The mode's sides installed as its game manager would, house first.
    void Begin(BattleTP mode = BattleTP::MainBattle) {
        Game().CurGameMsg = &game;
        Game().CurBattleType = mode;
        Game().battleLevelData = data;
        Game().GameIsStart = true;
        BattleHouseManager::Instance().Install();
        BattlePlayerManager::Instance().Install();
    }
    void End() {
        BattlePlayerManager::Instance().Uninstall();
        BattleHouseManager::Instance().Uninstall();
    }
    static void SceneReady() { MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd); }
    static ABBattleHouseMgr& Side() { return *BattleHouseManager::Instance().CurBattleHouseMgr; }
    engine::Transform* Node(const std::string& path) const { return scene->transform()->Find(path); }
    engine::Transform* Building(const std::string& name) const {
        return Node("@House/HouseRoot/Node_House/Node_BuildingScene/" + name);
    }

    IdleGameMgr game;
    std::shared_ptr<BattleLevelData> data = std::make_shared<BattleLevelData>();
    engine::SceneObject* scene = nullptr;
};
