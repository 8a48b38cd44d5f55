#pragma once
#include <string>
#include <vector>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/sides/ABBattleHouseMgr.h"
#include "battle/sides/ABBattlePlayerMgr.h"
#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/BattleTestBase.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/widgets/ExComHurt.h"
#include "battle/widgets/ExComSceneHP.h"
#include "battle/characters/HouseContr.h"
#include "battle/skills/BattleSkillManager.h"
#include "config/TrapConfig.h"
#include "engine/core/Camera.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "framework/CameraController.h"
#include "ui/core/UIManager.h"

/// The sides of a battle as the tests hold them: the battle facades point at these, so
/// no mode's own managers take part.
struct TestEnemySide : ABBattleEnemyMgr {};
struct TestPlayerSide : ABBattlePlayerMgr {};
struct TestHouseSide : ABBattleHouseMgr {};

/// A running fight without a mode: a camera seeing x and y up to 5, a house at x = -4,
/// the three sides installed in the facades, the widget templates, and soldier and
/// action rows for every kind of character the tests make. Character templates carry
/// a skeleton with idle, walk and die (1 s each) unless `bare` is asked for.
class FightTest : public BattleTestBase {
protected:
    /// Soldier ids and what their action rows give them.
    enum Soldier {
        Walker = 1001,     ///< to the house; normal skill, no patrol
        Seeker = 1002,     ///< to the house, turning on soldiers in its attack box
        Unarmed = 1003,    ///< patrol box but no normal skill
        Herald = 1004,     ///< type 0: no HP bar, an unlock notice
        Quiet = 1005,      ///< type 2: neither HP bar nor damage numbers
        Guard = 2001,      ///< a player soldier with a patrol box 10 wide and 4 high
        Bare = 3001,       ///< as Walker, from a template without skeleton
        TrapId = 9001,     ///< a trap's id, also a soldier row
    };
    static constexpr float HouseX = -4;
    static constexpr const char* FighterPath = "Battle/Fighter";

    void SetUp() override {
        BattleTestBase::SetUp();
        CommonData::Instance->MoveLineMax = {5, 5};
        SoldierConfig::SetString(
            "ID,Name,SoldierType,Type,Icon,Prefab,Des,AttrDes,Attack,Hp,Action,SoldierLv,HpTime\n"
            "int,int,int,int,string,string,int,int,int,int,int,int,float\n,,,,,,,,,,,,\n"
            "1001,0,11,1,i,Battle/Fighter,0,0,10,100,7101,1,1\n"
            "1002,0,12,1,i,Battle/Fighter,0,0,10,100,7102,1,1\n"
            "1003,0,13,1,i,Battle/Fighter,0,0,10,100,7103,1,1\n"
            "1004,0,14,1,i,Battle/Fighter,0,0,10,100,7104,1,1\n"
            "1005,0,15,1,i,Battle/Fighter,0,0,10,100,7105,1,1\n"
            "2001,0,21,1,i,Battle/Fighter,0,0,10,100,7201,1,1\n"
            "3001,0,11,1,i,Battle/Bare,0,0,10,100,7101,1,1\n"
            "9001,0,31,1,i,Battle/Fighter,0,0,10,100,7101,1,1\n");
        // Type, NorSkillID, speeds, PatrolY, PatrolX, MoveBackSpeed, Height, AniBaseSpeed,
        // MaxAttackRange, MinAttackRange, AutoHouseNorAttackDis.
        CharacterActionConfig::SetString(
            "ID,Type,SkillID,NorSkillID,MoveSpeedMin,MoveSpeedMax,PatrolY,PatrolX,BridsPos,MoveBackSpeed,Height,"
            "AniBaseSpeed,MaxAttackRange,MinAttackRange,AutoHouseNorAttackDis,ActionID\n"
            "int,int,int,int,float,float,float,float,int,float,float,float,float,float,float,int\n"
            ",,,,,,,,,,,,,,,\n"
            "7101,1,0,2101,2,2,0,0,0,1,1.2,0.5,1.5,0.5,1,0\n"
            "7102,1,0,2101,2,2,2,4,0,1,1.2,0.5,1.5,0.5,1,0\n"
            "7103,1,0,0,2,2,2,4,0,1,1.2,0.5,1.5,0.5,1,0\n"
            "7104,0,0,2101,2,2,0,0,0,1,1.2,0.5,1.5,0.5,1,0\n"
            "7105,2,0,2101,2,2,0,0,0,1,1.2,0.5,1.5,0.5,1,0\n"
            "7201,3,0,2101,3,3,4,10,0,1,1.2,1,1.5,1,0,0\n");
        TrapConfig::SetString("ID,Prefab,ActiveID\nint,string,int\n,,\n9001,Battle/Fighter,7101\n");
        engine::AssetTestHooks::Add(FighterPath, engine::Template::FromJson("Fighter", CharacterTemplate(true)));
        engine::AssetTestHooks::Add("Battle/Bare", engine::Template::FromJson("Bare", CharacterTemplate(false)));
        engine::AssetTestHooks::Add(ExComSceneHP::AssetsName, engine::Template::FromJson("ExCom_SceneHP", R"({
            "name": "ExCom_SceneHP", "children": [
              {"name": "_HP", "children": [{"name": "Image_HPPro", "components": [{"type": "Image"}]}]},
              {"name": "_Defense", "children": [{"name": "Image_DefensePro", "components": [{"type": "Image"}]}]}]})"));
        engine::AssetTestHooks::Add(ExComHurt::AssetsName,
                                    engine::Template::FromJson("ExCom_Hurt", R"({"name": "ExCom_Hurt"})"));
        engine::AssetTestHooks::Add(CharacterActionControl::HurtVfxPath,
                                    engine::Template::FromJson("Vfx_Hit", R"({"name": "Vfx_Hit"})"));
        Game().HurtUIRoot = engine::SceneObject::Create("Hurt")->transform();
        Game().HUDUIRoot = engine::SceneObject::Create("HUD")->transform();

        engine::Camera* cam = MakeBattleCamera();
        cam->SetOrthographicSize(5);

        BattleSkillManager::Instance().Install();
        engine::SceneObject* houseObject = engine::SceneObject::Create("HouseContr");
        houseObject->transform()->SetPosition({HouseX, 0, 0});
        house = houseObject->AddComponent<HouseContr>();
        house->Inite(0, CharAttr(1000, 1000, 0, 0, 0, 0, 0), CharacterTP::House, CampTP::Player, 1, 1);
        house->isInite = true;
        houseSide.Contr = house;
        BattleEnemyManager::Instance().CurBattleEnemyMsg = &enemySide;
        BattlePlayerManager::Instance().CurBattlePlayerMgr = &playerSide;
        BattleHouseManager::Instance().CurBattleHouseMgr = &houseSide;
        Game().GameIsStart = true;
        UIManager::Instance().LoadResourceFunc = [this](const std::string& path) -> engine::SceneObject* {
            opened.push_back(path);
            return nullptr;
        };
    }

