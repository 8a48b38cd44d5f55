/*
 * Works out how far a task already is from a snapshot of the game state, so that a task which
 * starts late does not begin at zero. The entry point by id copies the config row, reads the
 * snapshot and passes both to the static overload, which picks a helper by statistic type. Each
 * row is read in one of two ways: a reach row asks whether the threshold Arg3 is met, a value row
 * asks for the present amount. The helpers only read the snapshot, so the static overload can be
 * run on any prepared state.
 */
#include <algorithm>
#include <climits>
#include <string>

#include "config/TrapConfig.h"
#include "data/tasks/TaskConfigStruct.h"
#include "data/tasks/TaskDataManager.h"
#include "data/tasks/TaskGameState.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

namespace {

// Power is held in 64 bits but progress in an int, so a larger value stops at INT_MAX instead of
// wrapping round.
int Clamp(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

// A reach row (comparison type 1) gives 1 or 0; a value row gives the value.
int ReachOr(bool reach, bool reached, std::int64_t value) { return reach ? (reached ? 1 : 0) : Clamp(value); }

const TaskGameState::Role* FindRole(const std::vector<TaskGameState::Role>& roles, int roleId) {
    for (const auto& role : roles)
        if (role.roleId == roleId) return &role;
    return nullptr;
}

// Roles' levels or stars: rows filter by role (`Arg1`) and quality (`Arg2`), as the
// events of both types do.
int RoleGrowth(const TaskGameState& st, const CounterTaskRule& r, bool reach, int TaskGameState::Role::*measure) {
    // The member pointer selects level or star, so both statistic types share these filter rules.
    const auto& roles = st.roles;
    // No quality is asked for. A reach row then needs one named role, and a negative Arg1 gives 0;
    // a value row ignores Arg1 and takes the highest of all roles.
    if (r.Arg2 < 1) {
        if (reach) {
            if (r.Arg1 < 0) return 0;
            const auto* role = FindRole(roles, r.Arg1);
            return role && role->*measure >= r.Arg3 ? 1 : 0;
        }
        int highest = 0;
        for (const auto& role : roles) highest = std::max(highest, role.*measure);
        return highest;
    }
    // Any role of the given quality. A reach row returns how many meet the threshold, not just 1
    // or 0: with levels 12, 8 and 15 and Arg3 at 10 it gives 2, while a value row gives 15.
    if (r.Arg1 == -1) {
        int count = 0, highest = 0;
        for (const auto& role : roles) {
            if (role.quality != r.Arg2) continue;
            if (role.*measure >= r.Arg3) ++count;
            highest = std::max(highest, role.*measure);
        }
        return reach ? count : highest;
    }
    const auto* role = FindRole(roles, r.Arg1);
    // A named role that is absent or has another quality counts as no progress.
    if (!role || role->quality != r.Arg2) return 0;
    return ReachOr(reach, role->*measure >= r.Arg3, role->*measure);
}

int CompletedBattles(const TaskGameState& st, const CounterTaskRule& r, bool reach) {
    const int clears = st.mainClears;
    const int miner = st.minerStage;
    const std::optional<int>& debuff = st.firstUncompletedDebuff;
    const std::vector<int>& expedition = st.completedExpedition;
    // The number is that of the first one still open, so 5 means 4 wins. Without a value the count
    // is 0.
    const int debuffWins = debuff ? *debuff - 1 : 0;
    const int expeditionWins = static_cast<int>(expedition.size());
    switch (r.Arg2) {
        case ModeFuncID::MainLevel:
            // The current stage is not yet won, hence the strict comparison: with Arg3 at 5, stage
            // 5 gives 0 and stage 6 gives 1.
            return ReachOr(reach, r.Arg3 < st.curStage, clears);
        case ModeFuncID::DebuffInstance:
            return ReachOr(reach, debuff && *debuff > r.Arg3, debuffWins);
        case ModeFuncID::ExpeditionInstance:
            // Only the first list entry is compared with the threshold, so the result depends on
            // the order of the list. The empty check has to come first, since front() on an empty
            // vector is undefined.
            return ReachOr(reach, !expedition.empty() && expedition.front() >= r.Arg3, expeditionWins);
        case ModeFuncID::MiningMode:
            return ReachOr(reach, miner > r.Arg3, 0);
        default:
            // Adds up the four modes for a value row, for example 10 + 3 + 4 + 2 = 19. Widening
            // the first term makes the whole sum 64-bit, so it cannot overflow before the clamp.
            return reach ? 0 : Clamp(std::int64_t{clears} + miner + debuffWins + expeditionWins);
    }
}

int TrapLevel(const TaskGameState& st, const CounterTaskRule& r, bool reach, int rowId) {
    if (r.Arg1 < 1) return 0;
    const TrapConfig* trap = TrapConfig::GetConfigByID(r.Arg1);
    if (!trap) return 0;
    // The row names both a trap and its position, and the two must agree with the trap table. A
    // mismatch is logged with the task id and yields 0.
    if (trap->BridsPos != r.Arg2) {
        Log::Error("任务配置错误，陷阱ID和位置配置不等" + std::to_string(rowId), LogColor::red);
        return 0;
    }
    const auto& levels = st.trapLevels;
    auto it = levels.find(r.Arg1);
    // A trap without an entry counts as level 0, which is below any threshold that gets this far.
    const int level = it == levels.end() ? 0 : it->second;
    return ReachOr(reach, level >= r.Arg3, level);
}

int BuildingLevel(const TaskGameState& st, const CounterTaskRule& r, bool reach) {
    const auto& levels = st.buildingLevels;
    auto levelOf = [&](int id) {
        auto it = levels.find(id);
        return it == levels.end() ? 0 : it->second;
    };
    if (r.Arg1 >= 1) return ReachOr(reach, levelOf(r.Arg1) >= r.Arg3, levelOf(r.Arg1));
    // Below 1: any building, or building 0 itself.
    int highest = 0;
    for (const auto& [id, level] : levels)
        if (r.Arg1 < 0 || id == 0) highest = std::max(highest, level);
    return ReachOr(reach, highest >= r.Arg3, highest);
}

// Gives 1 or 0 whatever the comparison type. Below 1 in Arg1 any entry is enough; a named building
// must also have a level other than 0.
int BuildingUnlocked(const TaskGameState& st, const CounterTaskRule& r) {
    const auto& levels = st.buildingLevels;
    if (r.Arg1 < 1) return levels.empty() ? 0 : 1;
    auto it = levels.find(r.Arg1);
    return it != levels.end() && it->second != 0 ? 1 : 0;
}

// Power of one unit (`Arg1` 1 or more) or the highest among those of quality `Arg2`
// (-1: any quality).
template <class Unit>
int HighestPower(const CounterTaskRule& r, bool reach, const std::vector<Unit>& units) {
    if (r.Arg1 >= 1) {
        // Stays 0 when no unit has the id, so the row starts with no progress.
        std::int64_t power = 0;
        for (const auto& u : units)
            if (u.id == r.Arg1) power = u.power;
        return ReachOr(reach, power >= r.Arg3, power);
    }
    std::int64_t highest = 0;
    bool reached = false;
    for (const auto& u : units) {
        if (r.Arg2 != -1 && u.quality != r.Arg2) continue;
        highest = std::max(highest, u.power);
        // Tracks the threshold beside the maximum: powers 500 and 900 with Arg3 at 800 give 1 for
        // a reach row and 900 for a value row.
        reached = reached || u.power >= r.Arg3;
    }
    return ReachOr(reach, reached, highest);
}

// A common shape for roles and traps, which lets HighestPower apply the same filters to both.
struct PoweredUnit {
    int id = 0;
    int quality = 0;
    std::int64_t power = 0;
};

std::vector<PoweredUnit> RolePowers(const TaskGameState& st) {
    std::vector<PoweredUnit> units;
    for (const auto& role : st.roles) units.push_back({role.roleId, role.quality, role.power});
    return units;
}

std::vector<PoweredUnit> TrapPowers(const TaskGameState& st) {
    std::vector<PoweredUnit> units;
    // The level map decides which traps take part. One without a table row gets quality 0, and one
    // without a power entry gets power 0.
    for (const auto& [id, level] : st.trapLevels) {
        TrapConfig* const* row = TrapConfig::ConfigDic().TryGet(id);
        auto power = st.trapPower.find(id);
        units.push_back({id, row ? (*row)->Quality : 0, power == st.trapPower.end() ? 0 : power->second});
    }
    return units;
}

}  // namespace

int TaskDataManager::GetTaskInitePro(int taskId, TaskFuncTP tp) {
    std::optional<TaskConfigStruct> row = TaskConfigStruct::Of(taskId, tp);
    // The snapshot is read only when the row exists. The result may exceed the target, for
    // instance a power of 9000 against 5000, which is why callers cap it.
    return row ? GetTaskInitePro(*row, TaskGameState::Read()) : 0;
}

int TaskDataManager::GetTaskInitePro(const TaskConfigStruct& row, const TaskGameState& st) {
    const CounterTaskRule& r = row.rule;
    // Without a threshold the row counts events only.
    if (r.Arg3 < 1) return 0;
    const bool reach = r.ComparisonType == 1;
    switch (static_cast<StatiscTP>(r.TaskTP)) {
        case StatiscTP::ComplentBattle:
            return CompletedBattles(st, r, reach);
        case StatiscTP::CompleteChapter:
            // Works like the stages: a chapter is complete only once the current one lies beyond
            // it, so Arg3 at 3 needs chapter 4.
            return ReachOr(reach, r.Arg3 < st.curChapter, st.curChapter);
        case StatiscTP::Upgarde_Role:
            return RoleGrowth(st, r, reach, &TaskGameState::Role::level);
        case StatiscTP::UpStar_Role:
            return RoleGrowth(st, r, reach, &TaskGameState::Role::star);
        case StatiscTP::Upgrade_MainHouse:
            return ReachOr(reach, st.houseLevel >= r.Arg3, st.houseLevel);
        case StatiscTP::Upgrade_Trap:
            return TrapLevel(st, r, reach, row.ID);
        case StatiscTP::Upgrade_Commonunity:
            return BuildingLevel(st, r, reach);
        case StatiscTP::Unlock_Commonunity:
            return BuildingUnlocked(st, r);
        case StatiscTP::AllFightingPower:
            return ReachOr(reach, st.totalPower >= r.Arg3, st.totalPower);
        case StatiscTP::RoleFightingPower:
            return HighestPower(r, reach, RolePowers(st));
        case StatiscTP::TrapFightingPower:
            return HighestPower(r, reach, TrapPowers(st));
        // Other statistic types cannot be read from the snapshot and start at 0, counting from
        // events alone.
        default:
            return 0;
    }
}

}  // namespace NuvoFramework::Persistent
