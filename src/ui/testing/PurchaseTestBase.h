#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "data/purchases/IapManager.h"
#include "data/purchases/IapManagerTest.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/activities/ZarnetIapDiamondsActivity.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"
#include "ui/testing/AwardScreenTestBase.h"

/// Purchases for real over a fake store: the product table below, the award flow's
/// screens, the `GetItem` statistics written down, and the store priced on request.
/// 1001 and 1002 sell 60 and 300 diamonds, 1003 is a coin pack of the shortage offers
/// (with 5 diamonds beside), 1004 a monthly card.
class PurchaseTestBase : public AwardScreenTestBase {
protected:
    using ProductPtr = IapManager::ProductPtr;

    void SetUp() override {
        AwardScreenTestBase::SetUp();
        TimeTools::SetDateTimeStart(1'700'000'000);
        IapConfig::SetString(IapConfigTable(
            "1001,gem.60,,ios.gem.60,1,-1,0,101|60,,,x,1,0.99,0,0\n"
            "1002,gem.300,,ios.gem.300,1,-1,0,101|300,,,x,1,4.99,0,0\n"
            "1003,pack.coin,,ios.pack.coin,6,3,0,100|5000;101|5,,,x,1,2.99,0,0\n"
            "1004,card.month,,ios.card.month,5,-1,0,101|300,,,x,1,4.99,0,0\n"));
        IapManager::Instance().SwitchToCloudData();
        store.Hook();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key == "GetItem") dots.push_back(value);
        });
    }

    static IapManager& Iap() { return IapManager::Instance(); }
    static ProductPtr Product(int id) { return Iap().ProductsDic().at(id); }
    /// Installs the purchase manager; with `priced`, the store prices every product.
    void Install(bool priced = true) {
        Iap().Install();
        if (priced) store.AnswerProducts();
    }
    /// The store finds no pending order, then answers the payment.
    void AnswerPayment(bool paid, const std::string& storeId) {
        store.AnswerOrders();
        store.AnswerPay(paid, storeId);
    }

    /// A running diamonds activity paying `times`, or none for 0.
    void SetActivity(int times) {
        auto& activities = ZarnetActivityManager::Instance();
        activities.activityRecordList.clear();
        activity.reset();
        if (times > 0) {
            activity = std::make_shared<ZarnetIapDiamondsActivity>();
            activity->activityType = 1;
            activity->endTime = TimeTools::GetTimeStamp() + 3600;
            activity->SetStates();
            activity->times = times;
            activities.activityRecordList.push_back(activity);
        }
        activities.DropCache(1);
    }
    /// Whether the activity of `SetActivity` paid its bonus for product `id`.
    bool Claimed(int id) const { return activity && std::ranges::count(activity->claimed, id) > 0; }

    iaptest::FakeStore store;
    std::vector<std::string> dots;
    std::shared_ptr<ZarnetIapDiamondsActivity> activity;
};
