/*
 * Checks the home page's button rules on a page that is really shown. The tests put the managers,
 * the saves and CommonData into a given state, show the page with ShowMenu, then change a value
 * and make the page look again by calling a rule, by OnTick or by broadcasting a message. The
 * result is read from what the buttons show. That second look is needed because the buttons do not
 * follow a changed value by themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/offers/AdFreeManager.h"
#include "data/trading/QiHuoManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "platform/ZarnetConfig.h"
#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenu.h"

namespace {

using Group = UIMainMenu::ButtonGroupType;

class UIMainMenuRulesTest : public MenuButtonsTest {
protected:
    void SetUp() override {
        MenuButtonsTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        AccountManager::Instance().SwitchToCloudData();
        AdFreeManager::Instance().SwitchToCloudData();
    }
    UIMainMenu* ShowMenu() {
        auto* menu = dynamic_cast<UIMainMenu*>(UIManager::Instance().Show(UIMainMenu::Path));
        engine::Loop::Step(0.05);
        return menu;
    }
    // Opens the feature before sending the message, because the rules that run on it ask whether
    // the feature is open. The id goes in as an int, the type the handler casts to.
    static void Unlock(int feature) {
        Open(feature);
        MsgArgs args(MsgArgs::Array{feature});
        MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &args);
    }
    static bool On(const UIMainMenu::FixedButton& b) { return b.Showing(); }
};

TEST_F(UIMainMenuRulesTest, ARemoteHideSwitchWinsOverTheLocalOneBothWays) {
    Open(UIMainMenu::qihuoFuncID);
    Open(UIMainMenu::suanmingFincID);
    Open(UIMainMenu::adFreeFuncID);
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu);
    struct Case {
        const char* name;
        // Empty means the remote document lacks the key. The expected result is the opposite of
        // the remote value if there is one, else of the local: remote false over local true gives
        // shown.
        std::optional<bool> remote;
        bool local, shown;
    } cases[] = {
        {"local hides", std::nullopt, true, false},
        {"local shows", std::nullopt, false, true},
        {"remote shows over local", false, true, true},
        {"remote hides over local", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json global = nlohmann::json::object();
        if (c.remote)
            for (const char* key : {"IsHideQihuoFunc", "IsHideSuanmingFunc", "IsHideAdFreeFunc"}) global[key] = *c.remote;
        ZarnetConfig::Instance().TakeConfigDocument({{"GlobalConfig", global}});
        CommonData::Instance->IsHideQihuoFunc = CommonData::Instance->IsHideSuanmingFunc =
            CommonData::Instance->IsHideAdFreeFunc = c.local;
        menu->OnRefreshButtonState();
        EXPECT_EQ(On(menu->button_Qihuo), c.shown);
        EXPECT_EQ(On(menu->button_Suanming), c.shown);
        EXPECT_EQ(On(menu->button_AdFree), c.shown);
    }
    // The trading limit is a fraction: with no round played, any limit above 0 allows one.
    CommonData::Instance->IsHideQihuoFunc = false;
    // Takes the remote switches out again; the last case left them at hide, which would win over a
    // local value.
    ZarnetConfig::Instance().TakeConfigDocument({{"GlobalConfig", nlohmann::json::object()}});
    for (auto [limit, shown] : {std::pair{0.f, false}, std::pair{0.5f, true}, std::pair{2.5f, true}}) {
        CommonData::Instance->QihuoLimitCount = limit;
        menu->SetQihuoBtn();
        EXPECT_EQ(On(menu->button_Qihuo), shown) << limit;
    }
}

TEST_F(UIMainMenuRulesTest, TheTradingEntryGoesWithTheDaysLastSaleAndComesBackAtTheReset) {
    Open(UIMainMenu::qihuoFuncID);
    CommonData::Instance->IsHideQihuoFunc = false;
    CommonData::Instance->QihuoLimitCount = 3;
    QiHuoManager& trade = QiHuoManager::Instance();
    trade.SwitchToCloudData();
    trade.Data().BuyCount = 2;
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(On(menu->button_Qihuo));

    // One purchase and sale bring the count from 2 to the limit of 3. The button stays until the
    // message makes the page look again, when 3 is no longer below 3.
    trade.BuyItem(1, 1, 100);
    trade.ShellItem();
    EXPECT_TRUE(On(menu->button_Qihuo)) << "not before the sale screen says so";
    MsgManager::Instance().Broadcast(BattleMsg::QihuoNum, nullptr);
    EXPECT_FALSE(On(menu->button_Qihuo)) << "the third sale of three";

    trade.ResetCount();
    MsgManager::Instance().Broadcast(BattleMsg::QihuoNum, nullptr);
    EXPECT_TRUE(On(menu->button_Qihuo));
}

TEST_F(UIMainMenuRulesTest, TheLogonPackShowsToItsLastSecondAndGoesAtTheNextTick) {
    // On a whole second, so the frames played never round the clock into the next one.
    TimeTools::SetDateTimeStart(TimeTools::GetTimeStamp());
    Open(UIMainMenu::logonPackFuncID);
    const std::int64_t window = 72 * 3600;
    // The end is unlock time plus window, so this leaves 2 seconds. It holds only while window
    // matches the LogonPackDur of a new CommonData.
    AccountManager::Instance().LocalData()->logonPackUnlockTime = TimeTools::GetTimeStamp() - window + 2;
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(On(menu->button_LogonPack));
    menu->OnTick();
    EXPECT_EQ(TextOf(menu->button_LogonPack.countdown), "2秒");
    AccountManager::Instance().LocalData()->logonPackUnlockTime = TimeTools::GetTimeStamp() - window;
    menu->SetLogonPackBtn();
    EXPECT_TRUE(On(menu->button_LogonPack)) << "its end second is still inside the window";
    AccountManager::Instance().LocalData()->logonPackUnlockTime -= 1;  // a second later
    // One second past the end, the tick finds -1 left and runs the rule that hides the button.
    menu->OnTick();
    EXPECT_FALSE(On(menu->button_LogonPack)) << "below one second left";
}

TEST_F(UIMainMenuRulesTest, TheWoodOfferSlidesInWhileAnAdvertIsLeftAndOutOnceNone) {
    MainLevelManager& levels = MainLevelManager::Instance();
    levels.isOpenSellWoodsFunc = true;
    // 125 seconds are 2 minutes and 5 seconds, the 02:05 expected below.
    levels.LocalData()->SellWoodsEndTime = TimeTools::GetTimeStamp() + 125;
    AdFreeManager::Instance().HasNorAdLeft();  // the day's counts are set on first use
    AdFreeManager::Instance().LocalData()->leftNorAdTimes = 1;
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(On(menu->button_AdsWood));
    EXPECT_EQ(TextOf(menu->button_AdsWood.countdown), "02:05") << "hours left out below one hour";

    AdFreeManager::Instance().LocalData()->leftNorAdTimes = 0;
    menu->SetWoodsBtn();
    EXPECT_TRUE(On(menu->button_AdsWood)) << "until the out tween ends";
    // Long enough for the out tween, whose end callback turns the button off.
    Play(0.5);
    EXPECT_FALSE(On(menu->button_AdsWood));
    // Run on a hidden button, the rule must not bring it back for another out tween.
    menu->SetWoodsBtn();
    EXPECT_FALSE(On(menu->button_AdsWood));
}

TEST_F(UIMainMenuRulesTest, UnlockWaitsActOnTheirOwnFeatureOnceEvenWhileTheMenuIsClosed) {
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(On(menu->button_Shop));
    EXPECT_FALSE(menu->dock.GroupToRootTrans[Group::Daily]->gameObject()->IsActiveSelf());
    // The waits must outlive the closing: the messages below arrive while the page is closed but
    // its object still exists.
    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);

    Unlock(UIMainMenu::wantedFuncID);  // not the shop's
    EXPECT_FALSE(On(menu->button_Shop));
    Unlock(UIMainMenu::shopFuncID);
    EXPECT_TRUE(On(menu->button_Shop));
    Unlock(UIMainMenu::daliyTaskFuncID);
    EXPECT_TRUE(menu->dock.GroupToRootTrans[Group::Daily]->gameObject()->IsActiveSelf()) << "reported while closed";

    // Its wait is gone: a second opening message changes nothing.
    menu->button_Shop.Show(false);
    // Sent without Unlock, as the feature is already open. The button was hidden by hand so that a
    // leftover wait would show itself.
    MsgArgs again(MsgArgs::Array{UIMainMenu::shopFuncID});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &again);
    EXPECT_FALSE(On(menu->button_Shop));
}

TEST_F(UIMainMenuRulesTest, ACornersBackgroundFollowsItsButtonsAtEveryShowAndHide) {
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu && menu->image_UpperLeftBg);
    auto alpha = [menu] { return menu->image_UpperLeftBg->color().a; };
    ASSERT_FALSE(On(menu->button_Suanming));
    EXPECT_FLOAT_EQ(alpha(), 0);
    // Cleared first, since the rule runs inside Unlock and would otherwise keep the button hidden.
    CommonData::Instance->IsHideSuanmingFunc = false;
    Unlock(UIMainMenu::suanmingFincID);
    ASSERT_TRUE(On(menu->button_Suanming));
    EXPECT_FLOAT_EQ(alpha(), 1) << "shown on its feature's opening, with no show of the page";
    CommonData::Instance->IsHideSuanmingFunc = true;
    menu->SetSuanmingBtn();
    ASSERT_FALSE(On(menu->button_Suanming));
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(UIMainMenuRulesTest, TheInstanceButtonOpensTheHub) {
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->button_Instance.button);
    // Turned on by hand, so the press does not depend on whether the instance rule shows the
    // button.
    menu->button_Instance.button->gameObject()->SetActive(true);
    menu->button_Instance.button->Press();
    auto* hub = UIManager::Instance().GetUIByName(UIMainMenu::InstancePath);
    EXPECT_TRUE(hub && hub->IsShowing());
    ASSERT_FALSE(clicks.empty());
    // The click record names the entry, the page's path and the button, parted by bars, with the
    // last field empty.
    EXPECT_EQ(clicks.back(), "InstanceEntry|Prefabs/UI/MainMenu/Canvas_MainMenu|Button_Instance|");
}

}  // namespace
