/*
 * Tracks which chapter passes are open and which of their rewards were taken. Install groups the
 * table rows by pass and lists the passes whose feature is already open; UnlockFunc messages add
 * the others later. A row holds only its id and works out its state on each call from the config
 * table, the current stage, the manager's claim record and the store's purchases. ClaimReward
 * writes a mark, flags the record for saving and then notifies listeners.
 */
#include "data/offers/PassRewardsManager.h"

#include <algorithm>

#include "config/Configs.h"
#include "config/PassRewardsConfig.h"
#include "data/purchases/IapManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An id the store doesn't list gives null, which ProductBought counts as not bought.
IapManager::ProductPtr ProductOf(int iapId) {
    const IapManager::ProductPtr* product = IapManager::Instance().ProductsDic().TryGet(iapId);
    return product ? *product : nullptr;
}

bool ProductBought(int iapId) {
    const IapManager::ProductPtr product = ProductOf(iapId);
    return product && product->Record();
}

// Returns a default value for an index outside the list, negative ones included, so a row with
// fewer tiers reads as 0 and callers need no size check.
template <class T>
T At(const std::vector<T>& list, int idx) {
    return idx >= 0 && static_cast<std::size_t>(idx) < list.size() ? list[static_cast<std::size_t>(idx)] : T{};
}

// Register and UnRegister both build their handler here, from the same object and method, so that
// the second call names the handler the first one added.
MsgManager::Handler UnlockHandler() {
    return MsgManager::MsgDelegate::Bind(&PassRewardsManager::Instance(), &PassRewardsManager::RefreshFuncOpen);
}

}  // namespace

// Rows.

const PassRewardsConfig* PassReward::Config() const { return Formula::GetConfig(Configs::PassRewardsConfigDict(), m_id); }

bool PassReward::IsUnlock() const {
    const PassRewardsConfig* row = Config();
    // Strictly less, because CurStage is the stage to play next: a row on stage 100101 is locked
    // at 100101 and opens at 100102. A missing row stays locked.
    return row && row->UnlockStageID < MainLevelManager::Instance().CurStage();
}

std::string PassReward::UnlockStage() const {
    const PassRewardsConfig* row = Config();
    if (!row) return {};
    // Stage 100105 of chapter 2 gives "2-5": the chapter is looked up, the number is the last two
    // digits of the id.
    return std::to_string(MainLevelManager::Instance().GetChapterID(row->UnlockStageID)) + "-" +
           std::to_string(row->UnlockStageID % 100);
}

bool PassReward::IsClaimFree() const { return Contains(PassRewardsManager::Instance().Data().FreeClaimedIds, m_id); }

bool PassReward::IsClaimVip(int idx) const {
    const auto& claimed = PassRewardsManager::Instance().Data().VipClaimedIds;
    // Uses find, not the index operator, so that asking about a row doesn't add an empty entry to
    // the saved map.
    const auto it = claimed.find(m_id);
    return it != claimed.end() && Contains(it->second, idx);
}

bool PassReward::IsClaimAllVip() const {
    const PassRewardsConfig* row = Config();
    // Tiers are counted by their awards, not by their products. A row missing from the table has
    // none and so counts as fully taken.
    const int tiers = row ? static_cast<int>(row->VipAwardID.size()) : 0;
    for (int i = 0; i < tiers; ++i)
        if (!IsClaimVip(i)) return false;
    return true;
}

bool PassReward::IsPurchased(int idx) const {
    const PassRewardsConfig* row = Config();
    return row && idx >= 0 && static_cast<std::size_t>(idx) < row->PackId.size() && ProductBought(At(row->PackId, idx));
}

// Manager.

PassRewardsLocalData& PassRewardsManager::Data() {
    if (!_localData) _localData = std::make_shared<PassRewardsLocalData>();
    return *_localData;
}

void PassRewardsManager::Install() {
    // The flag keeps a repeated install from registering the handler twice; the tables are rebuilt
    // either way.
    if (!listening) MsgManager::Instance().Register(BattleMsg::UnlockFunc, UnlockHandler());
    listening = true;
    Init();
}

void PassRewardsManager::Init() {
    AllRewardsDic.clear();
    UnlockList.clear();
    IapPackId.clear();
    const OpenFuncManager& funcs = OpenFuncManager::Instance();
    for (const PassRewardsConfig* row : Configs::PassRewardsConfigList()) {
        auto [rows, added] = AllRewardsDic.try_emplace(row->Chapter);
        // Only the first row of a pass sets its products; later rows are not compared with it.
        // IsTierOwned reads this list, while PassReward::IsPurchased reads the row's own.
        if (added) IapPackId[row->Chapter] = row->PackId;
        rows->second.emplace_back(row->ID);
        // A pass without an entry in FUNC_ID_S is never opened. The IsChapterUnlock test lists a
        // pass once, however many rows it has.
        const auto func = FUNC_ID_S.find(row->Chapter);
        if (func != FUNC_ID_S.end() && funcs.IsFuncOpen(func->second) && !IsChapterUnlock(row->Chapter))
            UnlockList.push_back(row->Chapter);
    }
}

