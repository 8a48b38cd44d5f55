#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ChoukaDropGroupConfig.h"
#include "config/ShopDropGroupConfig.h"
#include "data/BaseFuncManager.h"
#include "data/items/ItemManager.h"
#include "data/progression/DropGroupDicPure.h"
#include "data/shop/SavedWeightPools.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// One slot of the shelf.
struct ShopGoodsItem {
    using Self = ShopGoodsItem;
    /// The goods: item id, count, and the slot's position 0 to 5.
    DropBlock Data;
    /// 0 on sale, 1 sold.
    int State = 0;
    /// Price in diamonds.
    int Gem = 0;
    /// The `ShopDropGroupConfig` row it was drawn from.
    int DropID = 0;
    /// Position of the drawn entry in that row's lists.
    int Index = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(Data), HD_JSON_FIELD(State), HD_JSON_FIELD(Gem), HD_JSON_FIELD(DropID),
                   HD_JSON_FIELD(Index))
};

/// The saved state of the shelf shop and of the small daily counters other screens use.
struct ShopDataLocalData : LocalDataRecord<ShopDataLocalData> {
    using Self = ShopDataLocalData;
    /// Kept for old saves; read by nothing.
    bool NextFree_Chouka_Mulitp = true;
    int Count_Free_Chouka_Mulitp = 0;
    /// Game-clock second from which the shelf's refresh button is free again.
    std::int64_t TimeStamp_NextAutoRefresh_ShopGoods = 0;
    /// Today's shelf refreshes by click.
    int ShopGoodsRefreshCount = 0;
    int ShopGoodsVideoRefreshCount = 0;
    std::int64_t TimeStamp_NextAutoRefresh_GemADState = 0;
    /// `ShopGemDropConfig` id to adverts watched today.
    std::map<int, int> GemAD_CountDic;
    /// `ShopGemDropConfig` id to 1 once its gems were taken today.
    std::map<int, int> GemAD_RewardState;
    std::int64_t TimeStamp_NextAutoRefresh_ChoukaAD_Single = 0;
    int Chouka_SingleADTimes = 0;
    /// The shelf, in shelf order.
    std::vector<ShopGoodsItem> ShopGoods_List;
    int LeftRefreshGemNum = 0;
    /// `VideoResourcesConfig` id to advert purchases left today.
    std::map<int, int> VideoBuyResouce;
    /// `VideoResourcesConfig` id to the game-clock second of the last advert purchase.
    std::map<int, std::int64_t> LastVideoBuyResouce;
    /// Capped drop-group id to today's shelf purchases of it.
    std::map<int, int> BuyhuojiaDic;
    /// 0 to `ShopBlessingBagNeedCount`.
    int BlessingBagPro = 0;
    /// Blessing bags taken today.
    int BlessingBagGetCount = 0;
    /// `ChoukaDropGroupConfig` id to the current weight of each entry, by row position.
    std::map<int, std::vector<int>> ChouKaWeightDic;
    /// True until the first card draw paid by an advert.
    bool IsFristVideoChouka = true;
    /// Local gift codes already redeemed.
    std::vector<std::string> RedemptionList;
    HD_JSON_FIELDS(HD_JSON_FIELD(NextFree_Chouka_Mulitp), HD_JSON_FIELD(Count_Free_Chouka_Mulitp),
                   HD_JSON_FIELD(TimeStamp_NextAutoRefresh_ShopGoods), HD_JSON_FIELD(ShopGoodsRefreshCount),
                   HD_JSON_FIELD(ShopGoodsVideoRefreshCount), HD_JSON_FIELD(TimeStamp_NextAutoRefresh_GemADState),
                   HD_JSON_FIELD(GemAD_CountDic), HD_JSON_FIELD(GemAD_RewardState),
                   HD_JSON_FIELD(TimeStamp_NextAutoRefresh_ChoukaAD_Single), HD_JSON_FIELD(Chouka_SingleADTimes),
                   HD_JSON_FIELD(ShopGoods_List), HD_JSON_FIELD(LeftRefreshGemNum), HD_JSON_FIELD(VideoBuyResouce),
                   HD_JSON_FIELD(LastVideoBuyResouce), HD_JSON_FIELD(BuyhuojiaDic), HD_JSON_FIELD(BlessingBagPro),
                   HD_JSON_FIELD(BlessingBagGetCount), HD_JSON_FIELD(ChouKaWeightDic),
                   HD_JSON_FIELD(IsFristVideoChouka), HD_JSON_FIELD(RedemptionList))
};

