/*
 * Sets up what the trading screen tests share: small config tables, filled managers, registered
 * screens and recorders for messages and pop-ups. SetUp runs in layers: the base fixture first,
 * then tables and player data, then the screen classes, and last the message listeners. A test
 * then puts a trade into the record with Hold, opens a screen with OpenTrading or OpenSale, and
 * reads the outcome from `opened`, `heard` and the record. TearDown turns logged errors into
 * failures and detaches the probe from the fixture's vector.
 */
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/QiHuoItemConfig.h"
#include "config/QiHuoLineConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopDataManager.h"
#include "data/trading/QiHuoManager.h"
#include "engine/core/Console.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "platform/SdkADManager.h"
#include "screens/trading/TradingScreenSlots.h"
#include "screens/trading/UIQiHuoItemShell.h"
#include "screens/trading/UIQihuo.h"
#include "ui/testing/BareTemplates.h"
#include "ui/testing/PaidScreenTestBase.h"
#include "ui/testing/OpenedScreenProbe.h"
#include "ui/core/UIClassRegistry.h"

/// The shop's coin and diamond pop-ups, written down as "opened NAME" and their int
/// arguments; the last callback they were given is kept.
struct TradingOpenedLine {
    // Static, so it outlives a single test; SetUp and TearDown both reset it to keep a callback
    // from reaching the next test.
    static inline std::any lastCallback;
    std::string operator()(const std::string& path, const NuvoFramework::UI::Base::ShowArgs& args) const {
        // Keeps the part after the last slash, so "Prefabs/UI/Shop/Canvas_BuyPopup" becomes
        // "opened Canvas_BuyPopup". Without a slash, rfind gives npos, npos + 1 wraps to 0 and the
        // whole path is kept.
        std::string line = "opened " + path.substr(path.rfind('/') + 1);
        for (const std::any& a : args) {
            // The pointer form of any_cast gives null on another type instead of throwing. The
            // match is exact: a float or bool argument is not an int and lands in lastCallback,
            // where the last such argument wins.
            if (const int* i = std::any_cast<int>(&a)) line += " " + std::to_string(*i);
            else lastCallback = a;
        }
        return line;
    }
};
using TradingOpenedScreen = OpenedScreenProbe<TradingOpenedLine>;

/// The trading screens over their sample templates and a trading table of their own:
/// commodities 1 to 4 at fixed factors (1.2, 1.5, 0.8, 1) of the first stage's base price
/// 10; lines 1 (type 1), 2 (type 2), 3 and 4 (type 3). 5000 coins, adverts answering at
/// once with views left, the statistics in `events`, the top-bar and sale messages in
/// `heard`, the shop's pop-ups written down in `opened`.
class TradingScreensTest : public PaidScreenTestBase {
protected:
    static constexpr const char* BuyPopup = "Prefabs/UI/Shop/Canvas_BuyPopup";
    static constexpr const char* BuyPopupIap = "Prefabs/UI/Shop/Canvas_BuyPopup_Iap";
    static constexpr const char* BuyDiamond = "Prefabs/UI/Shop/Canvas_BuyDiamond";

