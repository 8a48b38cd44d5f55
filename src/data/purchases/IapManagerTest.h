#pragma once
#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "data/account/FuncGuideServices.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/roles/RoleGrowthTest.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SdkIapManager.h"
#include "platform/SdkStatisticManager.h"

namespace iaptest {

/// The store behind the purchase hub, answering when the test says so. It holds the
/// pending orders it reports and consumes one when asked to complete it.
struct FakeStore {
    std::vector<std::vector<std::string>> listRequests;
    SdkIapManager::ProductsCallBack productsCallBack;
    std::vector<std::string> pays;
    SdkBoolTextCallBack payCallBack;
    int queries = 0;
    SdkIapManager::OrdersCallBack ordersCallBack;
    std::vector<std::string> completions;
    SdkBoolTextCallBack completeCallBack;
    std::vector<OrderPlatformDetail> orders;

    void Hook() {
        SdkIapManager& hub = SdkIapManager::Instance();
        hub.GetProductsListHandler.Add([this](std::vector<std::string> ids, SdkIapManager::ProductsCallBack cb) {
            listRequests.push_back(ids);
            productsCallBack = std::move(cb);
        });
        hub.PayHandler.Add([this](std::string id, SdkBoolTextCallBack cb) {
            pays.push_back(id);
            payCallBack = std::move(cb);
        });
        hub.GetUncompleteOrdersHandler.Add([this](SdkIapManager::OrdersCallBack cb) {
            ++queries;
            ordersCallBack = std::move(cb);
        });
        hub.CompleteOrderHandler.Add([this](std::string o, std::string p, std::string c, SdkBoolTextCallBack cb) {
            completions.push_back(o + "|" + p + "|" + c);
            completeCallBack = std::move(cb);
        });
    }
    /// Details priced "$<store id>" for every id of the last request.
    void AnswerProducts(bool ok = true) {
        std::vector<ProductPlatformDetail> details;
        for (const std::string& id : listRequests.back()) details.push_back({id, "$" + id, 1});
        std::exchange(productsCallBack, nullptr)(ok, ok ? details : std::vector<ProductPlatformDetail>{});
    }
    void AnswerOrders(bool ok = true) { std::exchange(ordersCallBack, nullptr)(ok, orders); }
    void AnswerPay(bool ok, const std::string& text) { std::exchange(payCallBack, nullptr)(ok, text); }
    /// Consumes the order asked for and echoes it, or fails.
    void AnswerComplete(bool ok = true) {
        const std::string asked = completions.back();
        if (ok)
            std::erase_if(orders, [&](const OrderPlatformDetail& o) {
                return o.orderId + "|" + o.productId + "|" + o.channelId == asked;
            });
        std::exchange(completeCallBack, nullptr)(ok, ok ? asked : "failed");
    }
};

/// A cloud that counts the uploads it gets.
struct CountingCloud : ILocalAndCloudIO {
    int uploads = 0;
    void GetCloudSave(GetCallBack callBack) override { callBack(true, "{}"); }
    void SetCloudSave(const std::string&, BoolCallBack callBack) override {
        ++uploads;
        callBack(true);
    }
    void DeleteCloudSave(BoolCallBack callBack) override { callBack(true); }
};

/// The sample-shaped product table of the purchase tests:
/// 1002 and 1001 diamonds (300 and 60), 1003 ad-free card (limit 1), 1004 a hidden
/// diamond product (PurchaseCount 0), 1005 and 1006 log-on packs (1005 cools down 30
/// minutes), 1007 chapter pass, 1008 lifetime card, 1009 fragment pack, 1010 monthly
/// card, 1011 activity pass, 1012 a pack of coins that follow the stage plus a drop
/// group of one random item.
inline std::string ProductTable() {
    return IapConfigTable(
        "1002,gem.300,,ios.gem.300,1,-1,0,101|300,,,x,1,4.99,0,0\n"
        "1001,gem.60,,ios.gem.60,1,-1,0,101|60,,,x,1,0.99,0,0\n"
        "1003,card.adfree,,ios.card.adfree,4,1,0,101|300,,,x,1,9.99,0,0\n"
        "1004,gem.hidden,,ios.gem.hidden,1,0,0,101|10,,,x,1,0.99,0,0\n"
        "1005,pack.logon1,,ios.pack.logon1,2,1,30,100|500,,,x,1,0.99,0,0\n"
        "1006,pack.logon2,,ios.pack.logon2,2,2,0,100|800,,,x,1,1.99,0,0\n"
        "1007,pass.1,,ios.pass.1,8,1,0,101|100,,,x,1,4.99,0,0\n"
        "1008,card.life,,ios.card.life,12,1,0,101|1280,,,x,1,19.99,0,0\n"
        "1009,frag.q2,,ios.frag.q2,7,-1,0,,,,x,1,0.99,0,0\n"
        "1010,card.month,,ios.card.month,5,-1,0,101|300,,,x,1,4.99,0,0\n"
        "1011,act.pass,,ios.act.pass,13,1,0,,,,x,1,4.99,0,0\n"
        "1012,pack.stage,,ios.pack.stage,6,3,0,100|500;102|7;50001|1,100;102,5,x,1,0.99,0,0\n");
}

/// The purchase manager over a fake store, with every screen, box, bus message,
/// statistics event and cloud upload it causes written down.
class IapManagerTest : public engine::testing::EngineTest {
protected:
    static constexpr std::int64_t Start = 1'700'000'000;
    using ProductPtr = IapManager::ProductPtr;

