/*
 * Keeps trap levels, unlocked points and placements in one saved record and answers power,
 * level-up and red-dot questions from it. Stage clears and building level-ups add points and traps
 * to the record, and changes are announced by broadcast. The three s-prefixed lists are a snapshot
 * for display: they are filled by OnRefreshTrapData alone, so they need another call after the
 * record changes. Trap levels are paid in coins, while the building's own level-up is paid in
 * wood.
 */
#include "data/community/TrapManager.h"

#include <algorithm>
#include <cmath>

#include "config/StatiscTP.h"
#include "config/TrapConfig.h"
#include "config/TrapPointUnlockConfig.h"
#include "config/Trap_LevelConfig.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/HouseManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

namespace {

// For levels that are expected to exist; callers that probe for a row use FindLevelRow instead.
const Trap_LevelConfig* LevelRow(int trapId, int level) {
    return Formula::GetConfig(Trap_LevelConfig::ConfigDic(), Trap_LevelConfig::LevelId(trapId, level));
}

/// Quietly null for a level the table does not have.
const Trap_LevelConfig* FindLevelRow(int trapId, int level) {
    Trap_LevelConfig** row = Trap_LevelConfig::ConfigDic().TryGet(Trap_LevelConfig::LevelId(trapId, level));
    return row ? *row : nullptr;
}

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

void BroadcastInts(int msg, MsgArgs::Array values) {
    MsgArgs args(std::move(values));
    MsgManager::Instance().Broadcast(msg, &args);
}

}  // namespace

void TrapManager::FirstIniteData() {
    RefreshAttribDefaultUnlock();
    RefreshTrapPointDefaultUnlock();
    Data().SaveFlag();
}

void TrapManager::OnInite() {
    // Rows are appended below, so without this a second initialisation would list each id twice.
    BuildAttribCFG.clear();
    for (const Trap_LevelConfig* row : Trap_LevelConfig::ConfigList()) {
        const int trap = Trap_LevelConfig::TrapOf(row->ID);
        if (std::vector<int>* levels = BuildAttribCFG.TryGet(trap)) levels->push_back(row->ID);
        else BuildAttribCFG.Add(trap, {row->ID});
    }
}

void TrapManager::OnUninstall() {
    BuildAttribCFG.clear();
    sTrapPointData_List.clear();
    sConfigedTrapList.clear();
    sTrapData_List.clear();
}

void TrapManager::RefreshAttribDefaultUnlock() {
    TrapLocalData& data = Data();
    for (const Trap_LevelConfig* row : Trap_LevelConfig::ConfigList()) {
        if (row->UnlockLevel != 0) continue;
        const int trap = Trap_LevelConfig::TrapOf(row->ID);
        // try_emplace leaves an owned trap's level alone, so running this again at a building
        // level-up never lowers it. With several starting rows for one trap the first in the file
        // wins: rows 301 and 302 give trap 3 level 1. The entry must exist before the trigger
        // below, because CountTrapPower returns 0 for an unlisted trap.
        data.AttribLevel.try_emplace(trap, Trap_LevelConfig::LevelOf(row->ID));
        const TrapConfig* config = TrapConfig::GetConfigByID(trap);
        LogicStatiscManager::Instance().Trigger(StatiscTP::TrapFightingPower, trap, config ? config->Quality : 0,
                                                static_cast<int>(CountTrapPower(trap)), 1);
        data.SaveFlag();
    }
}

void TrapManager::RefreshTrapPointDefaultUnlock() {
    TrapLocalData& data = Data();
    const int stage = MainLevelManager::Instance().CurStage();
    // Adds points without the broadcast that UnlockTrapPoint sends. The test is cumulative: at
    // stage 100003, points with LevelID 100001 and 100003 are both added, and Contains keeps the
    // list free of repeats.
    for (const TrapPointUnlockConfig* row : TrapPointUnlockConfig::ConfigList())
        if (row->LevelID <= stage && !Contains(data.TrapUnlockData, row->ID)) data.TrapUnlockData.push_back(row->ID);
    data.SaveFlag();
}

std::int64_t TrapManager::TrapCostItem() const { return ItemManager::Instance().Item().Item(TrapCostID); }

