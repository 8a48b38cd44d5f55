#pragma once
#include <string>
#include <vector>

#include "config/ItemConfig.h"
#include "engine/core/Component.h"
#include "platform/SdkStatisticManager.h"
#include "ui/testing/PurchaseTestBase.h"
#include "ui/popups/UICongratObtaining.h"
#include "ui/core/UIManager.h"

/// Screens that sell and pay out over the fake store: coins (100), diamonds (101, emptied)
/// and stamina (102) in the item table, every statistics event written down in `events`
/// as "<key> <parameters>", and the usual reads.
class PaidScreenTestBase : public PurchaseTestBase {
protected:
    void SetUp() override {
        PurchaseTestBase::SetUp();
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 0);
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,1,coin,0,1,0,0,1\n"
            "101,1,1,gem,0,1,0,0,1\n"
            "102,1,1,stamina,0,1,0,0,1\n");
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            events.push_back(key + " " + value);
        });
    }
    /// The parameters of the events named `key`.
    std::vector<std::string> Events(const std::string& key) const { return Named(events, key); }

    std::vector<std::string> events;
};
