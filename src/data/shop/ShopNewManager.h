#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/ShopNewChooseAbleFragConfig.h"
#include "config/ShopNewConfig.h"
#include "config/ShopNewDropGroupConfig.h"
#include "config/ShopNewRuneDropGroupConfig.h"
#include "data/BaseFuncManager.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/shop/ShopNewProduct.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"
#include "platform/DOT_ClaimWay.h"

namespace NuvoFramework::Persistent {

/// The saved state of the new shop.
struct ShopNewLocalData : LocalDataRecord<ShopNewLocalData> {
    using Self = ShopNewLocalData;
    /// Purchase records by `ShopNewConfig` ID.
    std::map<int, ShopPurchaseRecord> recordsPurchase;
    /// Role-shard draws by `ShopNewConfig` ID.
    std::map<int, ShopRefreshRecord> recordsRefresh;
    /// Draws since the last guaranteed rune, one counter per rune box.
    std::vector<int> runGachaTimes;
    /// Paid (video or diamond) refreshes of the recommended list left today.
    int RecommendVideoRefresh = 0;
    /// Set each new day; nothing reads it.
    int RecommendFreeRefresh = 0;
    /// Game-clock seconds of the next automatic refresh of the recommended list.
    std::int64_t RecommendNextRefreshTime = 0;
    /// Kept for old saves; always empty.
    std::map<int, ShopRefreshRecord> RecommendDic;
    std::map<int, int> RecommendPurchaseDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(recordsPurchase), HD_JSON_FIELD(recordsRefresh), HD_JSON_FIELD(runGachaTimes),
                   HD_JSON_FIELD(RecommendVideoRefresh), HD_JSON_FIELD(RecommendFreeRefresh),
                   HD_JSON_FIELD(RecommendNextRefreshTime), HD_JSON_FIELD(RecommendDic),
                   HD_JSON_FIELD(RecommendPurchaseDic))
};

/// The new shop, feature 111: picks the current progress rows from the main stage and the
/// community level, builds the recommended list (refreshed on a timer and on demand) and the
/// evolution list (limits and cooldowns), draws role shards for shard slots, and keeps the
/// rune gacha's pity counters and the choose-able fragment lists. It takes no price and
/// credits nothing: the screens do. A slot whose progress row lacks its list entries is
/// left out of the lists (logged once). Main thread only.
class ShopNewManager : public BaseFuncManager<ShopNewManager, ShopNewLocalData> {
public:
    static constexpr int SHOP_FUNC_ID = 111;
    /// The day record of the recommended list's daily reset.
    static constexpr const char* RecommendDayRecord = "ShopNewRecommend";
    /// What an empty shard draw sells.
    static constexpr int EmptyDrawItem = 2004;
    static constexpr int EmptyDrawNum = 3;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The record, made empty on first use when none was loaded.
    ShopNewLocalData& Data();

    // Current progress rows; null before install or for an empty table.
    const ShopNewDropGroupConfig* CurDropConfig() const { return _curDrop; }
    const ShopNewRuneDropGroupConfig* CurRuneDropConfig() const { return _curRuneDrop; }
    const ShopNewChooseAbleFragConfig* CurChooseAbleFragConfig() const { return _curChooseAbleFragConfig; }
    const ShopNewDropGroupConfig* GetCurDropConfig() const;
    const ShopNewRuneDropGroupConfig* GetCurRuneDropConfig() const;
    const ShopNewChooseAbleFragConfig* GetCurChooseAbleFragConfig() const;

    void OnNewDropConfigChanged(MsgArgs* args = nullptr);
    void OnFinishLevel(MsgArgs* args) { OnNewDropConfigChanged(args); }
    void OnUpgradeCommunity(MsgArgs* args) { OnNewDropConfigChanged(args); }
    /// Builds the lists when the message opens feature 111.
    void OnFuncUnlock(MsgArgs* args);

    void Initialize();
    void NewDay();
    void IniteRecommend(bool isNewDay);
    void IniteEvolution();

    /// Draws the slot's shard when due (a `Category` 1 slot, or its cooldown passed); a draw
    /// is written at once and sent as `ShopNewHeroSharpRefreshed`.
    void TryToRefreshNewHeroSharp(const ShopNewProductPtr& product);
    /// Sets the product's `typeId` and `typeNum` from one expansion of its drop entry.
    void RefreshNewHeroSharp(ShopNewProduct& product);

    void OnUpdate();
    void UpdateRecommend();
    void UpdateEvolution();

    void RefreshRecommend();
    void RefreshReCommenAuto();
    /// A paid refresh; the caller checks that one is left.
    void RefreshRecommenVideo(DOT_ClaimWay dOT_ClaimWay);

