#include "data/shop/RecruitNewManager.h"

#include <algorithm>

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/WeightedPoolColumns.h"
#include "data/CharacterManager.h"
#include "data/CommonData.h"
#include "data/OpenFuncManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

namespace {

std::vector<int> SortedKeys(const CommonData::Dictionary<int, int>& dic) {
    std::vector<int> keys;
    for (const auto& [key, value] : dic) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

RecruitNewLocalData& RecruitNewManager::Data() {
    if (!_localData) _localData = std::make_shared<RecruitNewLocalData>();
    return *_localData;
}

void RecruitNewManager::Install() {
    norIDList = SortedKeys(CommonData::Current().NorChouKaIDs);
    proIDList = SortedKeys(CommonData::Current().ProjectChoukaIDs);
}

void RecruitNewManager::Uninstall() {
    poolsBuilt = false;
    choukaDropGropDic.clear();
    unlockChoukaIndexListDic.clear();
    choukaTempList.clear();
    curInUIChoukaCount = 0;
    mulitDorpBlockList.clear();
    dropAnalysisDic.clear();
}

int RecruitNewManager::PoolFor(const std::vector<int>& keys, bool project) const {
    const auto& dic = project ? CommonData::Current().ProjectChoukaIDs : CommonData::Current().NorChouKaIDs;
    const int total = LocalData() ? LocalData()->RecruitT : 0;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        if (*it <= total) return dic.at(*it);
    return 1;
}

bool RecruitNewManager::IsAvailable(const RecruitConfig& row, std::size_t i) {
    const int id = row.DropGroups[i];
    if (i < row.IsCanNew.size() && row.IsCanNew[i] != 0) return true;
    if (id < 1001 || id > 49999) return true;
    if (ItemManager::Instance().Item().item.TryGet(id)) return true;
    const ItemConfig* item = ItemConfig::GetConfigByID(id);
    const PlayerCharacterConfig* role = item ? CharacterManager::Instance().GetRoleConfig(item->Arg1, -1) : nullptr;
    return role && role->FuncOpenOld != 0 && OpenFuncManager::Instance().IsFuncOpen(role->FuncOpenOld);
}

void RecruitNewManager::AddEntry(DropGroupDicPure& pool, const RecruitConfig& row, std::size_t i,
                                 const std::vector<int>& saved) {
    const WeightedPoolEntry e = WeightedPoolColumns::Entries(row)[i];
    pool.Add(DropBlock(e.id, e.count, static_cast<int>(i)), saved[i], e.weight, e.weightP, e.weightAdd,
             e.weightSubtr, e.weightMin, e.weightBack);
    unlockChoukaIndexListDic[row.ID].push_back(static_cast<int>(i));
}

std::vector<int>& RecruitNewManager::SavedWeights(const RecruitConfig& row) {
    std::vector<int>& saved = Data().ChouKaWeightDic[row.ID];
    if (saved.size() != row.DropGroups.size()) {
        saved = row.DropWeight;
        // Short weight columns read 0 like every other pool column.
        saved.resize(row.DropGroups.size(), 0);
        Data().SaveFlag();
    }
    return saved;
}

void RecruitNewManager::IniteChoukaDropPure() {
    if (poolsBuilt) return;
    poolsBuilt = true;
    for (const RecruitConfig* row : RecruitConfig::ConfigList()) {
        const std::vector<int>& saved = SavedWeights(*row);
        DropGroupDicPure& pool = choukaDropGropDic.try_emplace(row->ID, row->ID).first->second;
        unlockChoukaIndexListDic[row->ID];
        for (std::size_t i = 0; i < row->DropGroups.size(); ++i)
            if (IsAvailable(*row, i)) AddEntry(pool, *row, i, saved);
    }
}

DropGroupDicPure& RecruitNewManager::ChoukaDropGroup(const RecruitConfig& row) {
    IniteChoukaDropPure();
    DropGroupDicPure& pool = choukaDropGropDic.try_emplace(row.ID, row.ID).first->second;
    std::vector<int>& present = unlockChoukaIndexListDic[row.ID];
    if (present.size() == row.DropGroups.size()) return pool;
    const std::vector<int>& saved = SavedWeights(row);
    for (std::size_t i = 0; i < row.DropGroups.size(); ++i) {
        const bool known = std::find(present.begin(), present.end(), static_cast<int>(i)) != present.end();
        if (!known && IsAvailable(row, i)) AddEntry(pool, row, i, saved);
    }
    return pool;
}

DropBlock RecruitNewManager::ChouKa(int aID) {
    Log::Debug("RecruitChouKa--RecruitConfigID:" + std::to_string(aID), LogColor::green);
    const RecruitConfig* row = Formula::GetConfig(RecruitConfig::ConfigDic(), aID);
    if (!row) return {};
    DropGroupDicPure& pool = ChoukaDropGroup(*row);
    if (pool.Group().empty()) return {};
    choukaTempList.clear();
    for (const DropBlock& block : pool.Group()) {
        const auto index = static_cast<std::size_t>(block.Index);
        const int extra = index < row->ExAddWeight.size() ? row->ExAddWeight[index] : 0;
        choukaTempList.push_back(curInUIChoukaCount * extra);
    }
    const DropBlock drawn = pool.Drop(choukaTempList, true);
    Log::Debug("RecruitChouKa--DropBlockID:" + std::to_string(drawn.ID), LogColor::green);
    std::vector<int>& saved = Data().ChouKaWeightDic[aID];
    for (std::size_t k = 0; k < pool.Group().size(); ++k)
        saved[static_cast<std::size_t>(pool.Group()[k].Index)] = pool.Weight[k];
    Data().SaveFlag();
    ++curInUIChoukaCount;
    return drawn;
}

ItemDataNum RecruitNewManager::DrawCounted(int sourceCount) {
    RecruitNewLocalData& data = Data();
    ++data.RecruitM;
    ++data.RecruitT;
    int pool = 0;
    if (data.RecruitM % CommonData::Current().ProjectRecruitNum == 0) {
        data.RecruitM = 0;
        pool = ProjectChouKaID();
    } else {
        pool = NorChouKaID();
    }
    const DropBlock drawn = ChouKa(pool);
    dropAnalysisDic.clear();
    if (drawn.ID != 0) ItemManager::Instance().DropItemSplit(drawn.ID, drawn.NUM, dropAnalysisDic, true);
    if (dropAnalysisDic.empty()) return {};
    const auto& [id, num] = *dropAnalysisDic.begin();
    ItemDataNum result(id, num);
    Log::Debug("RecruitChouKa--dataNum:" + result.ToString() + "  Quality:" + std::to_string(result.Data.Quilaty),
               LogColor::green);
    if (result.Data.Quilaty == CommonData::Current().RecruitQualityProject) data.RecruitM = 0;
    dropAnalysisDic.clear();
    SDKHelper::Instance().Dot(DotID::RecruitNew, {sourceCount, pool});
    data.SaveFlag();
    Log::DebugF("RecruitChouKa--RecruitM:{0} RecruitT:{1}", data.RecruitM, data.RecruitT);
    return result;
}

ItemDataNum RecruitNewManager::ChouKaOne(int sourceCount) {
    Snapshot before = Take();
    ItemDataNum result = DrawCounted(sourceCount);
    if (result.ID == 0) {
        Restore(std::move(before));
        Log::Error("RecruitChouKa--a draw gave nothing; nothing moved", LogColor::red);
    }
    return result;
}

const std::vector<ItemDataNum>& RecruitNewManager::ChouKaMulit() {
    mulitDorpBlockList.clear();
    Snapshot before = Take();
    const int count = CommonData::Current().MulitpRecruitNum;
    for (int i = 0; i < count; ++i) {
        ItemDataNum result = DrawCounted(count);
        if (result.ID == 0) {
            Restore(std::move(before));
            mulitDorpBlockList.clear();
            Log::Error("RecruitChouKa--a draw gave nothing; nothing moved", LogColor::red);
            break;
        }
        mulitDorpBlockList.push_back(std::move(result));
    }
    return mulitDorpBlockList;
}

ItemDataNum RecruitNewManager::ChouKaOneByGuide(int id, int num) {
    RecruitNewLocalData& data = Data();
    ++data.RecruitM;
    ++data.RecruitT;
    ItemDataNum result(id, num);
    Log::DebugF("RecruitChouKa--dataNum:{0}  Quality:{1}", result.ToString(), result.Data.Quilaty);
    if (result.Data.Quilaty == CommonData::Current().RecruitQualityProject) data.RecruitM = 0;
    SDKHelper::Instance().Dot(DotID::RecruitNew, {1, -1});
    data.SaveFlag();
    Log::Debug("RecruitChouKa--RecruitM:" + std::to_string(data.RecruitM), LogColor::green);
    return result;
}

bool RecruitNewManager::IsRecruitRed() {
    return OpenFuncManager::Instance().IsFuncOpen(FuncID) &&
           ItemManager::Instance().Diamonds() >= CommonData::Current().RecruitSingleCost;
}

const DropGroupDicPure* RecruitNewManager::LivePool(int id) const {
    const auto found = choukaDropGropDic.find(id);
    return found == choukaDropGropDic.end() ? nullptr : &found->second;
}

RecruitNewManager::Snapshot RecruitNewManager::Take() {
    return {Data().RecruitT,         Data().RecruitM,   curInUIChoukaCount,
            poolsBuilt,              Data().ChouKaWeightDic, choukaDropGropDic,
            unlockChoukaIndexListDic};
}

void RecruitNewManager::Restore(Snapshot&& s) {
    Data().RecruitT = s.recruitT;
    Data().RecruitM = s.recruitM;
    curInUIChoukaCount = s.inUICount;
    poolsBuilt = s.built;
    Data().ChouKaWeightDic = std::move(s.weights);
    choukaDropGropDic = std::move(s.pools);
    unlockChoukaIndexListDic = std::move(s.present);
}

}  // namespace NuvoFramework::Persistent
