/*
 * Builds one pack object per table row, watches for packs that run out, and serves the lists of
 * packs on offer. `Install` connects the triggers and starts a routine that fills the list one
 * frame later; until then the lists are empty. Unlock times live in the local data record, while
 * the pack objects hold only the id and the expiry mark and can be rebuilt freely.
 * `OnGrowPackDataChanged` tells listeners to read the lists again.
 */
#include "data/offers/GrowPackManager.h"

#include <algorithm>
#include <set>

#include "config/GrowPacksConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"

namespace NuvoFramework::Persistent {

namespace {

// `Install` and `Unlisten` both walk this array, so a message added here is registered and
// released alike.
constexpr int BusTriggers[] = {BattleMsg::FinishMainLevel, BattleMsg::IAPPurchased, BattleMsg::UI_RoleUpgrade,
                               BattleMsg::UI_NewRoleUnlocked};

// Packs that end at the same time keep their table order, so the lists do not shuffle between
// calls.
GrowPackManager::PackList ByEnd(GrowPackManager::PackList list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->EndTime() < b->EndTime(); });
    return list;
}

/// Keeps the first pack of each exclusion group of 1 or more.
GrowPackManager::PackList RemoveMinTypeConflict(const GrowPackManager::PackList& list) {
    GrowPackManager::PackList kept;
    std::set<int> seen;
    for (const auto& pack : list) {
        const GrowPacksConfig* row = pack->Config();
        const int group = row ? row->MiniType : 0;
        // The order of the input decides who stays. Groups 1, 0, 1, 2 keep the first, second and
        // fourth pack; group 0 or a lost row never conflicts.
        if (group >= 1 && !seen.insert(group).second) continue;
        kept.push_back(pack);
    }
    return kept;
}

}  // namespace

void GrowPackManager::Install() {
    Unlisten();
    MsgManager& bus = MsgManager::Instance();
    bus.Register(BattleMsg::UnlockFunc, funcOpen_);
    for (int msg : BusTriggers) bus.Register(msg, unlockPass_);
    bus.Register(BattleMsg::IAPProductsReady, priceReady_);
    ItemManager::Instance().AddAllItemListener(itemChanged_);
    evolutionKey_ = CharacterManager::Instance().OnSkillEvolution.Add([this] { OnSkillEvolution(); });
    GameDriver* driver = GameDriver::Instance();
    updateKey_ = driver->UpdateEventHandler.Add([this] { Update(); });
    init_ = driver->StartRoutine(Init());
    installed_ = true;
}

void GrowPackManager::Uninstall() {
    OnGrowPackDataChanged.Clear();
    growPackList.clear();
    Unlisten();
}

void GrowPackManager::Unlisten() {
    if (!installed_) return;
    installed_ = false;
    if (MsgManager::HasInstance()) {
        MsgManager& bus = MsgManager::Instance();
        bus.UnRegister(BattleMsg::UnlockFunc, funcOpen_);
        for (int msg : BusTriggers) bus.UnRegister(msg, unlockPass_);
        bus.UnRegister(BattleMsg::IAPProductsReady, priceReady_);
    }
    if (ItemManager::HasInstance()) ItemManager::Instance().RemoveAllItemListener(itemChanged_);
    if (CharacterManager::HasInstance()) CharacterManager::Instance().OnSkillEvolution.Remove(evolutionKey_);
    if (GameDriver::HasInstance()) {
        GameDriver::Instance()->UpdateEventHandler.Remove(updateKey_);
        // An uninstall before the next frame must stop the routine, or it would fill the list
        // again afterwards.
        GameDriver::Instance()->StopRoutine(init_);
    }
}

engine::Routine GrowPackManager::Init() {
    co_await engine::NextFrame{};
    InitData();
}

void GrowPackManager::InitData() {
    // New objects start with `Expired` false, so a pack that ran out earlier is reported once more
    // after each rebuild.
    growPackList.clear();
    for (const GrowPacksConfig* row : GrowPacksConfig::ConfigList()) growPackList.push_back(std::make_shared<GrowPack>(row->ID));
    TryToUnlockPacks();
    OnGrowPackDataChanged();
}

