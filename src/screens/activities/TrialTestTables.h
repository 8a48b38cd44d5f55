#pragma once
#include <string>

#include "config/TrialLevelCharacterPoolConfig.h"
#include "config/TrialLevelConfig.h"
#include "engine/core/Console.h"

/// The sample activity's trial 1 rebuilt for the trial tests: three debuff battles
/// (levels 2, 3, 2) fought by teams 1, 3 and 4, three battles and two claims a day, and
/// 50 diamonds and 5 stamina for a clear. Team 1 is the sample's (1001 at level 30 on
/// site 0, 1002, 1004); team 3 holds 1004 and 1001 at level 25 (1004 on site 0, with
/// runes 401 and 402 in its first two slots); team 4 holds 1005 and 1006 at level 40
/// (1005 on site 0 at evolution level 2).
inline void SetTrialTables(const std::string& types = "2;2;2", const std::string& levels = "2;3;2",
                           const std::string& teams = "1;3;4") {
    TrialLevelConfig::SetString(
        "ID,Bg,Type,LevelId,TextWinLevelList,CharacterConfigList,DailyBattleCount,"
        "DailyRewardCount,Reward\n"
        "int,string,int list,int list,int list,int list,int,int,int-int map\na,b,c,d,e,f,g,h,i\n"
        "1,Trial/Bg1," +
        types + "," + levels + ",602301;602302;602303," + teams + ",3,2,101|50;102|5\n");
    TrialLevelConfig::SetValue();
    TrialLevelCharacterPoolConfig::SetString(
        "ID,RoleId,RoleLevel,RoleStar,RoleSkillEvolutionLevel,RolePassiveSkillIndex,RolePassiveSkill,"
        "RoleEquipSlotIndex,"
        "RoleEquipSlot,HouseCurLevel,HouseCurHP\n"
        "int,int-int map,int-int map,int-int map,int-int map,int-int map,string list,int-int map,string list,int,int\n"
        "a,b,c,d,e,f,g,h,i,j,k\n"
        "1,0|1001;3|1002;5|1004,0|30;3|25;5|20,0|2;3|1;5|1,0|1;3|0;5|0,,,,,5,6000\n"
        "3,0|1004;1|1001,0|25;1|25,0|1;1|1,0|1;1|1,,,0|0,0|401:1|402,5,6000\n"
        "4,0|1005;2|1006,0|40;2|40,0|3;2|2,0|2;2|1,,,,,8,9000\n");
    TrialLevelCharacterPoolConfig::SetValue();
}

/// Whether an error containing `text` was logged.
inline bool LoggedError(const std::string& text) {
    for (const auto& line : engine::Console::Lines())
        if (line.type == engine::LogType::Error && line.text.find(text) != std::string::npos) return true;
    return false;
}
