#pragma once
#include <cstdint>
#include <optional>

#include "data/MinimalFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the piggy bank; its members come with the feature.
struct PiggyBankLocalData : LocalDataRecord<PiggyBankLocalData> {
    using Self = PiggyBankLocalData;
    /// End of the current phase, seconds since 1970.
    std::int64_t CurEndTimeStamp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(CurEndTimeStamp))
};

/// The piggy bank as the victory screen feeds it. Until the feature's phases exist there
/// is no current phase: it is never full and a win adds nothing, but the pop-up flags
/// are kept, so the menu asks for the pop-up after each win as it will with phases.
class PiggyBankManager : public MinimalFuncManager<PiggyBankManager, PiggyBankLocalData> {
public:
    /// The pop-up should show once the player is back on the menu.
    bool IsPop = false;
    /// The pop-up should tell that the bank was already full before this win.
    bool IsPopFull = false;

    /// Raised when the bank's state changes (never yet).
    engine::Delegate<void()> OnPiggyBankDataChanged;

    /// A phase of the bank and how often its pop-up may still show.
    struct Phase {
        /// How often the full bank's pop-up may show in this phase.
        int PopupNum = 0;
        /// How often it showed.
        int PopupCount = 0;
        /// The phase holds its full amount.
        bool Full = false;
        /// The pop-up count is below the phase's limit.
        bool CanPopup() const { return PopupCount < PopupNum; }
        bool IsFull() const { return Full; }
    };
    /// The phase being filled; none until the bank's phases are read from their table.
    std::optional<Phase> curPhase;
    /// There is a phase to fill.
    bool HasCurPhase() const { return CurPhase() != nullptr; }
    /// The phase being filled; null while there is none.
    const Phase* CurPhase() const { return curPhase ? &*curPhase : nullptr; }
    /// Counts one more showing of the full bank's pop-up in the current phase.
    void AddPopupCount() {
        if (curPhase) ++curPhase->PopupCount;
    }
    /// The current phase holds its full amount.
    bool IsFull() const { return curPhase && curPhase->IsFull(); }
    /// Adds `amount` to the current phase; -1 adds the phase's amount per win.
    void AddProgress(std::int64_t amount) { (void)amount; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PiggyBankLocalData;
using NuvoFramework::Persistent::PiggyBankManager;