    void TearDown() override {
        BattleEnemyManager::Instance().CurBattleEnemyMsg = nullptr;
        BattlePlayerManager::Instance().CurBattlePlayerMgr = nullptr;
        BattleHouseManager::Instance().CurBattleHouseMgr = nullptr;
        BattleTestBase::TearDown();
    }

    static std::string CharacterTemplate(bool withSkeleton) {
        const std::string skeleton = R"({"name": "Ani", "components": [{"type": "SkeletonPlayer", "skeleton": {
              "bones": [{"name": "root"}], "slots": [], "skins": ["tou"],
              "animations": [{"name": "idle", "duration": 1}, {"name": "walk", "duration": 1},
                             {"name": "die", "duration": 1}, {"name": "attack", "duration": 0.5}]}}]},)";
        return R"({"name": "Soldier", "components": [{"type": "CharacterActionControl"}], "children": [)" +
               (withSkeleton ? skeleton : std::string()) +
               R"({"name": "VFXRoot"}, {"name": "SkillPos"}, {"name": "HurtUITrans"}, {"name": "HPUITrans"}]})";
    }

    /// A character of soldier row `id` at `pos`, of the kind its camp suggests.
    CharacterActionControl* Make(int id, engine::Vector3 pos, CampTP camp = CampTP::Enemy, std::int64_t hp = 100) {
        const CharacterTP kind = id == TrapId          ? CharacterTP::Trap
                                 : camp == CampTP::Player ? CharacterTP::PlayerCall
                                                          : CharacterTP::NorEnemy;
        CharacterActionControl* c = CharacterActionControl::Spawn(id, nullptr, pos, 10, hp, kind, camp, 1, 1);
        if (c) c->AllActionEvent.Add([this, c](int e, const CharacterContrBase::EventArgs& a) {
            events.push_back({c, e, a});
        });
        return c;
    }
    /// Runs `frames` frames of `dt` seconds.
    static void Run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) engine::Loop::Step(dt);
    }
    int Raised(const CharacterContrBase* c, CharacterEventTP id) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            return e.who == c && e.id == static_cast<int>(id);
        }));
    }
    const CharacterContrBase::EventArgs* LastArgs(const CharacterContrBase* c, CharacterEventTP id) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->who == c && it->id == static_cast<int>(id)) return &it->args;
        return nullptr;
    }
    static bool Listed(const std::vector<engine::Ref<CharacterActionControl>>& list, const CharacterActionControl* c) {
        return CharacterRefs::Contains(list, c);
    }

    struct Event {
        const CharacterContrBase* who;
        int id;
        CharacterContrBase::EventArgs args;
    };
    TestEnemySide enemySide;
    TestPlayerSide playerSide;
    TestHouseSide houseSide;
    HouseContr* house = nullptr;
    std::vector<Event> events;
    std::vector<std::string> opened;
};
