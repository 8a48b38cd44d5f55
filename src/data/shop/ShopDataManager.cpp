/*
 * Keeps the shop's saved state: the goods shelf, the gems-for-adverts ladder, advert-bought
 * resources, the older card draws, the blessing bag and gift codes. Install first runs the day
 * resets that are due, then hooks the handlers to NewDayAction; a reset that runs is recorded
 * under its name in FuncRecordManager. The day resets of shelf, gems and single draw wait until
 * feature FuncOpenID is open. Shelf goods come from a weighted pool that is matched to open
 * features and purchase caps whenever it is fetched. Const queries fall back to defaults while no
 * record exists, whereas Data creates one.
 */
#include "data/shop/ShopDataManager.h"

#include <algorithm>

#include "config/CommunityAreaConfig.h"
#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/ProgressRows.h"
#include "config/ShopGemDropConfig.h"
#include "config/VideoResourcesConfig.h"
#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

namespace {

constexpr int RecruitFuncID = 127;

// The arguments live on this stack frame, so a listener must copy what it needs and not keep the
// pointer after it returns.
void Broadcast(int msg, MsgArgs::Array values = {}) {
    MsgArgs args(std::move(values));
    MsgManager::Instance().Broadcast(msg, &args);
}

// The pointer form of any_cast gives null for a value of another type instead of throwing, so a
// missing or non-int argument reads as 0.
int FirstInt(MsgArgs* args) {
    const std::any* first = args ? args->Get(0) : nullptr;
    const int* value = first ? std::any_cast<int>(first) : nullptr;
    return value ? *value : 0;
}

template <class Map>
auto ValueOr(const Map& map, int key, typename Map::mapped_type missing) {
    // Uses find and not the index operator, so a mere read adds no entry to a saved map.
    auto it = map.find(key);
    return it == map.end() ? missing : it->second;
}

}  // namespace

ShopDataLocalData& ShopDataManager::Data() {
    if (!_localData) _localData = std::make_shared<ShopDataLocalData>();
    return *_localData;
}

// Keeps the key because Unhook removes the handler by it. The hooked flag turns a second call into
// a no-op; without it, a repeated Install would run the handler twice for one new day.
void ShopDataManager::Hook(DayHook& hook, void (ShopDataManager::*handler)()) {
    if (hook.hooked) return;
    hook.key = FuncRecordManager::Instance().NewDayAction.Add([this, handler] { (this->*handler)(); });
    hook.hooked = true;
}

void ShopDataManager::Unhook(DayHook& hook) {
    // HasInstance is asked first so that Instance is not called for a record manager that does not
    // exist at that moment.
    if (hook.hooked && FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(hook.key);
    hook.hooked = false;
}

void ShopDataManager::Install() {
    if (OpenFuncManager::Instance().IsFuncOpen(FuncOpenID)) {
        RefreshInstall();
    } else if (!listeningUnlock) {
        // Needed just while the feature is closed. OnUnlockFunc later does the RefreshInstall that
        // was left out here and then unregisters itself.
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler);
        listeningUnlock = true;
    }
    FuncRecordManager& records = FuncRecordManager::Instance();
    if (records.IsOneOpenFunc(sweepsItemFuncName)) SweepNewDay();
    if (records.IsOneOpenFunc(videoResoucesFuncName)) VideoResoucesNewDay();
    if (records.IsOneOpenFunc(recruitFuncName)) RecruitNewDayRefresh();
    // Comes after the day resets, which may already have drawn a new shelf. What remains is a
    // saved shelf whose table rows or positions are gone.
    if (!ShelfFitsTable()) OnRefresh_ShopGoods();
    Hook(sweepHook, &ShopDataManager::SweepNewDay);
    Hook(videoHook, &ShopDataManager::VideoResoucesNewDay);
    Hook(recruitHook, &ShopDataManager::RecruitNewDayRefresh);
}

void ShopDataManager::Uninstall() {
    if (listeningUnlock) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
    listeningUnlock = false;
    for (DayHook* hook : {&refreshDayHook, &sweepHook, &videoHook, &recruitHook}) Unhook(*hook);
    // Shelf pools are filled again from the table's weights afterwards, while the card pools pick
    // theirs up from ChouKaWeightDic.
    huojiaDropGropDic.clear();
    choukaPools.Clear();
    curInUIChoukaCount = 0;
}

