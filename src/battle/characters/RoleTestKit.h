#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/FightTestKit.h"
#include "battle/characters/PlayerContr.h"
#include "battle/skills/SkillTestKit.h"
#include "config/CharacterEquipmentConfig.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/RoleTypeConfig.h"
#include "config/RuneConfig.h"
#include "data/roles/EquipmentManager.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/EquipmentAction.h"
#include "engine/assets/Instantiate.h"
#include "resources/RsLoadManager.h"

/// Roles in a running fight. Role 7 has no equipment, passive extras 12 and 30 and a
/// max skill of 2502 at evolution level 2 (2501 below); role 8 has equipment 601 (action
/// 901, entry 0 unlocked from role level 10 with one rune of quality 1). Both reach 6 in
/// x. Skill 2101 (the normal skill) ends its bullet at once and has an interval of 1 s;
/// skill 2502 holds its bullet until its cast is ended and has a cool-down of 12 s.
class RoleTest : public FightTest {
protected:
    static constexpr const char* RolePath = "Battle/Role";
    static constexpr int MaxSkill = 2502;

    void SetUp() override {
        FightTest::SetUp();
        CharacterActionConfig::SetString(
            "ID,Type,SkillID,NorSkillID,MoveSpeedMin,MoveSpeedMax,PatrolY,PatrolX,BridsPos,MoveBackSpeed,Height,"
            "AniBaseSpeed,MaxAttackRange,MinAttackRange,AutoHouseNorAttackDis,ActionID\n"
            "int,int,int,int,float,float,float,float,int,float,float,float,float,float,float,int\n"
            ",,,,,,,,,,,,,,,\n"
            "7101,1,0,2101,0,0,0,0,0,1,1.2,0.5,1.5,0.5,1,0\n"
            "7201,3,0,0,0,0,4,10,0,1,1.2,1,1.5,1,0,0\n"
            "701,1,2501,2101,0,0,0,0,0,0,1.7,1,6,0.5,0,0\n");
        RoleTypeConfig::SetString(Table<RoleTypeConfig>({{{"ID", "7"}, {"StartRoleID", "7"}},
                                                         {{"ID", "8"}, {"StartRoleID", "8"}}}));
        PlayerCharacterConfig::SetString(Table<PlayerCharacterConfig>(
            {{{"ID", "7"}, {"ActionID", "701"}, {"PassiveSkillsExtra", "12;30"}, {"UpstarNeedLevelBase", "10"}},
             {{"ID", "8"}, {"ActionID", "701"}, {"EquipmentID", "601"}, {"UpstarNeedLevelBase", "10"}}}));
        CharacterSkillEvolutionConfig::SetString(Table<CharacterSkillEvolutionConfig>(
            {{{"ID", "1"}, {"RoleID", "7"}, {"EvolutionLevel", "1"}, {"SkillID", "2501"}, {"UnlockRoleLevel", "1"}},
             {{"ID", "2"}, {"RoleID", "7"}, {"EvolutionLevel", "2"}, {"SkillID", "2502"}, {"UnlockRoleLevel", "10"},
              {"AttackSpeedRatio", "20"}}}));
        RuneConfig::SetString(Table<RuneConfig>({{{"ID", "411"}, {"Quality", "2"}, {"AddAttrRatio", "0;0.25;0;0"}}}));
        CharacterEquipmentConfig::SetString(Table<CharacterEquipmentConfig>(
            {{{"ID", "601"}, {"RoleID", "8"}, {"UnlockEntryRoleLevel", "10"}, {"UnlockEntryRuneNeed", "1|1"},
              {"ActionID", "901"}}}));
        BattleElementRegistry::Regist<ProbeSkillData>("ProbeSkillData");
        Skill(2101, 1, nlohmann::json{{"EndBullet", true}});
        Skill(MaxSkill, 12, nlohmann::json{{"Hold", true}});
        engine::AssetTestHooks::Add(RolePath, engine::Template::FromJson("Role", R"({
            "name": "Role", "components": [{"type": "PlayerContr"}], "children": [
              {"name": "Ani", "components": [{"type": "SkeletonPlayer", "skeleton": {
                "bones": [{"name": "root"}, {"name": "Attack_Pose", "parent": "root", "position": [0.5, 1]}],
                "slots": [], "skins": ["tou"],
                "animations": [{"name": "idle", "duration": 1}, {"name": "attack", "duration": 0.5}]}}]},
              {"name": "VFXRoot"}, {"name": "SkillPos"}, {"name": "HUDTrans"}]})"));
        Game().battleLevelData = std::make_shared<BattleLevelData>();
    }

    /// A table of `Row` whose rows give the named cells, the other cells left empty.
    template <class Row>
    static std::string Table(const std::vector<std::map<std::string, std::string>>& rows) {
        std::string text = "h\nh\nh\n";
        for (const auto& cells : rows) {
            std::string line;
            for (const auto& column : Row::ConfigColumns()) {
                if (!line.empty() || &column != &*Row::ConfigColumns().begin()) line += ",";
                auto it = cells.find(std::string(column.Name()));
                if (it != cells.end()) line += it->second;
            }
            text += line + "\n";
        }
        return text;
    }
    /// A skill of one probe element with `members`, every level `interval` s apart.
    void Skill(int id, float interval, nlohmann::json members) {
        members["$type"] = "ProbeSkillData";
        members["Name"] = std::to_string(id);
        nlohmann::json skill = {{"ConfigId", id}, {"SkillSpceTime", interval},
                                {"LauncherData", {{"SkillBullet", {{"SkillElements", nlohmann::json::array({members})}}}}}};
        SkillManager::Instance().m_BattleSkillDataDic.item[id] = BattleSkillData::FromJson(skill, "test");
    }
    /// `record` put in the battle's description under `key`.
    std::shared_ptr<RoleInfo> Record(int key, RoleInfo record) {
        auto shared = std::make_shared<RoleInfo>(record);
        Game().battleLevelData->battleCharacterIdToRole[key] = shared;
        return shared;
    }
    /// A role object from the template at `pos`, with its events recorded; not initialised.
    PlayerContr* Spawn(engine::Vector3 pos = {HouseX, 1, 0}) {
        auto* role = RsLoadManager::Instance().Get<PlayerContr>(RolePath);
        role->transform()->SetPosition(pos);
        role->AllActionEvent.Add([this, role](int e, const CharacterContrBase::EventArgs& a) {
            events.push_back({role, e, a});
        });
        return role;
    }
    static void Start(PlayerContr* role, int key, int level = 3, int star = 1) {
        role->Inite(key, CharAttr(0, 0, 50, 0, 0, 0, 0), CharacterTP::NorPlayer, CampTP::Player, level, star);
    }
    /// The events `who` raised, by id.
    std::vector<int> Ids(const CharacterContrBase* who) const {
        std::vector<int> ids;
        for (const auto& e : events)
            if (e.who == who) ids.push_back(e.id);
        return ids;
    }
};