const std::map<int, int>& TrapManager::AttribLevel() const {
    // Static, so the reference returned without a record stays valid after the call.
    static const std::map<int, int> none;
    return LocalData() ? LocalData()->AttribLevel : none;
}

int TrapManager::TrapLevel(int aID) const {
    const auto& levels = AttribLevel();
    const auto it = levels.find(aID);
    return it == levels.end() ? 0 : it->second;
}

int TrapManager::GetTrapCurAttack(int aId) const {
    const Trap_LevelConfig* row = LevelRow(aId, TrapLevel(aId));
    return row ? row->Attack : 0;
}

int TrapManager::GetTrapCurStar(int aId) const {
    const Trap_LevelConfig* row = LevelRow(aId, TrapLevel(aId));
    return row ? row->TrapStar : 0;
}

std::int64_t TrapManager::CountTrapPower(int aTrapID) const {
    if (!AttribLevel().contains(aTrapID)) return 0;
    const TrapConfig* config = TrapConfig::GetConfigByID(aTrapID);
    if (!config) return 0;
    // The default rounding mode rounds halves to even.
    return static_cast<std::int64_t>(std::nearbyint(config->PowerCoefficient * static_cast<float>(TrapLevel(aTrapID))));
}

std::int64_t TrapManager::CountAllTrapPower() const {
    if (!LocalData()) return 0;
    std::int64_t total = 0;
    // Walks points, not owned traps, so a trap that stands nowhere adds nothing; values below 1
    // mark empty points.
    for (const auto& [point, trap] : LocalData()->TrapConfigDic)
        if (trap >= 1) total += CountTrapPower(trap);
    return total;
}

const Trap_LevelConfig* TrapManager::GetBuildAttribCFG(int aID, int aLevel) const { return FindLevelRow(aID, aLevel); }

std::pair<int, const Trap_LevelConfig*> TrapManager::IsAttribCanLevelup(int aID, int aCurLevel) const {
    // The row of the current level gates the next step. If row 102 has UnlockLevel 2, a trap 1 at
    // level 2 gives 0 in a level 1 building and 1 in a level 2 building. The row is returned in
    // each case, and can be null.
    const Trap_LevelConfig* row = GetBuildAttribCFG(aID, aCurLevel);
    const TrapConfig* config = TrapConfig::GetConfigByID(aID);
    // A trap without a config row is reported like one at its top level.
    if (!config || aCurLevel >= config->MaxLevel) return {-1, row};
    return {row && Level() >= row->UnlockLevel ? 1 : 0, row};
}

bool TrapManager::BuildTrapLevelup(int aID) {
    const TrapConfig* config = TrapConfig::GetConfigByID(aID);
    const int maxLevel = config ? config->MaxLevel : 0;
    // A trap at 3 with MaxLevel 3 gets min(4, 3) and stays at 3. A trap not yet listed counts as
    // 0, so its first raise makes it owned at level 1. The level is stored before the trigger
    // below so that the power reported is the new one.
    Data().AttribLevel[aID] = std::min(TrapLevel(aID) + 1, maxLevel);
    Data().SaveFlag();
    BroadcastInts(BattleMsg::CommunityRedRefresh, {ID});
    LogicStatiscManager::Instance().Trigger(StatiscTP::TrapFightingPower, aID, config ? config->Quality : 0,
                                            static_cast<int>(CountTrapPower(aID)), 1);
    return true;
}

void TrapManager::UnlockTrapPoint(int aID) {
    TrapLocalData& data = Data();
    // Returning here also holds back the broadcast, which lets IsNewTrapPointUnlocked pass points
    // that were opened long ago without announcing them again.
    if (Contains(data.TrapUnlockData, aID)) return;
    data.TrapUnlockData.push_back(aID);
    data.SaveFlag();
    BroadcastInts(BattleMsg::NEW_TRAP_POINT_UNLOCKED, {aID});
}

void TrapManager::IsNewTrapPointUnlocked(int aLevelID) {
    // Compares with <=, so points of earlier stages that are still locked are opened too.
    for (const TrapPointUnlockConfig* row : TrapPointUnlockConfig::ConfigList())
        if (row->LevelID <= aLevelID) UnlockTrapPoint(row->ID);
}