GrowPackLocalData& GrowPackManager::Data() {
    if (!_localData) _localData = std::make_shared<GrowPackLocalData>();
    return *_localData;
}

// Reading creates no record: without one, every pack counts as locked and its end is -1.
bool GrowPackManager::IsUnlockId(int id) const { return _localData && _localData->unLockTimeDic.contains(id); }

std::int64_t GrowPackManager::EndTimeOf(int id) const {
    if (!_localData) return -1;
    const auto found = _localData->unLockTimeDic.find(id);
    return found == _localData->unLockTimeDic.end() ? -1 : found->second;
}

void GrowPackManager::Update() {
    for (const auto& pack : growPackList) {
        if (pack->Expired || !pack->Expire()) continue;
        // A listener of the report may clear the list: the pack stays alive through it.
        const std::shared_ptr<GrowPack> keep = pack;
        ExpirePack(*keep);
        // One pack is handled per frame. The loop must not go on, since a listener may have
        // changed the list; a second pack that ran out is found on the next frame.
        return;
    }
}

void GrowPackManager::ExpirePack(GrowPack& pack) {
    // The null argument picks the message overload, which raises the event itself when something
    // unlocks, so listeners can be called twice here.
    TryToUnlockPacks(nullptr);
    OnGrowPackDataChanged();
    // Without this mark `Update` would report the same pack on every frame.
    pack.Expired = true;
}

void GrowPackManager::PurchasedPack(const GrowPack&) { OnGrowPackDataChanged(); }

void GrowPackManager::RefreshFuncOpen(MsgArgs* args) {
    if (args && args->Get<int>(0) == FUNC_ID) OnGrowPackDataChanged();
}

void GrowPackManager::RefreshIapPriceReady(MsgArgs*) { OnGrowPackDataChanged(); }

void GrowPackManager::TryToUnlockPacks(MsgArgs*) {
    // The list is empty before `Init` has run and after `Uninstall`; messages arriving then do
    // nothing.
    if (growPackList.empty()) return;
    if (TryToUnlockPacks()) OnGrowPackDataChanged();
}

void GrowPackManager::OnItemNumChanged(int, int) { TryToUnlockPacks(); }

void GrowPackManager::OnSkillEvolution() { TryToUnlockPacks(); }

GrowPackManager::PackList GrowPackManager::OnOffer(GrowPackType type) const {
    PackList list;
    for (const auto& pack : growPackList)
        if (pack->Type() == static_cast<int>(type) && pack->IsOnOffer()) list.push_back(pack);
    return ByEnd(std::move(list));
}

GrowPackManager::PackList GrowPackManager::ActivePackList() const {
    // `LEGENDCHAR` packs go first so that they win a shared exclusion group, even against a
    // `CHARACTER` pack that ends sooner.
    PackList list = OnOffer(GrowPackType::LEGENDCHAR);
    const PackList roles = OnOffer(GrowPackType::CHARACTER);
    list.insert(list.end(), roles.begin(), roles.end());
    return RemoveMinTypeConflict(list);
}

std::shared_ptr<GrowPack> GrowPackManager::ExpireFirst() const {
    const PackList list = ActivePackList();
    // The list is sorted within each kind, not across both: ends of 500 (`LEGENDCHAR`) and 300
    // (`CHARACTER`) stay in that order, so the front is not always the earliest.
    const auto first = std::min_element(list.begin(), list.end(),
                                        [](const auto& a, const auto& b) { return a->EndTime() < b->EndTime(); });
    return first == list.end() ? nullptr : *first;
}

GrowPackManager::PackList GrowPackManager::ActiveResoucePackList() const {
    // Sorted by end before filtering, so of two packs in one group ending at 300 and 200 the one
    // at 200 stays.
    return RemoveMinTypeConflict(OnOffer(GrowPackType::RESOURCE));
}

GrowPackManager::PackList GrowPackManager::ActiveChapterPackList() const {
    return RemoveMinTypeConflict(OnOffer(GrowPackType::CHAPTER));
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::GrowPackManager);