void ShopDataManager::OnUnlockFunc(MsgArgs* args) {
    if (FirstInt(args) != FuncOpenID) return;
    RefreshInstall();
    MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
    listeningUnlock = false;
}

// One slot that points to a missing row or position is enough to have the whole shelf redrawn,
// because a purchase uses that pair to find the entry it counts. A missing record and an empty
// shelf both pass as fitting.
bool ShopDataManager::ShelfFitsTable() const {
    const ShopDataLocalData* data = LocalData();
    if (!data) return true;
    for (const ShopGoodsItem& slot : data->ShopGoods_List) {
        ShopDropGroupConfig* const* row = ShopDropGroupConfig::ConfigDic().TryGet(slot.DropID);
        if (!row || slot.Index < 0 || static_cast<std::size_t>(slot.Index) >= (*row)->DropGroups.size()) return false;
    }
    return true;
}

void ShopDataManager::RefreshInstall() {
    ShopDataLocalData& data = Data();
    // A stamp of 0 or less has no countdown to shift. The difference is in milliseconds and the
    // stamp in seconds, so an absence of 7,200,000 ms moves it 7,200 seconds later. This has to
    // precede OnRefreshDay, which may set a fresh stamp that must not be shifted.
    if (data.TimeStamp_NextAutoRefresh_ShopGoods > 0) {
        // The countdown stands still while the game is closed.
        data.TimeStamp_NextAutoRefresh_ShopGoods +=
            (TimeTools::GetTimeMillisStamp() - AccountManager::Instance().LineTime()) / 1000;
        data.SaveFlag();
    }
    Hook(refreshDayHook, &ShopDataManager::OnRefreshDay);
    OnRefreshDay();
    CheckGemIndex();
}

// Reached from RefreshInstall and from the day hook, so the test for a due reset sits here and
// covers both ways in. The run is recorded last, after the three resets.
void ShopDataManager::OnRefreshDay() {
    if (!FuncRecordManager::Instance().IsOneOpenFunc(shopOneRefrshFuncName)) return;
    GemNewDay();
    SingleChoukaNewDay();
    HuojiaNewDay();
    FuncRecordManager::Instance().SaveOneOpenFunc(shopOneRefrshFuncName, -2);
}

void ShopDataManager::GemNewDay() {
    ShopDataLocalData& data = Data();
    data.TimeStamp_NextAutoRefresh_GemADState = TimeTools::NextDay0();
    data.LeftRefreshGemNum = CommonData::Current().Shop_GemAutoRefreshaNum;
    // Follows the new timestamp and refresh count because it broadcasts New_GemAD_Refresh, and
    // listeners should find the new day's values.
    OnRefreshAllGem();
    data.SaveFlag();
}

void ShopDataManager::SingleChoukaNewDay() {
    ShopDataLocalData& data = Data();
    data.Chouka_SingleADTimes = 0;
    data.TimeStamp_NextAutoRefresh_ChoukaAD_Single = TimeTools::NextDay0();
    data.SaveFlag();
    Broadcast(BattleMsg::New_AD_Chouka_Single);
}

void ShopDataManager::HuojiaNewDay() {
    ShopDataLocalData& data = Data();
    // Has to be emptied before the shelf is drawn: IsUnderCap reads it, and the purchases of the
    // day before would keep capped goods off the new shelf.
    data.BuyhuojiaDic.clear();
    OnRefresh_ShopGoods();
    data.TimeStamp_NextAutoRefresh_ShopGoods = TimeTools::GetTimeStamp() + CommonData::Current().Shop_GoodsAutoRefreshTimer;
    data.ShopGoodsRefreshCount = 0;
    data.ShopGoodsVideoRefreshCount = 0;
    data.SaveFlag();
}

