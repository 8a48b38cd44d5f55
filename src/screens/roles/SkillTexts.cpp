/*
 * Turns passive skill data and learned levels into the strings and numbers the role screens show.
 * DescribePassive borrows the condition and effect data for one level, fills two language texts
 * with their entries and hands back plain values. The level functions read the role manager and
 * the common data afresh on each call, so nothing is cached here.
 */
#include "screens/roles/SkillTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "battle/skills/PassiveConCommon.h"
#include "config/SkillPassiveConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "ui/SkillDataCopy.h"

namespace SkillTexts {

namespace {

// The bound at which a skill counts as having no interval; it equals the default of
// Passive::skillSpceTime, so a skill without effect data gets the no-cool-down text.
constexpr float NoInterval = 99999;
constexpr int CoolDownText = 183;
constexpr int NoCoolDownText = 184;

/// A passive part, or its error logged and nothing.
std::optional<std::string> PassivePart(int format, const std::vector<std::string>& entries, const char* complaint,
                                       int skillId, int dataId) {
    // Fails when the text cannot be filled with the entries given; the error text is then joined
    // to the complaint in the log.
    Formula::Formatted f = Formula::TryFormatLanguage(format, entries);
    if (f.ok()) return std::move(f.text);
    // The complaint is picked at run time, so fmt cannot check it while compiling and needs
    // fmt::runtime. Its places are the skill id, the data id and the number of entries.
    Log::Error(fmt::format(fmt::runtime(complaint), skillId, dataId, entries.size()) + f.error, LogColor::red);
    return std::nullopt;
}

}  // namespace

std::string Interval(float seconds) { return PassiveConCommon::OneDecimal(seconds); }

Passive DescribePassive(const SkillPassiveConfig& skill, int levelIndex, int roleId) {
    SkillDataCopy<BattlePassiveConData> condition;
    SkillDataCopy<BattleSkillData> data;
    // Missing data is treated as zero entries, so the part still goes through the same formatting
    // and logging.
    const std::vector<std::string> none;
    const BattlePassiveConData* con = condition.Take(skill.ConID, levelIndex, roleId);
    const BattleSkillData* effect = data.Take(skill.SkillBaseID, levelIndex, roleId);
    Passive out;
    out.des = PassivePart(skill.Des, con ? con->UpDesList : none,
                          "策划！！！！检查被动技能{0}条件id{1}升级项数量{2}和描述的文本数量是否对不上\n", skill.ID,
                          skill.ConID)
                  .value_or("");
    if (auto two = PassivePart(skill.Des1, effect ? effect->UpDesList : none,
                               "策划！！！！检查被动技能{0}技能ID{1}升级项数量{2}和描述的文本数量是否对不上\n", skill.ID,
                               skill.SkillBaseID))
        out.des += *two;
    // The interval is copied out as a value, because the effect pointer is not to be used once the
    // copies end with this function.
    if (effect) out.skillSpceTime = effect->SkillSpceTime;
    return out;
}

std::string CoolDown(float skillSpceTime) {
    if (skillSpceTime >= NoInterval) return Formula::FormatLanguage(NoCoolDownText);
    return Formula::FormatLanguage(CoolDownText, skillSpceTime);
}

std::string PassiveName(const SkillPassiveConfig& skill) {
    return Formula::GetLanguage(skill.Name) + Formula::GetLanguage(skill.Name1);
}

std::string PassiveIconName(const SkillPassiveConfig& skill) {
    // "a/b/icon" gives "icon"; a name without a slash is returned whole.
    const auto slash = skill.IconBG.rfind('/');
    return slash == std::string::npos ? skill.IconBG : skill.IconBG.substr(slash + 1);
}

int MaxPassiveLevel() { return CommonData::Current().MaxPassiveLevel; }

// The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order. With a
// maximum of 5, level 0 shows as 1 and level 7 as 5.
int ShownLevel(int level) { return std::clamp(level, 1, std::max(1, MaxPassiveLevel())); }

int LearnedLevel(int roleId, int skillId) {
    const RoleInfo* info = CharacterManager::Instance().GetRoleInfo(roleId);
    if (!info) return 0;
    // Uses find, so that asking for an unlearned skill does not add an entry to the role.
    const auto it = info->PassiveSkillLevelDic.find(skillId);
    return it == info->PassiveSkillLevelDic.end() ? 0 : it->second;
}

}  // namespace SkillTexts