    // Purchase bookkeeping; the screen has checked and taken the price.
    void PurchaseRecommen(ShopNewProduct& product);
    void PurchaseProduct(ShopNewProduct& product);
    void CreatePurchaseRecord(ShopNewProduct& product);

    const std::vector<ShopNewProductPtr>& RecommendProductList() const { return recommendProductList; }
    const std::vector<ShopNewProductPtr>& EvolutionProductList() const { return evolutionProductList; }
    /// The product built last for a slot ID; null when none.
    ShopNewProductPtr ProductOf(int id) const;

    // Choose-able fragments.
    /// The fragment item chosen on the fragment pack; -1 = none.
    int ChoosedFrag = -1;
    /// Role quality to fragment items of that quality, owned roles first, then by role order.
    const std::map<int, std::vector<int>>& CurCatByQualityFragDic();
    bool HasFragRoleUnlocked();
    /// Position of the fragment's role quality in `FragRoleQulity`; -1 when absent.
    int GetFragIndexInConfig(int frag);
    /// Percent off shown on the pack; 0 when absent.
    int GetFragDiscount(int frag);
    /// Fragments granted; 0 when absent.
    int GetFragNum(int frag);
    /// The store product of the pack; null when absent.
    IapManager::ProductPtr GetFragIapProduct(int frag);

    // Rune gacha. `gachaIdx` is a draw button 0..7 (`RuneBox`).
    /// Raised after every rune draw; emptied at uninstall.
    engine::Delegate<void()> OnRuneGachaDataChanged;
    int GetDropGroupIdx(int gachaIdx) const { return gachaIdx / 4; }
    int GetDropBaseCountLimit(int gachaIdx);
    int GetDropBaseRune(int gachaIdx);
    int GetDropBaseRuneNum(int gachaIdx);
    int GetDropBaseRuneQuilty(int gachaIdx);
    /// Draws left before the guarantee.
    int LeftTimeForDropBase(int gachaIdx);
    ItemManager::ItemCountDic DropOneBaseRune(int gachaIdx);
    /// Whether `dic` holds a rune of at least the box's minimum quality.
    bool ContainDropBase(int gachaIdx, const ItemManager::ItemCountDic& dic);
    /// One or ten draws from the button's box with the pity rule; the items are not
    /// credited. Empty, with nothing counted, when the row lacks the box's entries.
    ItemManager::ItemCountDic RuneGacha(int gachaIdx);

    /// Logs a data error of the shop's tables once per text.
    void ReportDataError(const std::string& text);
    /// The entry `index` of a current drop row's list; nothing when the row or entry is missing.
    std::optional<int> CurDropEntry(config::IntList ShopNewDropGroupConfig::*list, int index) const;
    /// The entry of an item colour in a `CommonData` list by colour; nothing (logged) when absent.
    std::optional<float> ColourEntry(const std::vector<float>& list, int colour, const char* listName);

private:
    ShopNewProductPtr Build(const ShopNewConfig& row);
    /// Whether the current drop row holds the slot's entries; logged once when not.
    bool HasDropEntries(const ShopNewConfig& row);
    void ListProduct(std::vector<ShopNewProductPtr>& list, const ShopNewProductPtr& product);
    void OpenLists();
    std::int64_t CooldownEnd(const ShopNewConfig& row) const;
    std::optional<RuneBox::Rule> BoxRule(int gachaIdx);
    /// One number of the box's rule; 0 without a usable rule.
    int RulePart(int gachaIdx, int RuneBox::Rule::*part);
    int& GachaTimes(int box);
    int FragQuality(int frag);
    void Listen(bool on);

    const ShopNewDropGroupConfig* _curDrop = nullptr;
    const ShopNewRuneDropGroupConfig* _curRuneDrop = nullptr;
    const ShopNewChooseAbleFragConfig* _curChooseAbleFragConfig = nullptr;
    std::map<int, ShopNewProductPtr> _productDic;
    std::vector<ShopNewProductPtr> recommendProductList;
    std::vector<ShopNewProductPtr> evolutionProductList;
    std::map<int, std::vector<int>> catByQualityFragDic;
    std::set<std::string> reportedErrors;

    bool listening = false;
    bool newDayHooked = false;
    engine::HandlerKey updateKey{};
    engine::HandlerKey newDayKey{};
    MsgManager::Handler finishLevelHandler = MsgManager::MsgDelegate::Bind(this, &ShopNewManager::OnFinishLevel);
    MsgManager::Handler upgradeCommunityHandler =
        MsgManager::MsgDelegate::Bind(this, &ShopNewManager::OnUpgradeCommunity);
    MsgManager::Handler funcUnlockHandler = MsgManager::MsgDelegate::Bind(this, &ShopNewManager::OnFuncUnlock);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ShopNewLocalData;
using NuvoFramework::Persistent::ShopNewManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::ShopNewManager);