    void SetUp() override {
        PaidScreenTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        // MaxRandom equals MinRandom in each row, which leaves the random factor one possible
        // value. At base price 10 the four commodities therefore cost 12, 15, 8 and 10. The Name
        // column holds language ids, which SetLanguages fills below.
        QiHuoItemConfig::SetString(
            "ID,Name,Icon,MaxRandom,MinRandom\nint,int,string,float,float\n,,,,\n"
            "1,231,Qihuo/QiHuo_Tea,1.2,1.2\n2,232,Qihuo/QiHuo_Timber,1.5,1.5\n3,233,Qihuo/QiHuo_Ore,0.8,0.8\n"
            "4,234,Qihuo/QiHuo_Spice,1,1\n");
        // Each NodeList holds five changes relative to the purchase price, not to the node before:
        // 0.2 followed by 0.15 means 20% and then 15% above the purchase.
        QiHuoLineConfig::SetString(
            "ID,Type,NodeList\nint,int,float list\n,,\n"
            "1,1,0.1;0.2;0.15;0.3;0.4\n2,2,-0.1;-0.25;-0.2;-0.3;-0.35\n3,3,0.125;-0.2;0;0.5;-1\n"
            "4,3,0.2;-0.1;0.3;-0.2;0.1\n");
        SetLanguages("162,行情看涨,,,,,\n163,行情看跌,,,,,\n164,行情波动,,,,,\n231,茶叶,,,,,\n232,木材,,,,,\n"
                     "233,矿石,,,,,\n234,香料,,,,,\n");
        // Captureless lambdas convert to plain function pointers, so managers of unrelated types
        // fit into one list. This runs before the writes below, which go into the managers' local
        // records.
        for (auto* m : std::initializer_list<void (*)()>{
                 [] { QiHuoManager::Instance().SwitchToCloudData(); },
                 [] { FuncRecordManager::Instance().SwitchToCloudData(); },
                 [] { MainLevelManager::Instance().SwitchToCloudData(); },
                 [] { ShopDataManager::Instance().SwitchToCloudData(); },
                 [] { AdFreeManager::Instance().SwitchToCloudData(); }})
            m();
        MainLevelManager::Instance().LocalData()->currentStage = 100001;
        AdFreeLocalData& ads = *AdFreeManager::Instance().LocalData();
        ads.refreshFreeAdTimeStamp = ads.refreshNorAdTimeStamp = TimeTools::NextDay0();
        ads.leftNorAdTimes = 50;
        SdkADManager::Instance().UseAds = false;
        ItemManager::Instance().Item().SetItem(ItemManager::COIN, 5000);

        // The probe writes through this static pointer into the fixture's own vector, so TearDown
        // has to clear it before the vector is destroyed.
        TradingOpenedScreen::lines = &opened;
        TradingOpenedLine::lastCallback.reset();
        UIClassRegistry::Add<TradingOpenedScreen>("", "TradingOpenedScreen");
        TradingScreenSlots::Regist();
        InstallAwardScreens();
        for (const char* p : {BuyPopup, BuyPopupIap, BuyDiamond}) {
            StandInTemplate(p);
            UIManager::Instance().RegistFunctionCallFun(p, "TradingOpenedScreen");
        }
        for (int msg : {BattleMsg::HUDState, BattleMsg::QihuoNum})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                // A sale is noted as "sold". A top-bar message is noted with its arguments: 2,
                // true and 100 give "bar 2 true 100".
                std::string line = msg == BattleMsg::QihuoNum ? "sold" : "bar";
                // The sale message is broadcast with null arguments, so they are read for the
                // top-bar message alone and after a null check.
                if (msg == BattleMsg::HUDState && args && args->args()) {
                    line += " " + std::to_string(args->Get<int>(0));
                    line += args->Get<bool>(1) ? " true" : " false";
                    for (int i = 2; i < static_cast<int>(args->args()->size()); ++i)
                        line += " " + std::to_string(args->Get<int>(i));
                }
                heard.push_back(line);
            }));
    }
    void TearDown() override {
        // The screens bind every node of their templates and find every row they look up.
        for (const auto& line : engine::Console::Lines())
            if (line.type == engine::LogType::Error) ADD_FAILURE() << line.text;
        TradingOpenedScreen::lines = nullptr;
        TradingOpenedLine::lastCallback.reset();
        PaidScreenTestBase::TearDown();
    }

    static QiHuoManager& Trade() { return QiHuoManager::Instance(); }
    static QiHuoLocalData& Record() { return Trade().Data(); }
    static UIQihuo* OpenTrading() { return Show<UIQihuo>(UIQihuo::Path); }
    // The braces become a list of std::any, so the types count as much as the order: int, int,
    // float, as the sale screen reads them.
    static UIQiHuoItemShell* OpenSale(int item, int orPrice, float change) {
        return Show<UIQiHuoItemShell>(UIQiHuoItemShell::Path, {item, orPrice, change});
    }
    /// Holds `item` on `line`, bought at `price`, with `node` nodes shown and `reached` reached.
    static void Hold(int item, int line, int price, int node, int reached) {
        // The purchase comes first, so that the two indices set after it belong to the new trade.
        Trade().BuyItem(item, line, price);
        Trade().SetNodeIndex(node);
        Trade().SetLineIndex(reached);
    }
    // Takes any pointer-like part. A missing one counts as off, and the object's own flag is read,
    // not whether its parents are active.
    static bool On(const auto& part) { return part && part->gameObject()->IsActiveSelf(); }
    // The marker tells a missing text node from one whose text is empty.
    static std::string TextOf(const auto& text) { return text ? text->text() : std::string("<none>"); }

    std::vector<std::string> opened;
    std::vector<std::string> heard;
};
