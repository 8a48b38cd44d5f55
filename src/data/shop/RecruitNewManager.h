#pragma once
#include <map>
#include <vector>

#include "config/RecruitConfig.h"
#include "data/BaseFuncManager.h"
#include "data/items/ItemConfigData.h"
#include "data/items/ItemManager.h"
#include "data/progression/DropGroupDicPure.h"
#include "data/shop/SavedWeightPools.h"

namespace NuvoFramework::Persistent {

/// The saved state of the role recruiting.
struct RecruitNewLocalData : LocalDataRecord<RecruitNewLocalData> {
    using Self = RecruitNewLocalData;
    /// Every draw ever made; picks the pool.
    int RecruitT = 0;
    /// Draws since the last guaranteed draw or top-quality result.
    int RecruitM = 0;
    /// Pool id to the weight of each of its row's entries, by position in the row.
    std::map<int, std::vector<int>> ChouKaWeightDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(RecruitT), HD_JSON_FIELD(RecruitM), HD_JSON_FIELD(ChouKaWeightDic))
};

/// Role recruiting: picks the pool by the draw count, forces the guaranteed pool every
/// `ProjectRecruitNum`-th draw, draws with moving weights and splits the drawn entry into
/// one item. It credits nothing and takes no price: the recruit screen does both.
/// Main thread only.
class RecruitNewManager : public BaseFuncManager<RecruitNewManager, RecruitNewLocalData> {
public:
    static constexpr int FuncID = 127;

    void Install() override;
    /// The live pools and the in-visit count go; the record stays.
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    RecruitNewLocalData& Data();

    /// The pool for the current `RecruitT`; 1 when no key is low enough.
    int NorChouKaID() const { return PoolFor(norIDList, false); }
    int ProjectChouKaID() const { return PoolFor(proIDList, true); }

    /// One counted draw. A draw that yields nothing (a missing pool, an entry of a closed
    /// feature) gives id 0 and leaves every counter and weight as it was.
    ItemDataNum ChouKaOne(int sourceCount);
    /// `MulitpRecruitNum` counted draws in order; empty, with nothing moved, when any of
    /// them yields nothing. The list is reused by the next ten-draw.
    const std::vector<ItemDataNum>& ChouKaMulit();
    /// A counted tutorial draw with a fixed result: no pool, no pity test.
    ItemDataNum ChouKaOneByGuide(int id, int num);
    /// One weighted draw from pool `aID`, no counters; an empty block for a missing row.
    DropBlock ChouKa(int aID);
    /// The row's live pool, built or extended first.
    DropGroupDicPure& ChoukaDropGroup(const RecruitConfig& row);
    void IniteChoukaDropPure();
    void EndChoukaUI() { curInUIChoukaCount = 0; }
    /// Feature open and enough diamonds for one draw.
    bool IsRecruitRed();

    int CurInUIChoukaCount() const { return curInUIChoukaCount; }
    /// The live pool of a pool id; null before its first build.
    const DropGroupDicPure* LivePool(int id) const { return choukaPools.Live(id); }

private:
    /// What a draw moves, to put back when it yields nothing.
    struct Snapshot {
        int recruitT = 0;
        int recruitM = 0;
        int inUICount = 0;
        std::map<int, std::vector<int>> weights;
        SavedWeightPools<RecruitConfig> pools;
    };
    Snapshot Take();
    void Restore(Snapshot&& s);
    int PoolFor(const std::vector<int>& keys, bool project) const;
    /// The counted draw without the restore.
    ItemDataNum DrawCounted(int sourceCount);

    std::vector<int> norIDList;
    std::vector<int> proIDList;
    SavedWeightPools<RecruitConfig> choukaPools;
    int curInUIChoukaCount = 0;
    std::vector<ItemDataNum> mulitDorpBlockList;
    ItemManager::ItemCountDic dropAnalysisDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RecruitNewLocalData;
using NuvoFramework::Persistent::RecruitNewManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::RecruitNewManager);
