/*
 * Turns a progress snapshot into event arrays that stand for what the player has already done.
 * Build picks a rule by task type and reads the row's condition cells through Cell; the rule
 * returns arrays with the amount first and the condition arguments after it. The level rules share
 * Reach, while level-completion rows split on whether they name a stage. Nothing is stored between
 * calls, and an empty list means no starting progress.
 */
#include "data/tasks/TaskStateEvents.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "config/AchievementType.h"
#include "config/CellParser.h"
#include "config/PoolTaskType.h"
#include "data/tasks/TaskGameState.h"

namespace {

using Events = std::vector<std::vector<int>>;

constexpr int MainMode = BattleModeCode::MainLevel;
constexpr int DebuffMode = BattleModeCode::DebuffInstance;
constexpr int ExpeditionMode = BattleModeCode::ExpeditionInstance;
// The miner's own events carry 5, so its rows do too.
constexpr int MinerMode = BattleModeCode::Miner;

// The size test comes first, so a short row is not indexed past its end. A failed parse returns -1
// explicitly and does not depend on what ParseCell left in value.
int Cell(const config::StringList& args, std::size_t i) {
    int value = -1;
    if (i >= args.size() || !config::ParseCell(args[i], value)) return -1;
    return value;
}

// A level reached: without a threshold one event that counts every level above the first,
// with one a single event at the threshold.
template <class Head>
void Reach(Events& out, int t, int level, Head head) {
    // Level 10 without a threshold gives head(-1, 9), and level 1 gives nothing. With t = 4 the
    // same level 10 gives head(4, 1), however far past 4 it is.
    if (t < 1) {
        if (level >= 2) out.push_back(head(-1, level - 1));
    } else if (level >= t) {
        out.push_back(head(t, 1));
    }
}

// The member pointer lets role level and evolution level share one loop. The needs test applies
// only with a threshold: a role at evolution level 5 without an evolution row yields amount 4 when
// t is -1, but nothing when t is 3.
Events RoleEvents(const TaskGameState& st, int t, int TaskGameState::Role::*level, bool needs(const TaskGameState::Role&)) {
    Events out;
    for (const auto& role : st.roles) {
        if (t >= 1 && !needs(role)) continue;
        Reach(out, t, role.*level, [&](int third, int amount) { return std::vector<int>{amount, role.roleId, role.quality, third}; });
    }
    return out;
}

Events EquipmentEvents(const TaskGameState& st, int t) {
    Events out;
    for (const auto& role : st.roles) {
        // No such test is needed without a threshold: a role without equipment has level 0 from
        // the snapshot, and Reach wants at least 2 there.
        if (t >= 1 && !role.hasEquipment) continue;
        Reach(out, t, role.equipmentLevel, [&](int third, int amount) {
            return std::vector<int>{amount, role.equipmentId, role.equipmentType, third};
        });
    }
    return out;
}

bool Always(const TaskGameState::Role&) { return true; }
bool HasEvolution(const TaskGameState::Role& role) { return role.hasEvolution; }

// Counts of won levels (a row without a stage): one event that counts them all.
Events LevelCount(const TaskGameState& st, TaskStateEvents::Consumer consumer, int m, int s, int t) {
    // Puts the amount in front of the condition arguments. Amounts below 1 give no event, and the
    // clamp to INT_MAX keeps the narrowing cast in range.
    auto once = [](std::int64_t amount, std::vector<int> args) {
        Events out;
        if (amount < 1) return out;
        args.insert(args.begin(), static_cast<int>(std::min<std::int64_t>(amount, INT_MAX)));
        out.push_back(std::move(args));
        return out;
    };
    if (m == MainMode) {
        // The threshold picks what is counted: clears without one, chapters past the first with one.
        const int count = t < 1 ? st.mainClears : st.curChapter;
        // Widened before the subtraction, so it cannot overflow. Five clears give 4, chapter 3
        // gives 2; the row's own s and t are echoed into the event.
        return once(std::int64_t{count} - 1, {m, s, t});
    }
    // Placed after the main-mode branch, so pool rows still count main clears and chapters but get
    // nothing for the other modes.
    if (consumer != TaskStateEvents::Consumer::Achievement) return {};
    const std::optional<int>& debuff = st.firstUncompletedDebuff;
    const auto expedition = static_cast<std::int64_t>(st.completedExpedition.size());
    switch (m) {
        case MinerMode:
            // Stage 4 gives 3; the locked value -1 gives -2, which once drops.
            return once(std::int64_t{st.minerStage} - 1, {m, s, -1});
        case DebuffMode:
            return debuff ? once(std::int64_t{*debuff} - 1, {m, s, -1}) : Events{};
        case ExpeditionMode:
            return once(expedition, {m, s, -1});
        case -1: {
            // With 5 clears, miner stage 4, first open debuff level 3 and two expedition wins this
            // is 5 + 4 + 2 + 2 - 2 = 11. The final 2 takes one off the clears and one off the
            // miner stage, as their own cases do.
            const std::int64_t p = std::int64_t{st.mainClears} + st.minerStage +
                                   (debuff ? *debuff - 1 : 0) + expedition - 2;
            return once(p, {-1, -1, -1});
        }
        default:
            return {};
    }
}

// The comparisons differ because the fields do: curStage 106 is still to be played, so 105 passes
// and 106 does not, while minerStage 4 is itself enough for stage 4.
bool StagePassed(const TaskGameState& st, int m, int s) {
    switch (m) {
        case MainMode:
            return s < st.curStage;
        case MinerMode:
            return st.minerStage >= s;
        case DebuffMode:
            return st.firstUncompletedDebuff && *st.firstUncompletedDebuff > s;
        case ExpeditionMode:
            // Looking at the front alone relies on the latest-first order putting the largest id
            // there. The empty test must come first, as front() on an empty vector is undefined.
            return !st.completedExpedition.empty() && st.completedExpedition.front() >= s;
        default:
            return false;
    }
}

Events CompleteLevel(const TaskGameState& st, TaskStateEvents::Consumer consumer, const config::StringList& args) {
    const int m = Cell(args, 0), s = Cell(args, 1), t = Cell(args, 2);
    // A missing stage cell reads as -1 and so also lands in the counting branch.
    if (s < 1) return LevelCount(st, consumer, m, s, t);
    if (!StagePassed(st, m, s)) return {};
    // A named stage counts once, and the row's third cell is not used.
    return {{1, m, s, -1}};
}

}  // namespace

