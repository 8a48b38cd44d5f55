/*
 * Runs counted role draws on top of the weighted pools of SavedWeightPools. A draw raises both
 * saved counters, chooses a pool id from them, lets that pool pick an entry and splits the entry
 * into one item; an id of 0 travels back up as the sign that nothing came out. The single draw and
 * the ten-draw take a snapshot first and restore it on that sign. Install has to run before the
 * first draw, because the pool choice reads the sorted key lists it builds.
 */
#include "data/shop/RecruitNewManager.h"

#include <algorithm>

#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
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
    // The keys are cached here, so a change to either dictionary needs another Install.
    norIDList = SortedKeys(CommonData::Current().NorChouKaIDs);
    proIDList = SortedKeys(CommonData::Current().ProjectChoukaIDs);
}

void RecruitNewManager::Uninstall() {
    choukaPools.Clear();
    curInUIChoukaCount = 0;
    mulitDorpBlockList.clear();
    dropAnalysisDic.clear();
}

// Walks the ascending keys from the back, so the first key not above RecruitT is the largest such
// key. With keys 1, 2 and 100, a total of 99 takes the pool under key 2.
int RecruitNewManager::PoolFor(const std::vector<int>& keys, bool project) const {
    const auto& dic = project ? CommonData::Current().ProjectChoukaIDs : CommonData::Current().NorChouKaIDs;
    const int total = LocalData() ? LocalData()->RecruitT : 0;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        if (*it <= total) return dic.at(*it);
    return 1;
}

void RecruitNewManager::IniteChoukaDropPure() { choukaPools.BuildAll(Data().ChouKaWeightDic, Data()); }

DropGroupDicPure& RecruitNewManager::ChoukaDropGroup(const RecruitConfig& row) {
    return choukaPools.PoolOf(row, Data().ChouKaWeightDic, Data());
}

DropBlock RecruitNewManager::ChouKa(int aID) {
    Log::Debug("RecruitChouKa--RecruitConfigID:" + std::to_string(aID), LogColor::green);
    const std::optional<DropBlock> drawn = choukaPools.Draw(aID, curInUIChoukaCount, Data().ChouKaWeightDic, Data());
    if (!drawn) return {};
    Log::Debug("RecruitChouKa--DropBlockID:" + std::to_string(drawn->ID), LogColor::green);
    // Raised after the draw, so the first draw of a visit gets no extra weight.
    ++curInUIChoukaCount;
    return *drawn;
}

ItemDataNum RecruitNewManager::DrawCounted(int sourceCount) {
    RecruitNewLocalData& data = Data();
    ++data.RecruitM;
    ++data.RecruitT;
    int pool = 0;
    // Tests the counter after its increment: with a ProjectRecruitNum of 40, a stored 39 becomes
    // 40 and this draw takes the guaranteed pool.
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
    // A top-quality item from the normal pool restarts the count as well.
    if (result.Data.Quilaty == CommonData::Current().RecruitQualityProject) data.RecruitM = 0;
    dropAnalysisDic.clear();
    SDKHelper::Instance().Dot(DotID::RecruitNew, {sourceCount, pool});
    data.SaveFlag();
    Log::DebugF("RecruitChouKa--RecruitM:{0} RecruitT:{1}", data.RecruitM, data.RecruitT);
    return result;
}

ItemDataNum RecruitNewManager::ChouKaOne(int sourceCount) {
    // Has to come before DrawCounted, which raises the counters before it knows whether the draw
    // yields anything.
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
            // The snapshot dates from before the first draw, so this undoes the earlier draws of
            // the batch too.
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
    // No pool took part, so the event carries -1 in its place.
    SDKHelper::Instance().Dot(DotID::RecruitNew, {1, -1});
    data.SaveFlag();
    Log::Debug("RecruitChouKa--RecruitM:" + std::to_string(data.RecruitM), LogColor::green);
    return result;
}

bool RecruitNewManager::IsRecruitRed() {
    return OpenFuncManager::Instance().IsFuncOpen(FuncID) &&
           ItemManager::Instance().Diamonds() >= CommonData::Current().RecruitSingleCost;
}

// Keeps both the saved weights and the live pools, because a draw changes them together; with just
// one put back, the two would disagree at the next draw.
RecruitNewManager::Snapshot RecruitNewManager::Take() {
    return {Data().RecruitT, Data().RecruitM, curInUIChoukaCount, Data().ChouKaWeightDic, choukaPools};
}

// Replaces the live pools, so a pointer got from LivePool before this call is no longer valid.
void RecruitNewManager::Restore(Snapshot&& s) {
    Data().RecruitT = s.recruitT;
    Data().RecruitM = s.recruitM;
    curInUIChoukaCount = s.inUICount;
    Data().ChouKaWeightDic = std::move(s.weights);
    choukaPools = std::move(s.pools);
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::RecruitNewManager);
