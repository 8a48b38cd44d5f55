/*
 * Changes the trading record through purchase, node moves, sale and daily reset, calling SaveFlag
 * after each change. The reset has two triggers, the check in Install and the new-day handler, and
 * both go through OnNewDay.
 */
#include "data/trading/QiHuoManager.h"

#include "data/account/FuncRecordManager.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

void QiHuoManager::Install() {
    FuncRecordManager& records = FuncRecordManager::Instance();
    // Catches a day change that happened while the game was not running. OnNewDay also records the
    // day, so a second Install that day does not reset again.
    if (records.IsOneOpenFunc(OpenFuncKey)) OnNewDay();
    // The key check stops a repeated Install from adding a second handler.
    if (!newDay_) newDay_ = records.NewDayAction.Add([this] { OnNewDay(); });
}

void QiHuoManager::Uninstall() {
    // The records singleton may already be gone at this point; the key is dropped either way, so a
    // later Install subscribes again.
    if (newDay_ && FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(*newDay_);
    newDay_.reset();
}

QiHuoLocalData& QiHuoManager::Data() {
    if (!_localData) _localData = std::make_shared<QiHuoLocalData>();
    return *_localData;
}

void QiHuoManager::ResetCount() {
    QiHuoLocalData& data = Data();
    data.BuyCount = 0;
    data.LastBuyTime = 0;
    data.SaveFlag();
}

void QiHuoManager::OnNewDay() {
    ResetCount();
    FuncRecordManager::Instance().SaveOneOpenFunc(OpenFuncKey, -2);
}

void QiHuoManager::BuyItem(int itemID, int lineID, int orPrice) {
    QiHuoLocalData& data = Data();
    data.ItemID = itemID;
    data.LineID = lineID;
    data.OrPrice = orPrice;
    data.NodeIndex = 1;
    data.LineInex = 1;
    data.SaveFlag();
}

void QiHuoManager::SetNodeIndex(int index) {
    Data().NodeIndex = index;
    Data().SaveFlag();
}

void QiHuoManager::SetLineIndex(int index) {
    Data().LineInex = index;
    Data().SaveFlag();
}

void QiHuoManager::ShellItem() {
    QiHuoLocalData& data = Data();
    data.ItemID = data.OrPrice = data.LineID = data.NodeIndex = data.LineInex = 0;
    // The count rises on the sale, not on the purchase.
    ++data.BuyCount;
    data.LastBuyTime = TimeTools::GetTimeStamp();
    data.SaveFlag();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::QiHuoManager);