std::vector<std::vector<int>> TaskStateEvents::Build(Consumer consumer, int taskTP, const config::StringList& args,
                                                     const TaskGameState& st) {
    switch (static_cast<PoolTaskType>(taskTP)) {
        case PoolTaskType::UpgradeRole:
            return RoleEvents(st, Cell(args, 2), &TaskGameState::Role::level, Always);
        case PoolTaskType::CompleteLevel:
            return CompleteLevel(st, consumer, args);
        case PoolTaskType::HouseReachLevel: {
            Events out;
            Reach(out, Cell(args, 0), st.houseLevel, [](int t, int amount) { return std::vector<int>{amount, t}; });
            return out;
        }
        case PoolTaskType::BuildingReachLevel: {
            Events out;
            const int t = Cell(args, 1);
            // The id is copied into the lambda by an init-capture, since C++17 does not allow
            // capturing a structured binding by name.
            for (const auto& [id, level] : st.buildingLevels)
                Reach(out, t, level, [id = id](int third, int amount) { return std::vector<int>{amount, id, third}; });
            return out;
        }
        case PoolTaskType::RoleEvolutionReachLevel:
            return RoleEvents(st, Cell(args, 2), &TaskGameState::Role::evolutionLevel, HasEvolution);
        case PoolTaskType::EquipReachLevel:
            return EquipmentEvents(st, Cell(args, 2));
        case PoolTaskType::Login:
            // The event is the bare amount 1, without condition arguments.
            return consumer == Consumer::Pool ? Events{{1}} : Events{};
        default:
            return {};
    }
}