void ShopDataManager::SweepNewDay() {
    ItemManager& items = ItemManager::Instance();
    const std::int64_t held = items.Sweeps();
    const std::int64_t max = CommonData::Current().SweepsMaxItem;
    // Tops up and takes nothing away: with a maximum of 5, a holding of 3 gains 2 and a holding of
    // 8 stays as it is.
    if (held < max) {
        items.AddItem(ItemManager::SWEEPS, max - held, true);
        SDKHelper::Instance().Dot(DotID::GetItem, {ItemManager::SWEEPS, max - held, DotID::NewDaySweep});
    }
    FuncRecordManager::Instance().SaveOneOpenFunc(sweepsItemFuncName, -2);
}

void ShopDataManager::VideoResoucesNewDay() {
    ShopDataLocalData& data = Data();
    for (const VideoResourcesConfig* row : VideoResourcesConfig::ConfigList()) {
        data.VideoBuyResouce[row->ID] = row->LookMax;
        // A last time of 0 lies so far back that IsInCD also sees the old cooldown as over.
        data.LastVideoBuyResouce[row->ID] = 0;
    }
    data.SaveFlag();
    FuncRecordManager::Instance().SaveOneOpenFunc(videoResoucesFuncName, -2);
}

void ShopDataManager::RecruitNewDayRefresh() {
    Data().BlessingBagGetCount = 0;
    Data().SaveFlag();
    FuncRecordManager::Instance().SaveOneOpenFunc(recruitFuncName, -2);
}

// ---- Shelf ----

std::pair<const ShopDropGroupConfig*, DropGroupDicPure*> ShopDataManager::CurHuojiaPur() {
    const ShopDropGroupConfig* row = ProgressRows::Current(
        ShopDropGroupConfig::ConfigList(), MainLevelManager::Instance().CurStage(), CommunityManager::Instance().CommunityLevel());
    // Both pointers are null together, so a caller that has tested the row may use the pool.
    if (!row) return {nullptr, nullptr};
    return {row, &HuojiaDropGrop(*row)};
}

bool ShopDataManager::IsEntryOpen(int id) const {
    int feature = 0;
    // Ids below 50000 are looked up as items and the rest as drop groups. An id missing from its
    // table counts as closed and so stays off the shelf.
    if (id < 50000) {
        ItemConfig* const* item = ItemConfig::ConfigDic().TryGet(id);
        if (!item) return false;
        feature = (*item)->OpenFuncID;
    } else {
        DropItemConfig* const* group = DropItemConfig::ConfigDic().TryGet(id);
        if (!group) return false;
        feature = (*group)->OpenFuncID;
    }
    return OpenFuncManager::Instance().IsFuncOpen(feature);
}

// An id without a cap is not limited. With a cap of 2, the entry still qualifies after one
// purchase and no longer after the second.
bool ShopDataManager::IsUnderCap(int id) const {
    const int* cap = CommonData::Current().ShopHuojiaMaxDic.TryGet(id);
    if (!cap) return true;
    const ShopDataLocalData* data = LocalData();
    return (data ? ValueOr(data->BuyhuojiaDic, id, 0) : 0) < *cap;
}

// Brings an existing pool up to date instead of building a new one, so the entries that stay keep
// the weights earlier draws gave them.
DropGroupDicPure& ShopDataManager::HuojiaDropGrop(const ShopDropGroupConfig& tConfig) {
    DropGroupDicPure& pool = huojiaDropGropDic.try_emplace(tConfig.ID, tConfig.ID).first->second;
    // The shortest column sets the limit, so an entry that lacks one of its weights is not
    // offered: seven groups with five DropWeightMin values give five candidates.
    const std::size_t count = std::min({tConfig.DropGroups.size(), tConfig.DropWeight.size(), tConfig.DropWeightP.size(),
                                        tConfig.DropWeightADD.size(), tConfig.DropWeightSubtr.size(),
                                        tConfig.DropWeightMin.size(), tConfig.DropWeightBack.size()});
    const std::vector<WeightedPoolEntry> entries = WeightedPoolColumns::Entries(tConfig);
    for (std::size_t i = 0; i < count; ++i) {
        const WeightedPoolEntry& e = entries[i];
        const DropBlock block(e.id, e.count, static_cast<int>(i));
        const auto& group = pool.Group();
        // Looked up afresh for each entry, because Add and RemoveAt change the positions in the
        // group. The row position stored in the block later leads to the price in GemValue.
        const auto found = std::find(group.begin(), group.end(), block);
        const bool wanted = IsEntryOpen(e.id) && IsUnderCap(e.id);
        if (wanted && found == group.end()) pool.Add(e, static_cast<int>(i));
        else if (!wanted && found != group.end()) pool.RemoveAt(static_cast<std::size_t>(found - group.begin()));
    }
    return pool;
}

