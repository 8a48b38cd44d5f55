/*
 * Binds a combination activity to the config row its content names and keeps the function records
 * behind that row in step with the activity's life. ModifyConfigByServerConfig turns the content
 * into ConfigId, Config() looks the row up again at each call, and the Func getters use its
 * columns as record ids. Creation, linking and removal walk one slot table and register claims in
 * ActivityFuncOwners under instanceID, so a shared record outlives its first owner. Records must
 * be removed while the row still resolves, and server rows withdrawn while the content that
 * installed them is still set.
 */
#include "data/activities/ZarnetCombinationActivity.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "config/ActivityGachaConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/GachaByTotalTimesConfig.h"
#include "config/GiftPackByPoolConfig.h"
#include "config/PassRewardsByPoolConfig.h"
#include "config/TaskByPoolConfig.h"
#include "config/TrialLevelConfig.h"
#include "data/items/ItemManager.h"
#include "data/json/JsonMapper.h"
#include "data/activities/ActivityFuncOwners.h"
#include "data/activities/ActivityServerRows.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/TrialLevelManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/platform/SystemClock.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/ZarnetConfig.h"

namespace NuvoFramework::Persistent {

namespace {

using Func = ActivityFuncOwners::Func;

// One sub-function: the row's column, the table that must hold the id, and its manager.
struct FuncSlot {
    Func func;
    int CombinationActivityConfig::*column;
    bool (*inTable)(int id);
    void (*add)(int id);
    void (*remove)(int id);
    bool (*exists)(int id);
};

// Row supplies the table that is checked and Manager the records. The lambdas capture nothing,
// which lets them convert to the plain function pointers in FuncSlot.
template <class Row, class Manager>
constexpr FuncSlot Slot(Func func, int CombinationActivityConfig::*column) {
    return {func, column, [](int id) { return Row::ConfigDic().ContainsKey(id); },
            [](int id) { Manager::Instance().AddRecord(id); }, [](int id) { Manager::Instance().RemoveRecord(id); },
            [](int id) { return Manager::Instance().GetRecord(id) != nullptr; }};
}

// In the order the records are created and removed.
const FuncSlot Slots[] = {
    Slot<GachaByTotalTimesConfig, GachaByTotalTimesManager>(Func::Gacha, &CombinationActivityConfig::GachaConfigId),
    Slot<PassRewardsByPoolConfig, PassRewardsByPoolManager>(Func::PassReward,
                                                             &CombinationActivityConfig::PassRewardConfigId),
    Slot<TaskByPoolConfig, TaskByPoolManager>(Func::Task, &CombinationActivityConfig::TaskConfigId),
    Slot<TrialLevelConfig, TrialLevelManager>(Func::Trial, &CombinationActivityConfig::TrialLevelConfigId),
    Slot<GiftPackByPoolConfig, GiftPackByPoolManager>(Func::GiftPack, &CombinationActivityConfig::GiftPackConfigId),
};

// A null result means either that ConfigId names no row or that the manager has no record under
// the column's id; callers need not tell the two apart.
template <class Manager>
auto* RecordOf(const CombinationActivityConfig* config, int CombinationActivityConfig::*column) {
    return config ? Manager::Instance().GetRecord(config->*column) : nullptr;
}

}  // namespace

ZarnetCombinationActivity::~ZarnetCombinationActivity() {
    // A manager gone at shutdown holds no link; asking for it would make a new one.
    if (!PassRewardsByPoolManager::HasInstance() || !PassRewardsByPoolManager::Instance().LocalData()) return;
    // Goes through the records instead of asking FuncPassReward, because ConfigId or the row may
    // have changed since the link was made. A pass that another activity has since linked to
    // itself is left alone.
    for (auto& [id, pass] : PassRewardsByPoolManager::Instance().LocalData()->passRewardByPoolRecords)
        if (pass.IGetProgress == this) pass.IGetProgress = nullptr;
}

// Without a row the activity counts as locked. Only the first Unlock entry matters and the
// comparison is strict: with {100105}, stage 100105 is still locked and 100106 is not.
bool ZarnetCombinationActivity::IsUnlock() const {
    const CombinationActivityConfig* config = Config();
    return config && (config->Unlock.empty() || MainLevelManager::Instance().CurStage() > config->Unlock.front());
}

// The end is exclusive: at endTime itself the activity is already inactive.
bool ZarnetCombinationActivity::IsActive() const { return TimeTools::GetTimeStamp() < endTime && IsUnlock(); }

const CombinationActivityConfig* ZarnetCombinationActivity::Config() const {
    return Formula::GetConfig(CombinationActivityConfig::ConfigDic(), ConfigId);
}

std::int64_t ZarnetCombinationActivity::StartZero() const {
    const std::int64_t wallSeconds = TimeTools::GetDateTime(startTime).Date().WallMicroseconds() / 1000000;
    // The offset that holds at that midnight, which differs from the start's on a zone change day.
    const std::int64_t guess = wallSeconds - engine::SystemClock::LocalOffsetSeconds(startTime);
    // Example: if the start has offset 7200 but its midnight had 3600, the guess lies one hour
    // before the true midnight, where 3600 already holds, so the result is wallSeconds - 3600.
    return wallSeconds - engine::SystemClock::LocalOffsetSeconds(guess);
}

int ZarnetCombinationActivity::Day() const {
    const std::int64_t since = TimeTools::GetTimeStamp() - StartZero();
    // A clock set before the start day's midnight gives day 0, never a negative day.
    return since > 0 ? static_cast<int>(since / TimeTools::DaySeconds) : 0;
}

GachaByTotalTimes* ZarnetCombinationActivity::FuncGacha() const {
    return RecordOf<GachaByTotalTimesManager>(Config(), &CombinationActivityConfig::GachaConfigId);
}

PassRewardByPool* ZarnetCombinationActivity::FuncPassReward() const {
    return RecordOf<PassRewardsByPoolManager>(Config(), &CombinationActivityConfig::PassRewardConfigId);
}

TaskByPool* ZarnetCombinationActivity::FuncTask() const {
    return RecordOf<TaskByPoolManager>(Config(), &CombinationActivityConfig::TaskConfigId);
}

TrialLevel* ZarnetCombinationActivity::FuncTrial() const {
    return RecordOf<TrialLevelManager>(Config(), &CombinationActivityConfig::TrialLevelConfigId);
}

GiftPackByPool* ZarnetCombinationActivity::FuncGiftPack() const {
    return RecordOf<GiftPackByPoolManager>(Config(), &CombinationActivityConfig::GiftPackConfigId);
}

bool ZarnetCombinationActivity::HasGachaRewardUnClaim() const {
    const GachaByTotalTimes* gacha = FuncGacha();
    if (!gacha) return false;
    if (gacha->HasRewardUnClaim()) return true;
    // The row is not null here, since FuncGacha finds a record only through it.
    const CombinationActivityConfig* config = Config();
    const ActivityGachaConfig* extra = Formula::GetConfig(ActivityGachaConfig::ConfigDic(), config->ExtraActivityGachaConfigId);
    if (!extra) return false;
    ItemLocalData& items = ItemManager::Instance().Item();
    // Stops at the shorter list, so a level without both an item and a cost is ignored. Owning
    // exactly the cost is enough.
    for (std::size_t level = 0; level < extra->GachaLevelItems.size() && level < extra->GachaLevelItemsCost.size(); ++level)
        if (items.Item(extra->GachaLevelItems[level]) >= extra->GachaLevelItemsCost[level]) return true;
    return false;
}

bool ZarnetCombinationActivity::HasRewardUnClaim() const {
    if (const PassRewardByPool* pass = FuncPassReward(); pass && pass->HasRewardUnClaim()) return true;
    if (TaskByPool* pool = FuncTask(); pool && pool->HasRewardUnClaim()) return true;
    if (const TrialLevel* trial = FuncTrial(); trial && trial->HasRewardUnClaim()) return true;
    if (HasGachaRewardUnClaim()) return true;
    const GiftPackByPool* packs = FuncGiftPack();
    return packs && packs->HasRewardUnClaim();
}

int ZarnetCombinationActivity::GetProgress() const {
    const PassRewardByPool* pass = FuncPassReward();
    if (!pass) return 0;
    const CombinationActivityConfig* config = Config();
    int progress = 0;
    // Type 1 takes its progress from the tasks; without a task pool only the bought part remains.
    if (const TaskByPool* pool = FuncTask(); config->PassRewardUnlockType == 1 && pool) {
        progress = pool->Progress();
        // TaskRewardTimes counts extra shares: 10 progress with a value of 2 becomes 10 * 3 = 30.
        // Slot 1 multiplies whatever the value is, and at 0 that is times 1, which changes
        // nothing.
        if (pass->IsVipPurchased(1) || (config->TaskRewardTimes >= 1 && pass->IsVipPurchased(0)))
            progress *= config->TaskRewardTimes + 1;
    }
    // Day() starts at 0, so the first day already gives 1.
    if (config->PassRewardUnlockType == 2) progress += Day() + 1;
    return progress + PurchasedProgress;
}

int ZarnetCombinationActivity::GetCurPassRewardLevel() const {
    const PassRewardByPool* pass = FuncPassReward();
    return pass ? pass->GetLastUnlocked() : 0;
}

void ZarnetCombinationActivity::PurchaseProgress(int amount) {
    PurchasedProgress += amount;
    // The new total is stored before anyone is notified, so a listener that calls GetProgress gets
    // it.
    Save();
    Notify();
}

std::string ZarnetCombinationActivity::ServerRows() const { return ActivityServerRows::Filter(GetValue(0)); }

void ZarnetCombinationActivity::ModifyConfigByServerConfig() {
    const std::string rows = ServerRows();
    // With exceptions turned off, malformed text becomes a discarded value. That and the "null"
    // put in for an empty string are no objects, so both lead to the fallback row below.
    const nlohmann::json args = nlohmann::json::parse(rows.empty() ? "null" : rows, nullptr, false);
    const auto named = args.is_object() ? args.find(K_CombinationActivityConfigId) : args.end();
    // The range check refuses a number such as 3000000000 instead of cutting it to 32 bits. An id
    // written as the string "1" or as 1.0 is not an integer either and ends in the fallback.
    if (named != args.end() && named->is_number_integer() && std::in_range<std::int32_t>(named->get<std::int64_t>())) {
        ConfigId = named->get<std::int32_t>();
        // The rows are installed under instanceID, the same id that RevertConfigByServerConfig
        // passes to withdraw them.
        ZarnetConfig::Instance().AddServerXLSXConfig(rows, instanceID);
        return;
    }
    auto& table = CombinationActivityConfig::ConfigDic();
    // An empty table leaves ConfigId at 0. No server rows are installed on this path.
    ConfigId = table.begin() == table.end() ? 0 : table.begin()->first;
}

void ZarnetCombinationActivity::RevertConfigByServerConfig() {
    // The rows are worked out again from the current content, so this has to run before content is
    // replaced.
    const std::string rows = ServerRows();
    if (!rows.empty()) ZarnetConfig::Instance().RemoveServerXLSXConfig(rows, instanceID);
}

void ZarnetCombinationActivity::AddFuncs() {
    const CombinationActivityConfig* config = Config();
    if (!config) return;
    for (const FuncSlot& slot : Slots) {
        const int id = config->*slot.column;
        // An id that its table lacks is passed over without a claim, so a row may name just some
        // of the functions.
        if (!slot.inTable(id)) continue;
        // A record another stored activity holds is shared, not made again.
        if (!ActivityFuncOwners::Instance().HasOtherOwner(slot.func, id, instanceID) || !slot.exists(id)) slot.add(id);
        ActivityFuncOwners::Instance().Claim(slot.func, id, instanceID);
        // When activities share a pass, the last one to get here becomes its source of progress.
        if (slot.func == Func::PassReward) {
            if (PassRewardByPool* pass = FuncPassReward()) pass->IGetProgress = this;
        } else if (slot.func == Func::Task) {
            if (TaskByPool* pool = FuncTask()) {
                // The start midnight is set before the pool prepares its task progress for this
                // activity.
                pool->curActivityStartZero = StartZero();
                pool->InitPoolTaskProgressByActivity();
            }
        }
    }
}

// Gives up this activity's claim on each slot and deletes a record only when Release reports that
// it may go. The ids come from the row, so callers run this before they withdraw the server rows.
void ZarnetCombinationActivity::RemoveFuncs() {
    const CombinationActivityConfig* config = Config();
    if (!config) return;
    for (const FuncSlot& slot : Slots) {
        const int id = config->*slot.column;
        if (ActivityFuncOwners::Instance().Release(slot.func, id, instanceID)) slot.remove(id);
    }
}

// Unlike AddFuncs, this creates nothing and does not prepare the task progress again, so records
// that were loaded keep their state.
void ZarnetCombinationActivity::LinkFuncs() {
    const CombinationActivityConfig* config = Config();
    if (!config) return;
    for (const FuncSlot& slot : Slots)
        if (slot.exists(config->*slot.column)) ActivityFuncOwners::Instance().Claim(slot.func, config->*slot.column, instanceID);
    if (PassRewardByPool* pass = FuncPassReward()) pass->IGetProgress = this;
    if (TaskByPool* pool = FuncTask()) pool->curActivityStartZero = StartZero();
}

void ZarnetCombinationActivity::OnContentChanged(const Content& fresh) {
    // Withdrawing has to come first: once content is overwritten, the old rows can no longer be
    // worked out.
    RevertConfigByServerConfig();
    content = fresh;
    ModifyConfigByServerConfig();
}

// Removing and adding again starts a new run with new records. One that another activity still
// claims survives with its state, and a locked activity is left without records of its own.
void ZarnetCombinationActivity::ResetProfile() {
    if (Config()) RemoveFuncs();
    PurchasedProgress = 0;
    if (IsUnlock()) AddFuncs();
}

void ZarnetCombinationActivity::OnLoadAdd() {
    // Server rows are not saved.
    ModifyConfigByServerConfig();
    // Needs the ConfigId and the rows bound just above, since the record ids are read from them.
    LinkFuncs();
}

void ZarnetCombinationActivity::OnLoadEnded() {
    // The row has to be bound again just to learn which records to remove; the rows are withdrawn
    // once that is done.
    ModifyConfigByServerConfig();
    RemoveFuncs();
    RevertConfigByServerConfig();
}

void ZarnetCombinationActivity::OnRemove() {
    // Comes first because the server row may be what holds the record ids.
    RemoveFuncs();
    RevertConfigByServerConfig();
}

void ZarnetCombinationActivity::OnGameUpdate() {
    if (!IsUnlock()) return;
    // Not null, because IsUnlock is false without a row.
    const CombinationActivityConfig* config = Config();
    bool any = false;
    for (const FuncSlot& slot : Slots) {
        // One existing record is enough to show that this run was already set up, so most frames
        // end here.
        if (slot.exists(config->*slot.column)) return;
        any = any || slot.inTable(config->*slot.column);
    }
    // A row without functions would otherwise reset its bought progress every frame.
    if (any) ResetProfile();
}

std::string ZarnetCombinationActivity::ToJson() const { return ::data::JsonMapper::ToJson(*this); }

}  // namespace NuvoFramework::Persistent
