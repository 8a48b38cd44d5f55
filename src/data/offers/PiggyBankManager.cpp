/*
 * Carries one saved record through the rows of the phase table. Savings raise the progress,
 * reaching the target sets an end time, and a purchase or a passed end time moves the index to the
 * next row. Install waits either for the end of data installation or for the unlock message, and
 * both lead to CreateCurPhase, which turns the saved index into the phase held in memory. A
 * PiggyBankPhase holds just an id, so its progress answers change as soon as the manager's record
 * does.
 */
#include "data/offers/PiggyBankManager.h"

#include <algorithm>

#include "config/Configs.h"
#include "config/PiggyBankConfig.h"
#include "data/DataManager.h"
#include "data/purchases/IapManager.h"
#include "data/account/OpenFuncManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {

const PiggyBankLocalData& Saved() { return PiggyBankManager::Instance().Data(); }

// Built afresh for both registering and unregistering, so removal relies on two binds of the same
// object and method comparing equal.
MsgManager::Handler UnlockHandler() {
    return MsgManager::MsgDelegate::Bind(&PiggyBankManager::Instance(), &PiggyBankManager::RefreshFuncOpen);
}
MsgManager::Handler PurchasedHandler() {
    return MsgManager::MsgDelegate::Bind(&PiggyBankManager::Instance(), &PiggyBankManager::IapPurchased);
}

}  // namespace

// Phase.

const PiggyBankConfig* PiggyBankPhase::Config() const { return Formula::GetConfig(Configs::PiggyBankConfigDict(), m_id); }

// A missing row gives 0, which makes IsFull true. With no end time set, Expire is then true as
// well, and the next Update passes over the phase.
int PiggyBankPhase::TotalProgress() const {
    const PiggyBankConfig* row = Config();
    return row ? row->Target - row->Start : 0;
}

int PiggyBankPhase::CurProgress() const {
    const PiggyBankConfig* row = Config();
    return (row ? row->Start : 0) + Saved().CurProgress;
}

float PiggyBankPhase::ProgressPer() const {
    const int total = TotalProgress();
    // A phase with nothing to save is full; the fill must not divide by its empty span.
    if (total <= 0) return 1;
    // Without the casts, integer division would show 0 until the bank is full: 240 saved of 300
    // must give 0.8.
    return static_cast<float>(Saved().CurProgress) / static_cast<float>(total);
}

bool PiggyBankPhase::IsFull() const { return Saved().CurProgress >= TotalProgress(); }

// The comparison is strict, so the phase is still buyable during the second of its end time.
bool PiggyBankPhase::Expire() const { return IsFull() && Saved().CurEndTimeStamp < TimeTools::GetTimeStamp(); }

std::shared_ptr<IapProduct> PiggyBankPhase::Product() const {
    const PiggyBankConfig* row = Config();
    const IapManager::ProductPtr* product = row ? IapManager::Instance().ProductsDic().TryGet(row->PackId) : nullptr;
    return product ? *product : nullptr;
}

bool PiggyBankPhase::IsPurchased() const {
    const std::shared_ptr<IapProduct> product = Product();
    return product && product->Record();
}

bool PiggyBankPhase::CanPopup() const {
    const PiggyBankConfig* row = Config();
    return row && Saved().CurPopupCount < row->PopupNum;
}

// Manager.

PiggyBankLocalData& PiggyBankManager::Data() {
    if (!_localData) _localData = std::make_shared<PiggyBankLocalData>();
    return *_localData;
}

void PiggyBankManager::Install() {
    // Drops earlier registrations first, so a repeated Install does not handle one event twice.
    StopListening();
    if (OpenFuncManager::Instance().IsFuncOpen(FUNC_ID)) {
        DataManager::Instance().DataInstallEnd.Add(this, &PiggyBankManager::Init);
        waitingInstallEnd = true;
    } else {
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, UnlockHandler());
        waitingUnlock = true;
    }
    MsgManager::Instance().Register(BattleMsg::IAPPurchased, PurchasedHandler());
    updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { Update(); });
    listening = true;
}

void PiggyBankManager::StopListening() {
    // The other singletons may be gone by the time this runs, so each is asked for before it is
    // used. The flags are cleared either way, which makes a second call harmless.
    if (waitingInstallEnd && DataManager::HasInstance()) DataManager::Instance().DataInstallEnd.Remove(this, &PiggyBankManager::Init);
    waitingInstallEnd = false;
    if (waitingUnlock && MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, UnlockHandler());
    waitingUnlock = false;
    if (listening) {
        if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::IAPPurchased, PurchasedHandler());
        if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
    }
    listening = false;
}