void TrapManager::SetTrapPointData(int aPointID, int aTrapID) {
    // Storing a value below 1 empties the point but keeps its entry, and RedTrapPoint counts
    // entries to tell used points from untouched ones.
    Data().TrapConfigDic[aPointID] = aTrapID;
    BroadcastInts(BattleMsg::UI_REFRESH_TRAP_CONFIG_DISPLAY, {aPointID, aTrapID});
    Data().SaveFlag();
}

void TrapManager::OnRefreshTrapData() {
    sTrapPointData_List.clear();
    sConfigedTrapList.clear();
    sTrapData_List.clear();
    TrapLocalData& data = Data();
    // This loop must finish before the next one, which looks up sConfigedTrapList to set the
    // placed flag. Traps on points that are not unlocked are left out, so they show as not placed.
    for (int point : data.TrapUnlockData) {
        const auto it = data.TrapConfigDic.find(point);
        const int trap = it == data.TrapConfigDic.end() ? -1 : it->second;
        sTrapPointData_List.emplace_back(point, trap);
        if (trap >= 1) sConfigedTrapList.push_back(trap);
    }
    // Traps at level 0 are owned but not listed, and a level without a table row is passed over
    // without a log.
    for (const auto& [trap, level] : data.AttribLevel)
        if (level >= 1 && FindLevelRow(trap, level))
            sTrapData_List.push_back({trap, level, Contains(sConfigedTrapList, trap) ? 1 : 0});
}

bool TrapManager::RedTrapPoint() const {
    const TrapLocalData* data = LocalData();
    if (!data || !OpenFuncManager::Instance().IsFuncOpen(TrapPointFunc)) return false;
    auto isFree = [data](int point) {
        const auto it = data->TrapConfigDic.find(point);
        return it == data->TrapConfigDic.end() || it->second < 1;
    };
    auto placed = [data](int trap) {
        for (const auto& [point, placedTrap] : data->TrapConfigDic)
            if (placedTrap == trap) return true;
        return false;
    };
    // Entries in TrapConfigDic are points that were given a value at some time, emptied ones
    // included. With points 1 and 2 unlocked and an entry for point 1 alone, 2 > 1 leads into this
    // branch, where trap 2 lights the dot if its BridsPos is 2.
    if (data->TrapUnlockData.size() > data->TrapConfigDic.size()) {
        // Some unlocked point never held a trap: an owned trap that stands nowhere and
        // whose own point is unlocked and free has somewhere to go.
        for (const auto& [trap, level] : data->AttribLevel) {
            const TrapConfig* config = TrapConfig::GetConfigByID(trap);
            if (config && !placed(trap) && Contains(data->TrapUnlockData, config->BridsPos) && isFree(config->BridsPos))
                return true;
        }
        return false;
    }
    // Here an emptied entry on an unlocked point is enough; the traps owned are not consulted.
    for (const auto& [point, trap] : data->TrapConfigDic)
        if (trap < 1 && Contains(data->TrapUnlockData, point)) return true;
    return false;
}

bool TrapManager::RedUpgrade() const {
    if (!CanLevelup()) return false;
    const Build_TrapLevelConfig* row = GetCurrentBuildCFG();
    // Cost and house level are inclusive limits, and a missing row means no dot.
    return row && ItemManager::Instance().Wood() >= row->Cost &&
           HouseManager::Instance().GetHouseLevel() >= row->NeedBulidingLv;
}

bool TrapManager::RedSpaceRed12000() const {
    if (RedUpgrade()) return true;
    const std::int64_t coins = TrapCostItem();
    for (const TrapConfig* config : TrapConfig::ConfigList()) {
        const int level = TrapLevel(config->ID);
        // Must come before the price test: a top-level row may carry cost 0, which any balance
        // would meet.
        if (level >= config->MaxLevel) continue;
        // Uses the quiet lookup because a trap may have no row for level 0, as when its rows start
        // at level 1; such a trap is skipped.
        const Trap_LevelConfig* row = FindLevelRow(config->ID, level);
        if (!row || Level() < row->UnlockLevel) continue;
        if (row->Cost <= coins) return true;
    }
    return false;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::TrapManager);
