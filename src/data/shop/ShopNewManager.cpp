/*
 * Keeps the shop's product lists in step with the progress rows, the save and the clock.
 * Installing hooks the message bus and the frame update and picks the current rows, and the lists
 * are built only once the shop's feature is open. Products are in-memory objects rebuilt from
 * config, while the saved records, keyed by slot ID, carry draws, purchase counts and cooldowns
 * from one build to the next. Rows must be picked before lists are built, because each slot is
 * checked against the current drop row. After that the frame update compares saved end times with
 * the clock and redraws what has run out.
 */
#include "data/shop/ShopNewManager.h"

#include "config/ItemConfig.h"
#include "config/ProgressRows.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/ScratchList.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "framework/TimeTools.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

namespace {

template <class Row>
const Row* CurrentRow() {
    return ProgressRows::Current(Row::ConfigList(), MainLevelManager::Instance().CurStage(),
                                 CommunityManager::Instance().CommunityLevel());
}

// The pointer form of `any_cast` yields null on a type mismatch instead of throwing, so null args,
// a null first value and a value that is not an int all read as 0.
int FirstInt(MsgArgs* args) {
    const std::any* first = args ? args->Get(0) : nullptr;
    const int* value = first ? std::any_cast<int>(first) : nullptr;
    return value ? *value : 0;
}

void Broadcast(int msg, MsgArgs::Array values = {}) {
    MsgArgs args(std::move(values));
    MsgManager::Instance().Broadcast(msg, &args);
}

}  // namespace

ShopNewLocalData& ShopNewManager::Data() {
    if (!_localData) _localData = std::make_shared<ShopNewLocalData>();
    return *_localData;
}

void ShopNewManager::Listen(bool on) {
    MsgManager& bus = MsgManager::Instance();
    // Dropping the old registrations first makes a second `Listen(true)` leave one handler per
    // message rather than two.
    bus.UnRegister(BattleMsg::FinishMainLevel, finishLevelHandler);
    bus.UnRegister(BattleMsg::CommunityBuildUpgrade, upgradeCommunityHandler);
    bus.UnRegister(BattleMsg::UnlockFunc, funcUnlockHandler);
    // `updateKey` means something only while `listening` is true, so the flag guards the removal.
    // The `HasInstance` test keeps teardown from reaching for a driver that is already gone.
    if (listening && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
    listening = false;
    if (!on) return;
    updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnUpdate(); });
    listening = true;
    bus.Register(BattleMsg::FinishMainLevel, finishLevelHandler);
    bus.Register(BattleMsg::CommunityBuildUpgrade, upgradeCommunityHandler);
    bus.Register(BattleMsg::UnlockFunc, funcUnlockHandler);
}

void ShopNewManager::Install() {
    Listen(true);
    // Must run before `OpenLists`: with `_curDrop` still null, `HasDropEntries` would turn down
    // every slot and both lists would come out empty.
    OnNewDropConfigChanged();
    if (OpenFuncManager::Instance().IsFuncOpen(SHOP_FUNC_ID)) {
        OpenLists();
        FuncRecordManager& records = FuncRecordManager::Instance();
        // A repeated install replaces its earlier hook, otherwise `Initialize` would run twice on
        // each new day.
        if (newDayHooked) records.NewDayAction.Remove(newDayKey);
        newDayKey = records.NewDayAction.Add([this] { Initialize(); });
        newDayHooked = true;
    }
    OnNewDropConfigChanged();
}

