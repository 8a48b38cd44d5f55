#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "data/BaseFuncManager.h"
#include "engine/core/Delegate.h"

struct PiggyBankConfig;
class MsgArgs;

namespace NuvoFramework::Persistent {

class IapProduct;

/// The piggy bank's progress through its phases; every field is of the current phase.
struct PiggyBankLocalData : LocalDataRecord<PiggyBankLocalData> {
    using Self = PiggyBankLocalData;
    /// Index of the current phase in the phase table.
    int CurPhaseIdx = 0;
    /// Diamonds saved so far, from 0 to the phase's `Target` - `Start`.
    int CurProgress = 0;
    /// Pop-ups of the full bank shown by themselves.
    int CurPopupCount = 0;
    /// When the full bank stops being buyable, seconds since 1970; 0 while not full.
    std::int64_t CurEndTimeStamp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(CurPhaseIdx), HD_JSON_FIELD(CurProgress), HD_JSON_FIELD(CurPopupCount),
                   HD_JSON_FIELD(CurEndTimeStamp))
};

/// One phase of the bank: its row, read with the manager's record.
class PiggyBankPhase {
public:
    explicit PiggyBankPhase(int id) : m_id(id) {}

    /// The `PiggyBankConfig` id.
    int m_id = 0;

    /// The row, server override first; null (logged) when the table lacks it.
    const PiggyBankConfig* Config() const;
    /// `Target` - `Start`.
    int TotalProgress() const;
    /// The amount shown: `Start` plus what was saved.
    int CurProgress() const;
    /// The fill, 0 to 1; a phase with nothing to save (`Target` at or below `Start`) is full.
    float ProgressPer() const;
    bool IsFull() const;
    /// Full and past its end time.
    bool Expire() const;
    /// The phase's store product, or null when the product list lacks it.
    std::shared_ptr<IapProduct> Product() const;
    bool IsPurchased() const;
    bool CanPopup() const;
};

/// The piggy bank: each main victory saves diamonds into the current phase; a full phase
/// is buyable for some hours, then the next phase starts, whether bought or expired. Main
/// thread only.
class PiggyBankManager : public BaseFuncManager<PiggyBankManager, PiggyBankLocalData> {
public:
    static constexpr int FUNC_ID = 142;

    /// Raised when the phase is rebuilt (also when none is left) and after each saving.
    engine::Delegate<void()> OnPiggyBankDataChanged;
    /// The fill and the amount shown before the last saving: where the screen's animation starts.
    float oldProgressPer = 0;
    int oldProgress = 0;
    /// Set by the victory screen: the bank was already full before this win.
    bool IsPopFull = false;
    /// Set by the victory screen, cleared by the home page: a pop-up is to be considered.
    bool IsPop = false;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The phase being filled; null before the feature opens and after the last phase.
    const PiggyBankPhase* CurPhase() const { return curPhase ? &*curPhase : nullptr; }
    bool HasCurPhase() const { return CurPhase() != nullptr; }
    /// The current phase is full; false without one.
    bool IsFull() const { return curPhase && curPhase->IsFull(); }

    /// After every manager installed, with the feature open.
    void Init();
    /// `UnlockFunc`: argument 0 is the feature that opened.
    void RefreshFuncOpen(MsgArgs* args);
    /// The phase at `CurPhaseIdx`, or none past the table.
    void CreateCurPhase();
    /// Saves `progress` into the phase (below 1: the phase's amount per win), up to full.
    /// A full phase takes nothing and keeps its end time.
    void AddProgress(int progress);
    void AddPopupCount();
    /// `IAPPurchased`: the phase's own product moves to the next phase.
    void IapPurchased(MsgArgs* args);
    /// Starts the next phase empty.
    void RefreshNewPhase();
    /// Each frame: a full phase past its end time gives way to the next.
    void Update();

    /// The record, made empty on first use when none was loaded.
    PiggyBankLocalData& Data();

private:
    void StopListening();
    void StartEmptyPhaseTimer();

    std::optional<PiggyBankPhase> curPhase;
    bool waitingInstallEnd = false, waitingUnlock = false, listening = false;
    engine::HandlerKey updateKey{};
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PiggyBankLocalData;
using NuvoFramework::Persistent::PiggyBankManager;
using NuvoFramework::Persistent::PiggyBankPhase;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::PiggyBankManager);
