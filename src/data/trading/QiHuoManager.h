#pragma once
#include <cstdint>
#include <optional>

#include "data/BaseFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the trading mini-game. Stamps are game-clock seconds.
struct QiHuoLocalData : LocalDataRecord<QiHuoLocalData> {
    using Self = QiHuoLocalData;
    /// Trades sold since the last daily reset.
    int BuyCount = 0;
    /// When the last sale was made; 0 after a daily reset.
    std::int64_t LastBuyTime = 0;
    /// The held commodity (a `QiHuoItemConfig` id); below 1 = nothing held.
    int ItemID = 0;
    /// What the held commodity cost, in coins.
    int OrPrice = 0;
    /// The held commodity's price line (a `QiHuoLineConfig` id).
    int LineID = 0;
    /// The node the price has reached, 1 to 5 while held.
    int LineInex = 0;
    /// The nodes shown to the player, 1 to 5 while held; never below `LineInex`.
    int NodeIndex = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(BuyCount), HD_JSON_FIELD(LastBuyTime), HD_JSON_FIELD(ItemID), HD_JSON_FIELD(OrPrice),
                   HD_JSON_FIELD(LineID), HD_JSON_FIELD(LineInex), HD_JSON_FIELD(NodeIndex))
};

/// The trading game's record: one commodity held at a time, the day's sales and the time
/// of the last one. The day's counters reset at install when the last reset was on
/// another day, and at every new day while the game runs; a held commodity survives
/// both. The operations check nothing: the trading screens keep the record's rules.
/// Main thread only.
class QiHuoManager : public BaseFuncManager<QiHuoManager, QiHuoLocalData> {
public:
    /// The feature whose unlock opens the game.
    static constexpr int FuncID = 120;
    /// The key of the daily reset in the function records.
    static constexpr const char* OpenFuncKey = "VLM_QihuoOpen";

    /// The daily check, then the reset at every new day.
    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// Sales counter and last-sale time back to 0; the holding stays.
    void ResetCount();
    /// `ResetCount` and today recorded as the day of the last reset.
    void OnNewDay();
    /// Starts holding `itemID` on `lineID`, bought at `orPrice`, at node 1 of 1 shown.
    void BuyItem(int itemID, int lineID, int orPrice);
    void SetNodeIndex(int index);
    void SetLineIndex(int index);
    /// Ends the trade: nothing held, one more sale today, made now.
    void ShellItem();

    /// Trades sold today.
    int BuyCount() const { return LocalData() ? LocalData()->BuyCount : 0; }
    /// The record, made empty on first use when none was loaded.
    QiHuoLocalData& Data();

private:
    std::optional<engine::HandlerKey> newDay_;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::QiHuoLocalData;
using NuvoFramework::Persistent::QiHuoManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::QiHuoManager);