/// The shelf shop (six goods drawn from a progress row's pool, redrawn daily and on
/// demand, some groups capped per day), the gems-for-adverts ladder, the advert-bought
/// resources, the daily sweep refill, the older card-draw pools with saved weights, the
/// blessing bag and the redeemed local gift codes. The shelf, the ladder and the
/// single-draw counters reset daily only while feature 111 is open; the rest daily
/// regardless. It takes no price: the screens do. Main thread only.
class ShopDataManager : public BaseFuncManager<ShopDataManager, ShopDataLocalData> {
public:
    static constexpr int FuncOpenID = 111;
    static constexpr int ShelfSlots = 6;
    static constexpr const char* shopOneRefrshFuncName = "shopOneRefrsh";
    static constexpr const char* videoResoucesFuncName = "VideoResousesRefresh";
    static constexpr const char* sweepsItemFuncName = "SweepsItemFunc";
    static constexpr const char* recruitFuncName = "recruitFuncName";

    /// Cleared by the shelf screen; set by nothing.
    bool BuyGoodsRed = false;
    /// The ladder's current offer, a position in the `ShopGemDropConfig` list.
    int curGemIndex = 0;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The record, made empty on first use when none was loaded.
    ShopDataLocalData& Data();

    // Shelf.
    void OnRefresh_ShopGoods();
    void OnClickRefreshShoopGoods_ByClick();
    /// Bookkeeping of a bought slot; the screen has taken the price and credited the goods.
    void OnClickBuyShoopGoods_ByIndex(int aIndex);
    /// The current shelf row and its pool; a null row for an empty table.
    std::pair<const ShopDropGroupConfig*, DropGroupDicPure*> CurHuojiaPur();
    DropGroupDicPure& HuojiaDropGrop(const ShopDropGroupConfig& tConfig);

    // Gems-for-adverts ladder.
    void CheckGemIndex();
    int OnGemADNumAdd_Callback(int aID, int aNum);
    int GemADNum(int aID) const;
    void OnGetGemAdItemRewardByID(int aID);
    bool IsGedGemAdReward(int aID) const;
    bool IsGemADEnd() const;
    void OnRefreshAllGem();

    // Advert-bought resources by `VideoResourcesConfig` id.
    bool IsCanVideoBuyResouce(int aID) const { return GetVideoBuyResouceNum(aID) > 0; }
    bool IsInCD(int aID) const;
    std::int64_t GetVideoBuyResouceLastTime(int aID) const;
    int GetVideoBuyResouceNum(int aID) const;
    void AddVideoBuyResouceNum(int aID);

    // Card draws of the older recruit-card screens.
    DropBlock ChouKa(int aID);
    DropGroupDicPure& ChoukaDropGroup(const ChoukaDropGroupConfig& tConfig);
    void IniteChoukaDropPure();
    void EndChoukaUI() { curInUIChoukaCount = 0; }
    int CurInUIChoukaCount() const { return curInUIChoukaCount; }
    /// A card of the visit given without a weighted draw (tutorial, first video card).
    void AddInUIChoukaCount() { ++curInUIChoukaCount; }
    void SaveFirstVideoChouka();
    bool OnAddFragItem(const std::vector<DropBlock>& aList);
    bool IsRecruitRed();
    bool IsRedShop() const { return false; }
    /// The live draw pool of a row id; null before its first build.
    const DropGroupDicPure* LiveChoukaPool(int id) const { return choukaPools.Live(id); }

    // Blessing bag.
    void AddBlesingPro();
    /// Grants the last unlocked area's bag; the caller has checked progress and today's count.
    void GetBlessingBag();

    void GetRedemptionCode(const std::string& aPerword);

    // Daily handlers.
    void OnRefreshDay();
    void SweepNewDay();
    void VideoResoucesNewDay();
    void RecruitNewDayRefresh();
    void GemNewDay();
    void SingleChoukaNewDay();
    void HuojiaNewDay();
    void RefreshInstall();
    void OnUnlockFunc(MsgArgs* args);

private:
    /// The goods of one drawn entry; nothing when a drop group splits into nothing.
    std::optional<std::pair<int, int>> Goods(const DropBlock& drawn);
    bool IsEntryOpen(int id) const;
    bool IsUnderCap(int id) const;
    /// Whether the saved shelf still fits the table.
    bool ShelfFitsTable() const;
    struct DayHook {
        engine::HandlerKey key{};
        bool hooked = false;
    };
    /// Subscribes `handler` to the day-change event once.
    void Hook(DayHook& hook, void (ShopDataManager::*handler)());
    void Unhook(DayHook& hook);

    std::map<int, DropGroupDicPure> huojiaDropGropDic;
    SavedWeightPools<ChoukaDropGroupConfig> choukaPools;
    int curInUIChoukaCount = 0;
    ItemManager::ItemCountDic dicTemp;

    DayHook refreshDayHook, sweepHook, videoHook, recruitHook;
    bool listeningUnlock = false;
    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &ShopDataManager::OnUnlockFunc);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ShopDataLocalData;
using NuvoFramework::Persistent::ShopDataManager;
using NuvoFramework::Persistent::ShopGoodsItem;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::ShopDataManager);