// Turns a drawn entry into one concrete id and count. From a split drop group just the first
// result is used; an empty split gives nullopt, which makes the shelf loop draw again.
std::optional<std::pair<int, int>> ShopDataManager::Goods(const DropBlock& drawn) {
    if (drawn.ID <= 50000) return std::pair{drawn.ID, drawn.NUM};
    // This map is reused between calls; without the clear, an earlier split could supply the
    // goods.
    dicTemp.clear();
    ItemManager::Instance().DropItemSplit(drawn.ID, drawn.NUM, dicTemp, false);
    if (dicTemp.empty()) return std::nullopt;
    return *dicTemp.begin();
}

void ShopDataManager::OnRefresh_ShopGoods() {
    ShopDataLocalData& data = Data();
    // Emptied before the pool is checked, so when no row or no entry is available the saved shelf
    // ends up empty and does not keep old goods.
    data.ShopGoods_List.clear();
    auto [row, pool] = CurHuojiaPur();
    if (!row || pool->Group().empty()) {
        Log::Error("策划！！！ShopDropGroupConfig" + std::to_string(row ? row->ID : 0) + "货架没有可上架的商品", LogColor::red);
        data.SaveFlag();
        return;
    }
    for (int slot = 0; slot < ShelfSlots; ++slot) {
        // A drop group may split into nothing; a pool of only such groups must not hang the draw.
        std::optional<std::pair<int, int>> goods;
        DropBlock drawn;
        // Allows one try per pool entry, so six entries mean at most six draws for a slot. A draw
        // without a price, or one that splits into nothing, uses up a try.
        for (std::size_t tries = 0; !goods && tries < pool->Group().size(); ++tries) {
            drawn = pool->Drop(true);
            if (drawn.Index < 0 || static_cast<std::size_t>(drawn.Index) >= row->GemValue.size()) continue;
            goods = Goods(drawn);
        }
        if (!goods) {
            Log::Error("策划！！！ShopDropGroupConfig" + std::to_string(row->ID) + "货架第" + std::to_string(slot) +
                           "格抽不到商品，检查掉落和价格配置",
                       LogColor::red);
            // Stores no placeholder. If slot 2 fails, the goods of slot 3 land at list position 2
            // while their Data still carries 3; OnClickBuyShoopGoods_ByIndex goes by list
            // position.
            continue;
        }
        ShopGoodsItem item;
        item.Data = DropBlock(goods->first, goods->second, slot);
        item.Gem = row->GemValue[static_cast<std::size_t>(drawn.Index)];
        // These two fields name the table entry the goods came from, which cannot be read back
        // from the goods: a drop group yields an item with another id.
        item.DropID = row->ID;
        item.Index = drawn.Index;
        data.ShopGoods_List.push_back(item);
    }
    data.SaveFlag();
}

void ShopDataManager::OnClickRefreshShoopGoods_ByClick() {
    ShopDataLocalData& data = Data();
    // Counted, so that the day's cap on refreshes applies.
    ++data.ShopGoodsRefreshCount;
    data.ShopGoodsVideoRefreshCount = data.ShopGoodsRefreshCount;
    // With a Shop_GoodsRefreshCount of 3, the first and second click restart the countdown and the
    // third leaves the stamp as it is. The shelf is redrawn in either case.
    if (data.ShopGoodsRefreshCount < CommonData::Current().Shop_GoodsRefreshCount)
        data.TimeStamp_NextAutoRefresh_ShopGoods = TimeTools::GetTimeStamp() + CommonData::Current().Shop_GoodsAutoRefreshTimer;
    OnRefresh_ShopGoods();
    data.SaveFlag();
}