void PiggyBankManager::Uninstall() {
    StopListening();
    curPhase.reset();
    // Subscribers are dropped too and must subscribe again after a later Install. The saved record
    // is left as it is.
    OnPiggyBankDataChanged.Clear();
}

void PiggyBankManager::Init() {
    if (waitingInstallEnd) DataManager::Instance().DataInstallEnd.Remove(this, &PiggyBankManager::Init);
    waitingInstallEnd = false;
    CreateCurPhase();
}

void PiggyBankManager::RefreshFuncOpen(MsgArgs* args) {
    const std::any* arg = args ? args->Get(0) : nullptr;
    const int* func = arg ? std::any_cast<int>(arg) : nullptr;
    // The message is sent for other features as well. The pointer form of any_cast gives null for
    // an argument that is not an int, where the reference form would throw.
    if (!func || *func != FUNC_ID) return;
    CreateCurPhase();
    MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, UnlockHandler());
    waitingUnlock = false;
}

void PiggyBankManager::CreateCurPhase() {
    const std::vector<PiggyBankConfig*>& rows = Configs::PiggyBankConfigList();
    const int idx = Data().CurPhaseIdx;
    // Once the last phase is done the index equals the row count and no phase is made. The index
    // stays saved, so a row appended to the table later would be picked up.
    if (idx >= 0 && static_cast<std::size_t>(idx) < rows.size()) curPhase.emplace(rows[static_cast<std::size_t>(idx)]->ID);
    else curPhase.reset();
    // Comes before the event, so listeners already see the end time of an empty-span phase.
    StartEmptyPhaseTimer();
    OnPiggyBankDataChanged();
    if (!curPhase) return;
    oldProgressPer = curPhase->ProgressPer();
    oldProgress = curPhase->CurProgress();
}

void PiggyBankManager::StartEmptyPhaseTimer() {
    // A phase with nothing to save is full from its start; without a timer it would
    // expire on the next frame instead of staying buyable.
    const PiggyBankConfig* row = curPhase ? curPhase->Config() : nullptr;
    PiggyBankLocalData& data = Data();
    // An end time already set is kept, so restarting the game does not lengthen the offer.
    if (!row || !curPhase->IsFull() || data.CurEndTimeStamp != 0) return;
    data.CurEndTimeStamp = TimeTools::GetTimeStamp() + std::int64_t{row->During} * 3600;
    data.SaveFlag();
}

void PiggyBankManager::AddProgress(int progress) {
    if (!curPhase) return;
    const PiggyBankPhase& phase = *curPhase;
    // Taken before the full check: a win into a full bank then animates from full, not from the
    // saving before it.
    oldProgressPer = phase.ProgressPer();
    oldProgress = phase.CurProgress();
    if (phase.IsFull()) return;
    const PiggyBankConfig* row = phase.Config();
    if (!row) return;
    if (progress < 1) progress = row->PiggyBankSave;
    PiggyBankLocalData& data = Data();
    // Capped at the span: with 240 of 300 saved, adding 120 gives 300 and the rest is lost.
    data.CurProgress = std::min(data.CurProgress + progress, phase.TotalProgress());
    // Reached just by the saving that fills the bank, since a full phase returned above. During is
    // in hours, so 10 adds 36000 seconds.
    if (phase.IsFull()) data.CurEndTimeStamp = TimeTools::GetTimeStamp() + std::int64_t{row->During} * 3600;
    data.SaveFlag();
    OnPiggyBankDataChanged();
}

void PiggyBankManager::AddPopupCount() {
    ++Data().CurPopupCount;
    Data().SaveFlag();
}

void PiggyBankManager::IapPurchased(MsgArgs* args) {
    const IapManager::ProductPtr product = args ? args->Get<IapManager::ProductPtr>(0) : nullptr;
    // Compares product objects, not ids.
    if (!curPhase || !product || product != curPhase->Product()) return;
    RefreshNewPhase();
}

void PiggyBankManager::RefreshNewPhase() {
    PiggyBankLocalData& data = Data();
    ++data.CurPhaseIdx;
    // Must be zeroed before CreateCurPhase: a leftover end time would stop StartEmptyPhaseTimer
    // from giving an empty-span phase its own hours.
    data.CurEndTimeStamp = 0;
    data.CurPopupCount = 0;
    data.CurProgress = 0;
    data.SaveFlag();
    CreateCurPhase();
}

void PiggyBankManager::Update() {
    if (curPhase && curPhase->Expire()) RefreshNewPhase();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::PiggyBankManager);