void ShopNewManager::Uninstall() {
    OnRuneGachaDataChanged.Clear();
    Listen(false);
    if (newDayHooked && FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(newDayKey);
    newDayHooked = false;
    _productDic.clear();
    recommendProductList.clear();
    evolutionProductList.clear();
    _curDrop = nullptr;
    _curRuneDrop = nullptr;
    // With the row pointer back at null, the next install that finds a row sees it as changed, and
    // so drops the cached fragment lists and the chosen fragment.
    _curChooseAbleFragConfig = nullptr;
}

void ShopNewManager::OpenLists() {
    // `Initialize` clears `_productDic`, so it has to come before the recommended list is built;
    // the other way round would wipe that list's entries from the dictionary.
    Initialize();
    // The day record picks the branch: `NewDay` resets the refresh allowances and purchase counts
    // and then saves the record, while `IniteRecommend(false)` restores the draws already saved.
    if (FuncRecordManager::Instance().IsOneOpenFunc(RecommendDayRecord)) NewDay();
    else IniteRecommend(false);
}

void ShopNewManager::OnFuncUnlock(MsgArgs* args) {
    // A message without an int reads as 0, which is not the shop's ID, so it is ignored.
    if (FirstInt(args) == SHOP_FUNC_ID) OpenLists();
}

const ShopNewDropGroupConfig* ShopNewManager::GetCurDropConfig() const { return CurrentRow<ShopNewDropGroupConfig>(); }
const ShopNewRuneDropGroupConfig* ShopNewManager::GetCurRuneDropConfig() const {
    return CurrentRow<ShopNewRuneDropGroupConfig>();
}
const ShopNewChooseAbleFragConfig* ShopNewManager::GetCurChooseAbleFragConfig() const {
    return CurrentRow<ShopNewChooseAbleFragConfig>();
}

// Runs after every finished level and community upgrade, so it must be cheap to repeat when no row
// changes. It only removes slots from the lists; a slot that a new row starts to cover appears
// when its list is next built.
void ShopNewManager::OnNewDropConfigChanged(MsgArgs*) {
    _curDrop = GetCurDropConfig();
    _curRuneDrop = GetCurRuneDropConfig();
    const ShopNewChooseAbleFragConfig* frag = GetCurChooseAbleFragConfig();
    // Rows are compared by address, so progress that stays within the same row keeps the player's
    // chosen fragment and the cached lists.
    if (frag != _curChooseAbleFragConfig) {
        _curChooseAbleFragConfig = frag;
        catByQualityFragDic.clear();
        ChoosedFrag = -1;
    }
    // Listed slots read the new row at once; one the row does not cover is no longer sold.
    for (auto* list : {&recommendProductList, &evolutionProductList})
        std::erase_if(*list, [this](const ShopNewProductPtr& p) { return !HasDropEntries(*p->config); });
}

void ShopNewManager::Initialize() {
    _productDic.clear();
    IniteEvolution();
    ShopNewLocalData& data = Data();
    // A save with fewer counters than boxes keeps the ones it has.
    if (data.runGachaTimes.size() < 2) data.runGachaTimes.resize(2, 0);
    data.SaveFlag();
}

void ShopNewManager::NewDay() {
    ShopNewLocalData& data = Data();
    const CommonData& common = CommonData::Current();
    data.RecommendFreeRefresh = common.RecommendFreeRefreshNum;
    data.RecommendVideoRefresh = common.RecommendVideoRefreshNum;
    IniteRecommend(true);
    // Moves the due time ahead of the clock. With an old time left in the save, `UpdateRecommend`
    // would refresh the new list again on the next frame.
    data.RecommendNextRefreshTime = TimeTools::GetTimeStamp() + common.RecommendRefreshTime;
    data.SaveFlag();
    FuncRecordManager::Instance().SaveOneOpenFunc(RecommendDayRecord, -2);
    SDKHelper::Instance().Dot(DotID::RecommendRefresh, {static_cast<int>(DOT_ClaimWay::Normal), -1});
}

bool ShopNewManager::HasDropEntries(const ShopNewConfig& row) {
    // Slot IDs count from 1, so a slot needs lists at least as long as its ID: slot 5 needs five
    // entries. An ID below 1 asks for `SIZE_MAX` entries and is therefore never covered.
    const std::size_t need = row.ID < 1 ? SIZE_MAX : static_cast<std::size_t>(row.ID);
    const ShopNewDropGroupConfig* drop = _curDrop;
    bool covered = drop && drop->DropGroupsNumber.size() >= need;
    // Shard slots (`Type` -1) need a drop group beside the count, while other slots need both gem
    // value lists instead.
    if (covered && row.Type == -1) covered = drop->DropGroups.size() >= need;
    if (covered && row.Type != -1) covered = drop->GemValue.size() >= need && drop->GemValuePre.size() >= need;
    if (!covered)
        ReportDataError("策划！！！ShopNewDropGroupConfig" + std::to_string(drop ? drop->ID : 0) +
                        "缺少商品" + std::to_string(row.ID) + "的配置，商品不上架");
    return covered;
}

ShopNewProductPtr ShopNewManager::Build(const ShopNewConfig& row) {
    auto product = std::make_shared<ShopNewProduct>(row);
    // A shard slot's item is left open here, as it comes from a draw or from the saved record.
    if (!product->IsHeroSharp()) product->typeId = row.Type;
    return product;
}

void ShopNewManager::ListProduct(std::vector<ShopNewProductPtr>& list, const ShopNewProductPtr& product) {
    list.push_back(product);
    // A slot whose `Category` is neither 1 nor 2 goes into both lists as two separate products,
    // and the dictionary keeps the one listed last.
    _productDic[product->config->ID] = product;
}

void ShopNewManager::IniteRecommend(bool isNewDay) {
    recommendProductList.clear();
    ShopNewLocalData& data = Data();
    for (const ShopNewConfig* row : ShopNewConfig::ConfigList()) {
        if (row->Category == 2) continue;
        // The reset stands before the filters below, so the count of a slot that is not listed
        // today is cleared too.
        if (isNewDay) {
            auto found = data.recordsPurchase.find(row->ID);
            if (found != data.recordsPurchase.end()) {
                found->second.purchasedCount = 0;
                data.SaveFlag();
            }
        }
        // A purchase count of 0 takes an ordinary slot off sale, but shard slots are listed
        // whatever the count says.
        if (row->PurchaseCount == 0 && row->Type != -1) continue;
        if (!HasDropEntries(*row)) continue;
        ShopNewProductPtr product = Build(*row);
        if (product->IsHeroSharp()) {
            auto [record, fresh] = data.recordsRefresh.try_emplace(row->ID);
            if (fresh) record->second.id = row->ID;
            // A slot added to the table since today's first start has never been drawn.
            if (isNewDay || record->second.heroSharpType == 0) {
                // A `Category` 1 slot draws a new shard here at once. A slot shared with the
                // evolution list is still held to its cooldown and gets its saved shard back until
                // that has passed.
                TryToRefreshNewHeroSharp(product);
            } else {
                product->typeId = record->second.heroSharpType;
                product->typeNum = record->second.heroSharpNum;
            }
        }
        ListProduct(recommendProductList, product);
    }
}

void ShopNewManager::IniteEvolution() {
    evolutionProductList.clear();
    for (const ShopNewConfig* row : ShopNewConfig::ConfigList()) {
        if (row->Category == 1) continue;
        if (row->PurchaseCount == 0 && row->Type != -1) continue;
        if (!HasDropEntries(*row)) continue;
        ShopNewProductPtr product = Build(*row);
        // No new-day test is needed, since the call itself chooses between restoring and drawing.
        // Rebuilding the list in the middle of a cooldown therefore shows the same shard.
        if (product->IsHeroSharp()) TryToRefreshNewHeroSharp(product);
        ListProduct(evolutionProductList, product);
    }
}

// `Category` 1 slots have no cooldown and get -1. `PurchaseTimer` is in minutes and timestamps are
// in seconds, so a timer of 30 ends 1800 seconds from now. The cast comes before the
// multiplication, so a large timer cannot overflow an int. A timer of 0 falls back to `NextDay0`.
std::int64_t ShopNewManager::CooldownEnd(const ShopNewConfig& row) const {
    if (row.Category == 1) return -1;
    if (row.PurchaseTimer != 0) return TimeTools::GetTimeStamp() + static_cast<std::int64_t>(row.PurchaseTimer) * 60;
    return TimeTools::NextDay0();
}

void ShopNewManager::TryToRefreshNewHeroSharp(const ShopNewProductPtr& product) {
    const ShopNewConfig& row = *product->config;
    ShopNewLocalData& data = Data();
    auto [slot, fresh] = data.recordsRefresh.try_emplace(row.ID);
    ShopRefreshRecord& record = slot->second;
    if (fresh) record.id = row.ID;
    // The comparison is strict: a cooldown that ends at second 1000 is first due at 1001.
    const bool due = row.Category == 1 || record.cdEndTimeStamp < TimeTools::GetTimeStamp();
    if (!due) {
        product->typeId = record.heroSharpType;
        product->typeNum = record.heroSharpNum;
        return;
    }
    // The draw lands in the product and is then copied to the record, which is what later list
    // builds restore from.
    RefreshNewHeroSharp(*product);
    record.heroSharpType = product->typeId;
    record.heroSharpNum = product->typeNum;
    const ItemConfig* item = ItemConfig::GetConfigByID(product->typeId);
    const std::optional<float> chance = ColourEntry(CommonData::Current().DiscountProbabilityListByQuality,
                                                    item ? item->Color : 0, "DiscountProbabilityListByQuality");
    // The discount is rolled once per draw and stored with it. At a chance of 0.25, a roll of 0.2
    // sets the flag and a roll of 0.3 clears it. An unknown item or a colour without an entry
    // gives no discount.
    record.discountFlag = chance && RandomHelper::RandFloat01() < *chance ? 1 : 0;
    record.cdEndTimeStamp = CooldownEnd(row);
    // The slot's other list entry sells the same draw.
    for (auto* list : {&recommendProductList, &evolutionProductList})
        for (const ShopNewProductPtr& other : *list)
            if (other != product && other->config->ID == row.ID) {
                other->typeId = product->typeId;
                other->typeNum = product->typeNum;
            }
    // The record is complete and written before the broadcast, so listeners read the new draw and
    // not the old one.
    data.SaveFlag();
    data.SaveImmit();
    Broadcast(BattleMsg::ShopNewHeroSharpRefreshed, {product});
}

void ShopNewManager::RefreshNewHeroSharp(ShopNewProduct& product) {
    const int i = product.IndexInDropGroupConfig();
    const std::optional<int> group = CurDropEntry(&ShopNewDropGroupConfig::DropGroups, i);
    const std::optional<int> count = CurDropEntry(&ShopNewDropGroupConfig::DropGroupsNumber, i);
    ItemManager::ItemCountDic drawn;
    if (group && count) ItemManager::Instance().DropItemSplit(*group, *count, drawn);
    if (drawn.empty()) {
        product.typeId = EmptyDrawItem;
        product.typeNum = EmptyDrawNum;
        return;
    }
    // Only the first entry of the drop is sold; further items in the same result are ignored.
    product.typeId = drawn.begin()->first;
    product.typeNum = drawn.begin()->second;
}

void ShopNewManager::OnUpdate() {
    UpdateRecommend();
    UpdateEvolution();
}

void ShopNewManager::UpdateRecommend() {
    // The list is empty until the shop opens, so a locked shop neither draws nor moves its refresh
    // time.
    if (!recommendProductList.empty() && Data().RecommendNextRefreshTime < TimeTools::GetTimeStamp())
        RefreshReCommenAuto();
}

void ShopNewManager::UpdateEvolution() {
    const std::int64_t now = TimeTools::GetTimeStamp();
    // A draw may rebuild nothing, but it writes into records; walk a copy all the same.
    engine::ScratchList<ShopNewProductPtr> products;
    products->assign(evolutionProductList.begin(), evolutionProductList.end());
    for (const ShopNewProductPtr& product : *products) {
        if (!product->IsHeroSharp()) continue;
        const ShopRefreshRecord* record = product->refreshRecord();
        // Checking the time here keeps the per-frame cost low. A draw moves the end time forward,
        // so the same slot does not draw again on the next frame.
        if (record && record->cdEndTimeStamp < now) TryToRefreshNewHeroSharp(product);
    }
}

void ShopNewManager::RefreshRecommend() {
    ShopNewLocalData& data = Data();
    // Each draw broadcasts from inside the loop, and a handler that changed the list would
    // invalidate the iteration, so a copy is walked.
    const std::vector<ShopNewProductPtr> products = recommendProductList;
    for (const ShopNewProductPtr& product : products) {
        if (ShopPurchaseRecord* record = product->purchaseRecord()) record->purchasedCount = 0;
        if (product->IsHeroSharp()) TryToRefreshNewHeroSharp(product);
    }
    // Manual refreshes restart the timer as well. With a refresh time of 3600, a refresh at second
    // 1000 sets 4600, and the automatic one follows in the first frame after that second.
    data.RecommendNextRefreshTime = TimeTools::GetTimeStamp() + CommonData::Current().RecommendRefreshTime;
    data.SaveFlag();
    Broadcast(BattleMsg::RecommendRefresh);
}

void ShopNewManager::RefreshReCommenAuto() {
    RefreshRecommend();
    SDKHelper::Instance().Dot(DotID::RecommendRefresh, {static_cast<int>(DOT_ClaimWay::Normal), -1});
}

void ShopNewManager::RefreshRecommenVideo(DOT_ClaimWay dOT_ClaimWay) {
    ShopNewLocalData& data = Data();
    // Counted down before the refresh, so listeners to its broadcast already see the reduced
    // number. Nothing here stops it from going below 0.
    --data.RecommendVideoRefresh;
    RefreshRecommend();
    data.SaveFlag();
    SDKHelper::Instance().Dot(DotID::RecommendRefresh, {static_cast<int>(dOT_ClaimWay), data.RecommendVideoRefresh});
}

void ShopNewManager::PurchaseRecommen(ShopNewProduct& product) {
    ShopNewLocalData& data = Data();
    auto [slot, fresh] = data.recordsPurchase.try_emplace(product.config->ID);
    if (fresh) slot->second.id = product.config->ID;
    // Sets the count instead of adding to it, so a repeated call still leaves 1. It sets no
    // cooldown; `RefreshRecommend` or a new day puts the slot back on sale.
    slot->second.purchasedCount = 1;
    data.SaveFlag();
}

void ShopNewManager::PurchaseProduct(ShopNewProduct& product) {
    // Shard slots leave no purchase record on this path.
    if (!product.IsHeroSharp()) CreatePurchaseRecord(product);
}

void ShopNewManager::CreatePurchaseRecord(ShopNewProduct& product) {
    ShopNewLocalData& data = Data();
    auto [slot, fresh] = data.recordsPurchase.try_emplace(product.config->ID);
    ShopPurchaseRecord& record = slot->second;
    if (fresh) record.id = product.config->ID;
    ++record.purchasedCount;
    // Every purchase restarts the cooldown: with a timer of 30, buying again after 10 minutes
    // means waiting a full 30 from then.
    record.cdEndTimeStamp = CooldownEnd(*product.config);
    data.SaveFlag();
    data.SaveImmit();
}

ShopNewProductPtr ShopNewManager::ProductOf(int id) const {
    auto it = _productDic.find(id);
    return it == _productDic.end() ? nullptr : it->second;
}

void ShopNewManager::ReportDataError(const std::string& text) {
    // `insert` reports success only for a new text, so a check that fails repeatedly logs once.
    // Texts that name the row ID are logged again for a different row.
    if (reportedErrors.insert(text).second) Log::Error(text, LogColor::red);
}

// The pointer to member lets one bounds check serve every int list of the row. `index` counts from
// 0 here, unlike slot IDs.
std::optional<int> ShopNewManager::CurDropEntry(config::IntList ShopNewDropGroupConfig::*list, int index) const {
    if (!_curDrop || index < 0) return std::nullopt;
    const config::IntList& values = _curDrop->*list;
    if (static_cast<std::size_t>(index) >= values.size()) return std::nullopt;
    return values[static_cast<std::size_t>(index)];
}

std::optional<float> ShopNewManager::ColourEntry(const std::vector<float>& list, int colour, const char* listName) {
    // Colours count from 1, so colour 3 reads `list[2]`. Colour 0, which callers pass for an
    // unknown item, is reported and gives nothing.
    if (colour >= 1 && static_cast<std::size_t>(colour) <= list.size()) return list[static_cast<std::size_t>(colour) - 1];
    ReportDataError("策划！！！CommonData." + std::string(listName) + "缺少品质" + std::to_string(colour) + "的配置");
    return std::nullopt;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::ShopNewManager);
