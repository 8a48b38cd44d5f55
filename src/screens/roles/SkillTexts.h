#pragma once
#include <string>
#include <vector>

struct SkillPassiveConfig;

/// The texts the role screens build from skill data.
namespace SkillTexts {

/// A skill interval as "0.#".
std::string Interval(float seconds);

/// What a passive skill shows at one level.
struct Passive {
    std::string des;
    /// The skill data's interval; 99999 or more is none.
    float skillSpceTime = 99999;
};
/// The passive skill's description at `levelIndex` for `roleId`: part one, its `Des`
/// filled with the condition data's level texts, followed by part two, its `Des1`
/// filled with the skill data's. A part that does not fit logs its error; part one is
/// then empty, a failed part two is left out. Both copies are returned before this ends.
Passive DescribePassive(const SkillPassiveConfig& skill, int levelIndex, int roleId);
/// The cool-down line: text 184 for no interval, else 183 with the seconds.
std::string CoolDown(float skillSpceTime);
/// The shown name: its two name texts joined.
std::string PassiveName(const SkillPassiveConfig& skill);
/// The icon's sprite name: the last piece of `IconBG` after "/".
std::string PassiveIconName(const SkillPassiveConfig& skill);
/// A learned level shown as a level from 1 to the maximum passive level.
int ShownLevel(int level);
/// The learned level of the role's passive skill; 0 when not learned or not owned.
int LearnedLevel(int roleId, int skillId);
int MaxPassiveLevel();

}  // namespace SkillTexts
