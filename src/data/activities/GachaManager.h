#pragma once
#include <map>
#include <optional>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/progression/DropGroupDicPure.h"

struct GachaConfig;
struct WeightedPoolEntry;

namespace NuvoFramework::Persistent {

/// The saved state of the activity gacha pools.
struct GachaLocalData : LocalDataRecord<GachaLocalData> {
    using Self = GachaLocalData;
    /// `GachaConfig` id to the current weight of each of its entries, in config order.
    /// The weights belong to the pools and outlive the activities that draw from them.
    std::map<int, std::vector<int>> GachaWeightDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(GachaWeightDic))
};

/// The weighted pools of the `GachaConfig` rows that activity gachas draw from. The pools
/// are built at the first draw of a run of the game from the saved weights; entries held
/// back while they would be a new role join at the end once they may. Main thread only.
class GachaManager : public BaseFuncManager<GachaManager, GachaLocalData> {
public:
    void Install() override {}
    /// Drops the built pools; the saved weights stay.
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// One draw from pool `gachaConfigId`, each entry's extra weight being `drawCount`
    /// times its `ExAddWeight`; the weights after the draw are saved and `drawCount`
    /// grows by 1. The drawn entry (drop id, count, config index); an empty block for a
    /// missing row or an empty pool.
    DropBlock Gacha(int gachaConfigId, int& drawCount);
    /// Sets the weight of every entry of `dropId` in the built pool to 0; nothing before
    /// the pools are built.
    void ExcludeDropContent(int gachaConfigId, int dropId);
    /// Gives every entry of `dropId` in the built pool at weight 0 the `DropWeight` of the
    /// row's last entry of that drop; nothing before the pools are built.
    void IncludeDropContent(int gachaConfigId, int dropId);
    /// The built pool of the row, with the entries that may now join appended.
    DropGroupDicPure* GachaDropGroup(const GachaConfig& row);
    /// Builds the pool of every row in table order from the saved weights.
    void InitGachaDropPure();

private:
    GachaLocalData& Data();
    /// The saved weights of the row, replaced by its base weights when their count is off.
    std::vector<int>& SavedWeights(const GachaConfig& row, const std::vector<WeightedPoolEntry>& entries);
    /// Adds the row's entries that may be drawn and are not in its pool yet.
    void JoinAvailable(const GachaConfig& row, DropGroupDicPure& pool);
    /// False for an entry held back while it would give a new role.
    static bool IsAvailable(const WeightedPoolEntry& entry);

    std::optional<std::map<int, DropGroupDicPure>> gachaDropGropDic;
    std::map<int, std::vector<int>> unlockGachaIndexListDic;
    std::vector<int> gachaTempList;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GachaLocalData;
using NuvoFramework::Persistent::GachaManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::GachaManager);
