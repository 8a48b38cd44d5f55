/*
 * Maps a battle mode and a site to the screen and the child path of a skill button, and finds the
 * site of a role in the running battle. A caller that feeds SiteOf straight into For gets a path
 * ending in "(-1)" for a role that is not in the battle.
 */
#include "guide/GuideSkillButton.h"

#include <fmt/format.h>

#include "battle/SGameManager.h"

GuideSkillButton::Target GuideSkillButton::For(BattleTP mode, int site) {
    // The main battle's values are the defaults: DebuffInstance replaces only the screen, while
    // modes without a case, such as SkillPreview, keep both.
    const char* screen = "Prefabs/UI/MainBattle/Canvas_MainScene";
    const char* path = "_ScrollView/Content/ExCom_Skill ({0})";
    switch (mode) {
        case BattleTP::DebuffInstance:
            screen = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceScene";
            break;
        case BattleTP::ExpeditionInstance:
            screen = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceScene";
            path = "_ScrollView/Content/_Skill ({0})";
            break;
        case BattleTP::Miner:
            screen = "Prefabs/UI/Miner/Canvas_MinerScene";
            path = "_ScrollView/Content/ExCom_MinerSceneSkill ({0})";
            break;
        case BattleTP::CharFragInstance:
            screen = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceScene";
            path = "_ScrollView/Content/ExCom_CharFragInstanceSceneSkill ({0})";
            break;
        default: break;
    }
    // The pattern is picked at run time, so fmt::runtime is needed in place of a compile-time
    // checked format; site 2 in the main battle gives "_ScrollView/Content/ExCom_Skill (2)".
    return {screen, fmt::format(fmt::runtime(path), site)};
}

int GuideSkillButton::SiteOf(int roleId) {
    const BattleLevelData* data = SGameManager::Instance().battleLevelData.get();
    if (!data) return -1;
    auto it = data->battleCharacterIdToSite.find(roleId);
    return it == data->battleCharacterIdToSite.end() ? -1 : it->second;
}
