#pragma once
#include <string>
#include <vector>

#include "config/ItemConfig.h"
#include "data/IapManager.h"
#include "engine/core/Component.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/offers/OffersScreenSlots.h"
#include "ui/PurchaseTestBase.h"
#include "ui/UICongratObtaining.h"
#include "ui/UIManager.h"

/// The offer screens over the fake store, with their texts, their list cells pooled and
/// every statistics event written down in `events` as "<key> <parameters>".
class OffersScreensTest : public PurchaseTestBase {
protected:
    void SetUp() override {
        PurchaseTestBase::SetUp();
        SetLanguages("500380,加载中,,,,,\n521057,章节基金,,,,,\n521059,通关{0}后可领取,,,,,\n");
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,1,coin,0,1,0,0,1\n"
            "101,1,1,gem,0,1,0,0,1\n"
            "102,1,1,stamina,0,1,0,0,1\n");
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 0);
        OffersScreenSlots::Regist();
        InstallAwardScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](std::string key, std::string value, std::string) {
            events.push_back(key + " " + value);
        });
    }
    template <class T>
    static T* Show(const char* path, const UIManager::ShowArgs& args = {}) {
        return dynamic_cast<T*>(UIManager::Instance().Show(path, args));
    }
    static bool Active(const engine::Component* c) { return c && c->gameObject()->IsActiveInTree(); }
    static void Buy(int product) { Iap().CreatePurchaseRecord(Product(product)); }
    /// Closes the obtained-items pop-up when it is up; false when it is not.
    static bool CloseRewardPopup() {
        auto* popup = Showing<UICongratObtaining>(UICongratObtaining::Path);
        if (!popup) return false;
        popup->OnClickExit();
        return true;
    }
    /// The parameters of the events named `key`.
    std::vector<std::string> Events(const std::string& key) const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind(key + " ", 0) == 0) out.push_back(e.substr(key.size() + 1));
        return out;
    }

    std::vector<std::string> events;
};
