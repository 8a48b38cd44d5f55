#pragma once
#include <memory>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/sides/ABBattleHouseMgr.h"
#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/widgets/ExComFlyPassive.h"
#include "battle/characters/HouseContr.h"
#include "battle/skills/BattlePassiveSkillControl.h"
#include "battle/skills/PassiveConElementSlots.h"
#include "battle/skills/SkillElementSlots.h"
#include "battle/skills/SkillTestKit.h"
#include "config/FormulaTables.h"
#include "config/LanguageConfig.h"
#include "config/SkillBaseConfig.h"
#include "config/SkillPassiveConfig.h"
#include "data/roles/SkillManager.h"
#include "engine/assets/Template.h"

/// A role of the player's camp with passive skills: passive 301 ("烈焰" + "被动") reads
/// the condition file 301 and casts skill 31, whose bullet either holds or ends the
/// frame after it starts. The battle runs, with a house of 100 HP and an enemy side.
class PassiveTest : public SkillTest {
protected:
    static constexpr int PassiveId = 301;
    static constexpr int SkillId = 31;

    void SetUp() override {
        SkillTest::SetUp();
        SkillElementSlots::Regist();
        PassiveConElementSlots::Regist();
        FormulaTables::Install();
        LanguageConfig::SetString("ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
                                  "900,烈焰,烈焰,a,a,a,a\n901,被动,被動,b,b,b,b\n");
        // 310 to 349 read their own condition files, for tables of cases.
        std::string passives = "ID,Name,Name1,Des,Des1,ConID,SkillBaseID,VFXPath,IconBG\n"
                               "int,int,int,int,int,int,int,string,string\n,,,,,,,,\n"
                               "301,900,901,0,0,301,31,,i\n302,900,901,0,0,399,31,,i\n";
        for (int id = 310; id < 350; ++id) passives += fmt::format("{0},900,901,0,0,{0},31,,i\n", id);
        SkillPassiveConfig::SetString(passives);
        SkillBaseConfig::SetString("ID,Name,Type,Des,UpDes,Icon,EnergyPower,IsNormalAttack\n"
                                   "int,int,int,int,int,string,int,int\n,,,,,,,\n31,0,0,0,0,i,0,0\n");
        engine::AssetTestHooks::Add(ExComFlyPassive::AssetsName,
                                    engine::Template::FromJson("ExCom_FlyPassive", R"({"name": "ExCom_FlyPassive",
              "children": [{"name": "_Content", "children": [{"name": "Text_Name", "components": [{"type": "Text"}]}]}],
              "components": [{"type": "TweenAnimation", "id": "Fly", "animationType": 4, "endValueV3": [1, 1, 1],
                              "duration": 0.5, "autoPlay": false, "autoKill": false, "ignoreTimeScale": true}]})"));
        SetSkill(2, true);
        hud = engine::SceneObject::Create("HUD")->transform();
        Game().HUDUIRoot = hud;
        Game().GameIsStart = true;
        houseSide.Contr = engine::SceneObject::Create("House")->AddComponent<HouseContr>();
        houseSide.Contr->SetMaxHp(100);
        houseSide.Contr->SetHP(100);
        BattleHouseManager::Instance().CurBattleHouseMgr = &houseSide;
        BattleEnemyManager::Instance().CurBattleEnemyMsg = &enemySide;
        role = Make(CampTP::Player, {0, 0, 0}, false, CharacterTP::NorPlayer);
        role->HUDTrans = engine::SceneObject::Create("HUDAnchor")->transform();
        role->HUDTrans->SetPosition({1, 2, 0});
    }
    void TearDown() override {
        BattleHouseManager::Instance().CurBattleHouseMgr = nullptr;
        BattleEnemyManager::Instance().CurBattleEnemyMsg = nullptr;
        SkillTest::TearDown();
    }

    /// Skill 31 with a cool-down of `cd`; its bullet holds, or ends the frame after it starts.
    void SetSkill(float cd, bool holds) {
        const nlohmann::json element =
            holds ? E("hold", 0, -1, {{"Hold", true}})
                  : nlohmann::json{{"$type", "DelayTimeDestroyElemet"}, {"StarMsgIndex", 0}, {"DestroyTime", 0}};
        SkillManager::Instance().m_BattleSkillDataDic.item[SkillId] = BattleSkillData::FromJson(
            {{"ConfigId", SkillId},
             {"SkillSpceTime", cd},
             {"LauncherData", {{"SkillBullet", {{"SkillElements", nlohmann::json::array({element})}}}}}},
            "test");
    }
    /// The condition file `id` with these AND and OR lists.
    static void SetConditions(nlohmann::json andList, nlohmann::json orList = nlohmann::json::array(), int id = PassiveId) {
        SkillManager::Instance().m_BattlePassiveSkillDataDic.item[id] = BattlePassiveConData::FromJson(
            {{"ConfigId", id}, {"ConBaseAndList", std::move(andList)}, {"ConBaseOrList", std::move(orList)}}, "test");
    }
    static nlohmann::json Con(const std::string& type, nlohmann::json fields = nlohmann::json::object()) {
        fields["$type"] = type;
        return fields;
    }
    /// Passive `id` of the role, initialised and started.
    std::shared_ptr<BattlePassiveSkillControl> Start(int id = PassiveId, int level = 1) {
        auto passive = std::make_shared<BattlePassiveSkillControl>();
        passive->IniteData(role, id, level);
        passive->StartSkill();
        role->PassiveSkillControlList.push_back(passive);
        return passive;
    }
    /// One frame of `dt` seconds, with the role's per-frame hook run after it as a role's is.
    void Frame(float dt = 0.5f) {
        engine::Loop::Step(dt);
        role->UpdateAction.Invoke();
    }
    int Count(CharacterEventTP id) const {
        const std::vector<int> ids = Ids();
        return static_cast<int>(std::count(ids.begin(), ids.end(), static_cast<int>(id)));
    }
    int Casts() const { return Count(CharacterEventTP::PassiveSkill); }
    /// A death of `dead` by `killer` (none when null), as the characters announce it.
    static void Die(CharacterContrBase* dead, CharacterContrBase* killer) {
        MsgArgs args(MsgArgs::Array{std::any(engine::Ref<CharacterContrBase>(dead)),
                                    std::any(engine::Ref<CharacterContrBase>(killer))});
        MsgManager::Instance().Broadcast(BattleMsg::CharacterDie, &args);
    }

    ProbeCharacter* role = nullptr;
    engine::Transform* hud = nullptr;
    ABBattleHouseMgr houseSide;
    ABBattleEnemyMgr enemySide;
};