void PassRewardsManager::Uninstall() {
    // The message manager may already be gone at shutdown, so it is asked for only while it
    // exists.
    if (listening && MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, UnlockHandler());
    listening = false;
    AllRewardsDic.clear();
    UnlockList.clear();
    IapPackId.clear();
    // Drops outside listeners too; they have to be added again after an uninstall. The claim
    // record is left as it is.
    OnPassRewardDataChanged.Clear();
}

void PassRewardsManager::RefreshFuncOpen(MsgArgs* args) {
    const std::any* arg = args ? args->Get(0) : nullptr;
    // The pointer form of any_cast yields null for an argument of another type instead of
    // throwing, so such a message is ignored.
    const int* func = arg ? std::any_cast<int>(arg) : nullptr;
    if (!func) return;
    for (const auto& [chapter, id] : FUNC_ID_S) {
        if (id != *func) continue;
        UnlockList.push_back(chapter);
        // Raised after the pass is listed, so a listener that asks IsChapterUnlock already gets
        // true.
        OnPassRewardDataChanged();
        return;
    }
}

bool PassRewardsManager::IsChapterUnlock(int chapter) const { return Contains(UnlockList, chapter); }

int PassRewardsManager::GetIapPackID(int chapter, int idx) const {
    const auto it = IapPackId.find(chapter);
    return it == IapPackId.end() ? 0 : At(it->second, idx);
}

std::shared_ptr<IapProduct> PassRewardsManager::GetIapProduct(int chapter, int idx) const {
    return ProductOf(GetIapPackID(chapter, idx));
}

bool PassRewardsManager::IsTierOwned(int chapter, int idx) const { return ProductBought(GetIapPackID(chapter, idx)); }

const std::vector<PassReward>& PassRewardsManager::Rewards(int chapter) const {
    // Lives as long as the program, so the returned reference is valid for an unknown pass as
    // well. References to real rows end with the next Init or Uninstall.
    static const std::vector<PassReward> none;
    const auto it = AllRewardsDic.find(chapter);
    return it == AllRewardsDic.end() ? none : it->second;
}

const PassReward* PassRewardsManager::GetFirstUnClaimTipReward(int chapter, bool isFree) const {
    for (const PassReward& reward : Rewards(chapter)) {
        const PassRewardsConfig* row = reward.Config();
        if (!row) continue;
        const bool tip = isFree ? row->IsFreeTipAward > 0 : At(row->IsVipTipAward, 0) > 0;
        if (tip && !reward.IsClaimFree()) return &reward;
    }
    return nullptr;
}

bool PassRewardsManager::HasClaimable(const PassReward& row) {
    if (!row.IsUnlock()) return false;
    // Only tiers 0 and 1 are looked at, and an unowned tier doesn't count, whereas HasPassReward
    // counts it as still to be had.
    return !row.IsClaimFree() || (row.IsPurchased(0) && !row.IsClaimVip(0)) ||
           (row.IsPurchased(1) && !row.IsClaimVip(1));
}

int PassRewardsManager::GetFirstUnClaimReward(int chapter) const {
    const std::vector<PassReward>& rows = Rewards(chapter);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (HasClaimable(rows[i])) return static_cast<int>(i);
    // The same value as for a match in the first row; HasPassRewardUnclaim tells the two apart.
    return 0;
}

void PassRewardsManager::ClaimReward(int id, bool isFree, int idx) {
    PassRewardsLocalData& data = Data();
    // A free claim stores the row id in one list; a paid claim stores the tier under its row.
    // ClaimReward(2, false, 1) leaves {2: [1]}. An entry created here is never left empty, since
    // its first mark can't be a repeat.
    std::vector<int>& claimed = isFree ? data.FreeClaimedIds : data.VipClaimedIds[id];
    const int mark = isFree ? id : idx;
    if (Contains(claimed, mark)) return;
    claimed.push_back(mark);
    data.SaveFlag();
    OnPassRewardDataChanged();
}

bool PassRewardsManager::HasPassReward(int chapter) const {
    const std::vector<PassReward>& rows = Rewards(chapter);
    // An unknown or empty pass gives false.
    return std::any_of(rows.begin(), rows.end(), [](const PassReward& row) {
        return !row.IsUnlock() || !row.IsClaimFree() || !row.IsClaimAllVip();
    });
}

bool PassRewardsManager::HasPassRewardUnclaim(int chapter) const {
    const std::vector<PassReward>& rows = Rewards(chapter);
    return std::any_of(rows.begin(), rows.end(), HasClaimable);
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::PassRewardsManager);
