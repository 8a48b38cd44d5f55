#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/BattleTestBase.h"
#include "battle/modes/BatchEnemyMgr.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "framework/TimeTools.h"

/// A game manager that only announces the start and records the results.
class RecordingGameMgr : public IdleGameMgr {
public:
    void StartBattle() override { MsgManager::Instance().Broadcast(BattleMsg::StartGame); }
    void EndBattle(bool aIsSuccess) override { ends.push_back(aIsSuccess); }
    std::vector<bool> ends;
};

/// A battle scene with two spawn areas and an enemy root, soldiers of every kind and a
/// recording game manager; an enemy side is installed on it with `Install`.
///
/// Soldiers: 1001 and 1005 normal (area 1), 1002 normal without template, 1003 boss
/// (area 2), 1004 summoned (area 1), 1006 of type 7 (area 1), 1007 normal whose area 3
/// does not exist.
class EnemyWavesTest : public BattleTestBase {
protected:
    static constexpr engine::Rect Area1{10, -2, 4, 2};
    static constexpr engine::Rect Area2{20, 0, 1, 1};

    void SetUp() override {
        BattleTestBase::SetUp();
        TimeTools::Instance();  // the game clock runs the delayed result
        SoldierConfig::SetString(
            "ID,Name,SoldierType,Type,Icon,Prefab,Des,AttrDes,Attack,Hp,Action,SoldierLv,HpTime\n"
            "int,int,int,int,string,string,int,int,int,int,int,int,float\n,,,,,,,,,,,,\n"
            "1001,0,3,1,i,Battle/Zombie,0,0,10,100,7101,4,1\n"
            "1002,0,3,1,i,Battle/Missing,0,0,10,100,7101,4,1\n"
            "1003,0,5,0,i,Battle/Zombie,0,0,10,100,7102,4,1\n"
            "1004,0,6,2,i,Battle/Zombie,0,0,10,100,7101,4,1\n"
            "1005,0,4,1,i,Battle/Zombie,0,0,10,100,7101,4,1\n"
            "1006,0,3,7,i,Battle/Zombie,0,0,10,100,7101,4,1\n"
            "1007,0,3,1,i,Battle/Zombie,0,0,10,100,7103,4,1\n");
        CharacterActionConfig::SetString(
            "ID,Type,SkillID,NorSkillID,MoveSpeedMin,MoveSpeedMax,PatrolY,PatrolX,BridsPos,MoveBackSpeed,Height,"
            "AniBaseSpeed,MaxAttackRange,MinAttackRange,AutoHouseNorAttackDis,ActionID\n"
            "int,int,int,int,float,float,float,float,int,float,float,float,float,float,float,int\n"
            ",,,,,,,,,,,,,,,\n"
            "7101,1,0,0,2,3,0,0,1,0.5,1.2,1,6,0.5,0,0\n"
            "7102,4,0,0,2,3,0,0,2,0.5,1.2,1,6,0.5,0,0\n"
            "7103,1,0,0,2,3,0,0,3,0.5,1.2,1,6,0.5,0,0\n");
        auto* root = engine::SceneObject::Create("GameMain");
        auto child = [](engine::Transform* parent, const char* name) {
            auto* o = engine::SceneObject::Create(name);
            o->transform()->SetParent(parent, false);
            return o;
        };
        child(root->transform(), "@Enemy");
        engine::Transform* areas = child(root->transform(), "@CreateEnemyArea")->transform();
        int n = 0;
        for (const engine::Rect& r : {Area1, Area2}) {
            auto* area = child(areas, ("EnemyArea" + std::to_string(++n)).c_str());
            area->transform()->SetPosition({r.center().x, r.center().y, 0});
            auto* box = area->AddComponent<engine::BoxCollider>();
            box->SetSize(r.size());
        }
        gameMgr.SceneRoot = root->transform();
        MsgManager::Instance().Register(BattleMsg::CreateEnemyBicth,
                                        MsgManager::MsgDelegate::Make([this](MsgArgs* msg) {
                                            batches.push_back(msg->Get<int>(0));
                                        }));
    }

    void TearDown() override {
        if (side) side->Uninstall();
        Game().CurGameMsg = nullptr;
        Game().battleLevelData.reset();
        BattleEnemyManager::Instance().CurBattleEnemyMsg = nullptr;
        BattleTestBase::TearDown();
    }

    /// Installs `mgr` for a battle of description `data` the way the facade does; the
    /// fight starts with `Start`.
    void Install(BatchEnemyMgr& mgr, std::shared_ptr<BattleLevelData> data) {
        side = &mgr;
        data->onSuccess = [this](BattleLevelData&) { successAt.push_back(engine::Time::unscaledTime()); };
        Game().CurGameMsg = &gameMgr;
        Game().battleLevelData = data;
        BattleEnemyManager::Instance().CurBattleEnemyMsg = &mgr;
        mgr.Install();
    }
    void Start() { Game().StartBattle(); }
    static void Frames(int n, double seconds = 0.5) { engine::Loop::StepFrames(n, seconds); }

    /// The soldier ids of the live enemies, in list order.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& e : side->EnemyList)
            if (e) ids.push_back(e->ID);
        return ids;
    }
    CharacterActionControl* Enemy(std::size_t i) const { return side->EnemyList.at(i).get(); }

    RecordingGameMgr gameMgr;
    BatchEnemyMgr* side = nullptr;
    std::vector<int> batches;
    std::vector<float> successAt;
};
