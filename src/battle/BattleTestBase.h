#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/GameMgrTestKit.h"
#include "battle/level/BattleLevelData.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/SGameManager.h"
#include "config/CharacterActionConfig.h"
#include "config/SoldierConfig.h"
#include "data/CommonData.h"
#include "engine/assets/Template.h"
#include "engine/core/Camera.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "framework/CameraController.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "resources/SpawnManager.h"
#include "ui/testing/UiTestBase.h"

/// A battle test: resources on the test assets, the pools installed, two soldier rows
/// (1001 with the template "Battle/Zombie", 1002 whose template is missing) and the
/// battle messages recorded.
class BattleTestBase : public UiTestBase {
protected:
    static constexpr const char* SoldierPath = "Battle/Zombie";

    void SetUp() override {
        UiTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        BattleComponents::Register();
        SoldierConfig::SetString(
            "ID,Name,SoldierType,Type,Icon,Prefab,Des,AttrDes,Attack,Hp,Action,SoldierLv,HpTime\n"
            "int,int,int,int,string,string,int,int,int,int,int,int,float\n,,,,,,,,,,,,\n"
            "1001,0,3,1,i,Battle/Zombie,0,0,10,100,7101,4,1\n"
            "1002,0,3,1,i,Battle/Missing,0,0,10,100,7101,4,1\n");
        CharacterActionConfig::SetString(
            "ID,Type,SkillID,NorSkillID,MoveSpeedMin,MoveSpeedMax,PatrolY,PatrolX,BridsPos,MoveBackSpeed,Height,"
            "AniBaseSpeed,MaxAttackRange,MinAttackRange,AutoHouseNorAttackDis,ActionID\n"
            "int,int,int,int,float,float,float,float,int,float,float,float,float,float,float,int\n"
            ",,,,,,,,,,,,,,,\n"
            "7101,1,0,0,2,3,0,0,0,0.5,1.2,1,6,0.5,0,0\n");
        engine::AssetTestHooks::Add(
            SoldierPath, engine::Template::FromJson("Zombie", R"({"name": "Zombie", "children": [{"name": "Ani"}],
                                                              "components": [{"type": "CharacterActionControl"}]})"));
        SpawnManager::Instance().Install();
        for (int id : {BattleMsg::GameDeceleration, BattleMsg::EndGame, BattleMsg::SceneReadyEnd,
                       BattleMsg::StartGame, BattleMsg::EnemyBorn, BattleMsg::EnemyDie})
            Listen(id);
    }

    /// Records every broadcast of `id` in `heard` (as "<id>" and, for the speed message,
    /// its two scales).
    void Listen(int id) {
        MsgManager::Instance().Register(id, MsgManager::MsgDelegate::Make([this, id](MsgArgs* msg) {
            if (id == BattleMsg::GameDeceleration) speeds.emplace_back(msg->Get<float>(0), msg->Get<float>(1));
            heard.push_back(id);
        }));
    }
    int Heard(int id) const { return static_cast<int>(std::count(heard.begin(), heard.end(), id)); }

    static SGameManager& Game() { return SGameManager::Instance(); }
    /// Steps frames, with a little real time for the background loads, until `done` (at
    /// most about two seconds): a mode that loads its scene in the background starts later.
    static bool WaitForLoads(const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            engine::Loop::Step(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return done();
    }
    /// The battle's camera rig on a 1000 x 1000 screen: "Node_Camera" with its controller
    /// over an orthographic "Main Camera" at z -10.
    static engine::Camera* MakeBattleCamera() {
        engine::Screen::SetResolution(1000, 1000);
        engine::SceneObject* rig = engine::SceneObject::Create("Node_Camera");
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->transform()->SetParent(rig->transform());
        auto* cam = eye->AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        cam->transform()->SetPosition({0, 0, -10});
        rig->AddComponent<CameraController>();
        return cam;
    }
    std::vector<int> heard;
    std::vector<std::pair<float, float>> speeds;
};