void ShopDataManager::OnClickBuyShoopGoods_ByIndex(int aIndex) {
    ShopDataLocalData& data = Data();
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= data.ShopGoods_List.size()) {
        Log::Error("ShopDataManager: no shelf slot " + std::to_string(aIndex), LogColor::red);
        return;
    }
    ShopGoodsItem& slot = data.ShopGoods_List[static_cast<std::size_t>(aIndex)];
    slot.State = 1;
    ShopDropGroupConfig* const* row = ShopDropGroupConfig::ConfigDic().TryGet(slot.DropID);
    if (row && slot.Index >= 0 && static_cast<std::size_t>(slot.Index) < (*row)->DropGroups.size()) {
        // Purchases are counted under the entry's id in the table, the same key IsUnderCap is
        // asked for, because the slot may show an item split from a drop group. The count takes
        // effect when the pool is next fetched.
        const int key = (*row)->DropGroups[static_cast<std::size_t>(slot.Index)];
        if (CommonData::Current().ShopHuojiaMaxDic.ContainsKey(key)) ++data.BuyhuojiaDic[key];
    }
    data.SaveFlag();
}

// ---- Gems-for-adverts ladder ----

void ShopDataManager::CheckGemIndex() {
    const auto& list = ShopGemDropConfig::ConfigList();
    if (list.empty()) return;
    // The clamp matters: a negative index cast to size_t would become huge and skip the loop.
    for (std::size_t i = static_cast<std::size_t>(std::max(curGemIndex, 0)); i < list.size(); ++i) {
        // The first rung found short of adverts becomes the current one: starting at index 0,
        // needs of 1, 3 and 5 with counts of 1, 2 and 0 give index 1.
        if (GemADNum(list[i]->ID) < list[i]->ADNum) {
            curGemIndex = static_cast<int>(i);
            return;
        }
    }
    // No rung in the scan is short, so the index rests on the last row. The empty-list return
    // above keeps it from becoming -1.
    curGemIndex = static_cast<int>(list.size()) - 1;
}

int ShopDataManager::OnGemADNumAdd_Callback(int aID, int aNum) {
    const int count = Data().GemAD_CountDic[aID] += aNum;
    // Runs after the addition, so the advert that completes a rung also moves the ladder on.
    CheckGemIndex();
    Data().SaveFlag();
    return count;
}

int ShopDataManager::GemADNum(int aID) const { return LocalData() ? ValueOr(LocalData()->GemAD_CountDic, aID, 0) : 0; }

void ShopDataManager::OnGetGemAdItemRewardByID(int aID) {
    Data().GemAD_RewardState[aID] = 1;
    Data().SaveFlag();
}

bool ShopDataManager::IsGedGemAdReward(int aID) const {
    return LocalData() && ValueOr(LocalData()->GemAD_RewardState, aID, 0) == 1;
}

bool ShopDataManager::IsGemADEnd() const {
    const ShopDataLocalData* data = LocalData();
    if (!data) return false;
    const auto taken = std::count_if(data->GemAD_RewardState.begin(), data->GemAD_RewardState.end(),
                                     [](const auto& entry) { return entry.second == 1; });
    // The ladder is finished once as many rewards are marked taken as the table has rows; entries
    // with another state do not count.
    return static_cast<std::size_t>(taken) >= ShopGemDropConfig::ConfigList().size();
}

void ShopDataManager::OnRefreshAllGem() {
    Data().GemAD_CountDic.clear();
    Data().GemAD_RewardState.clear();
    Broadcast(BattleMsg::New_GemAD_Refresh);
    Data().SaveFlag();
}

// ---- Advert-bought resources ----

bool ShopDataManager::IsInCD(int aID) const {
    const VideoResourcesConfig* row = VideoResourcesConfig::GetConfigByID(aID);
    const std::int64_t wait = row ? row->DownTime : 0;
    // With a last purchase at 1000 and a DownTime of 60, the cooldown holds at 1059 and is over at
    // 1060. An unknown id has no wait.
    return GetVideoBuyResouceLastTime(aID) + wait - TimeTools::GetTimeStamp() > 0;
}