    void SetUp() override {
        EngineTest::SetUp();
        PrepareRoleData();
        TimeTools::Instance();  // its tick fires the delayed calls
        TimeTools::SetDateTimeStart(Start);
        ItemManager::Instance().SwitchToCloudData();
        Iap().SwitchToCloudData();
        IapConfig::SetString(ProductTable());
        if (fakeStore) store.Hook();
        LocalAndCloudMgr::Instance().Install(
            nullptr, cloud, nullptr, [] {}, [] { return false; });
        LocalAndCloudMgr::Instance().GetCloudSave();
        FuncGuideServices::ShowUI() = [this](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            const std::string name = path.substr(path.rfind('/') + 1);
            shownArgs.push_back(args);
            std::string line = "show " + name;
            if (name == "Canvas_NetLoading")
                line += " " + std::to_string(std::any_cast<int>(args[0])) + " " +
                        std::to_string(std::any_cast<int>(args[1]));
            events.push_back(line);
        };
        FuncGuideServices::CloseUI() = [this](const std::string& path) {
            events.push_back("close " + path.substr(path.rfind('/') + 1));
        };
        FuncGuideServices::ShowMessageBox() = [this](const FuncGuideServices::MessageBox& box) {
            events.push_back("box " + std::to_string(box.titleLangId) + " " + std::to_string(box.contentLangId) + " " +
                             std::to_string(box.confirmLangId) + " " + std::to_string(box.cancelLangId));
            lastBox = box;
        };
        for (int msg : {168, 169, 175, 188})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs*) {
                                                events.push_back("msg " + std::to_string(msg));
                                            }));
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string& value, const std::string& tag) {
                if (tag == "adjust")
                    events.push_back("adjust " + key);
                else if (key == "GetItem")
                    events.push_back("GetItem " + value);
            });
    }
    void TearDown() override {
        FuncGuideServices::Reset();
        EngineTest::TearDown();
    }

    static IapManager& Iap() { return IapManager::Instance(); }
    static ProductPtr Product(int id) { return Iap().ProductsDic().at(id); }
    /// Installs and lets the store price every product.
    void Ready() {
        Iap().Install();
        store.AnswerProducts();
        events.clear();
    }
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) engine::Loop::Step(1.0 / 30);
    }
    /// Answers the last message box.
    void Answer(bool confirmed) {
        auto callBack = std::exchange(lastBox.callBack, nullptr);
        ASSERT_TRUE(callBack) << "no box is waiting";
        callBack(confirmed);
    }
    /// Closes the obtained-items pop-up of the award flow, as the player does.
    void CloseObtained() {
        ASSERT_FALSE(shownArgs.empty());
        std::any_cast<ItemManager::AwardCallback>(shownArgs.back().at(1))({});
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    /// False: the hub keeps whatever adapter the test registers.
    bool fakeStore = true;
    FakeStore store;
    std::shared_ptr<CountingCloud> cloud = std::make_shared<CountingCloud>();
    std::vector<std::string> events;
    std::vector<FuncGuideServices::ShowArgs> shownArgs;
    FuncGuideServices::MessageBox lastBox;
};

}  // namespace iaptest