std::int64_t ShopDataManager::GetVideoBuyResouceLastTime(int aID) const {
    return LocalData() ? ValueOr(LocalData()->LastVideoBuyResouce, aID, std::int64_t{0}) : 0;
}

int ShopDataManager::GetVideoBuyResouceNum(int aID) const {
    return LocalData() ? ValueOr(LocalData()->VideoBuyResouce, aID, 0) : 0;
}

void ShopDataManager::AddVideoBuyResouceNum(int aID) {
    // On a refusal neither the remaining count nor the start of the cooldown changes.
    if (!IsCanVideoBuyResouce(aID)) return;
    ShopDataLocalData& data = Data();
    --data.VideoBuyResouce[aID];
    data.LastVideoBuyResouce[aID] = TimeTools::GetTimeStamp();
    data.SaveFlag();
}

// ---- Card draws ----

void ShopDataManager::IniteChoukaDropPure() { choukaPools.BuildAll(Data().ChouKaWeightDic, Data()); }

DropGroupDicPure& ShopDataManager::ChoukaDropGroup(const ChoukaDropGroupConfig& tConfig) {
    return choukaPools.PoolOf(tConfig, Data().ChouKaWeightDic, Data());
}

DropBlock ShopDataManager::ChouKa(int aID) {
    const std::optional<DropBlock> drawn = choukaPools.Draw(aID, curInUIChoukaCount, Data().ChouKaWeightDic, Data());
    if (!drawn) return {};
    // Raised after a draw that gave something. The first draw of a visit therefore multiplies
    // ExAddWeight by 0 and the second by 1.
    ++curInUIChoukaCount;
    return *drawn;
}

void ShopDataManager::SaveFirstVideoChouka() {
    // The flag goes one way; once it is false, the early return also spares the record another
    // save mark.
    if (!Data().IsFristVideoChouka) return;
    Data().IsFristVideoChouka = false;
    Data().SaveFlag();
}

bool ShopDataManager::OnAddFragItem(const std::vector<DropBlock>& aList) {
    for (const DropBlock& block : aList) ItemManager::Instance().AddItem(block.ID, block.NUM, true);
    return true;
}

bool ShopDataManager::IsRecruitRed() {
    return OpenFuncManager::Instance().IsFuncOpen(RecruitFuncID) &&
           ItemManager::Instance().Diamonds() >= CommonData::Current().RecruitOneDam;
}

// ---- Blessing bag and gift codes ----

void ShopDataManager::AddBlesingPro() {
    // Progress stops at the needed count: with a need of 10, 9 becomes 10 and 10 stays 10.
    Data().BlessingBagPro = std::min(Data().BlessingBagPro + 1, CommonData::Current().ShopBlessingBagNeedCount);
    Data().SaveFlag();
}

void ShopDataManager::GetBlessingBag() {
    const CommunityAreaConfig* area = CommunityManager::Instance().LastUnlockAreaConfig();
    // Returning here leaves progress and count untouched, so no bag is used up when there is no
    // area to take it from.
    if (!area) return;  // logged by the community
    ItemManager::Instance().OpenAward(area->ShopBlessingBag, 1, [](const ItemManager::ItemCountDic& reward) {
        // Copies the reward into the type the statistics call takes; the reward map itself goes on
        // to the listeners of BlessBag.
        SDKHelper::ItemCounts added(reward.begin(), reward.end());
        SDKHelper::Instance().Dot(DotID::GetBlessingBag, nullptr, &added, {});
        Broadcast(BattleMsg::UpdataShopBlesingBagPro);
        Broadcast(BattleMsg::BlessBag, {reward});
    });
    Data().BlessingBagPro = 0;
    ++Data().BlessingBagGetCount;
    Data().SaveFlag();
}

void ShopDataManager::GetRedemptionCode(const std::string& aPerword) {
    // Just records the code in the saved list. Nothing is granted here, and a code entered twice
    // is stored twice.
    Data().RedemptionList.push_back(aPerword);
    Data().SaveFlag();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::ShopDataManager);
