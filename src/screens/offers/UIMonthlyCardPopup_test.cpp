/*
 * Checks which cards the pop-up offers, when it exits and how the two widgets that open it pass
 * their card lists. Tests change what is held or what the server hides, open the pop-up and
 * compare Shown with the expected ids. The exit action counts in exits at once, while IsOpen needs
 * the close animation played first. The broadcasts about the community button are collected in
 * buildUI in the order they arrive.
 */
#include "screens/offers/UIMonthlyCardPopup.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/BattleMsg.h"
#include "screens/offers/OffersScreenSlots.h"
#include "ui/testing/CardTestBase.h"
#include "ui/core/CommunitySceneSlots.h"
#include "ui/widgets/ExComBuyBtn.h"
#include "ui/widgets/ExComMonthlyCardUp.h"
#include "ui/widgets/ExComNoADBanner.h"

namespace {

class UIMonthlyCardPopupTest : public CardTestBase {
protected:
    void SetUp() override {
        CardTestBase::SetUp();
        OffersScreenSlots::Regist();
        InstallAwardScreens();
        Start();
        MsgManager::Instance().Register(BattleMsg::OpenOrCloseBuildUI, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            buildUI.push_back(a->Get<bool>(0));
        }));
    }
    UIMonthlyCardPopup* Open(const UIManager::ShowArgs& args) { return Show<UIMonthlyCardPopup>(UIMonthlyCardPopup::Path, args); }
    /// Shown with an exit action that counts, and `ids` when given.
    UIMonthlyCardPopup* OpenCounting(std::optional<std::vector<int>> ids = std::nullopt) {
        // The exit action is argument 0 and the ids argument 1. Without ids the second is left out
        // altogether, so the pop-up falls back to its full list; an empty list would offer
        // nothing.
        UIManager::ShowArgs args{std::function<void()>([this] { ++exits; })};
        if (ids) args.emplace_back(*ids);
        return Open(args);
    }
    static bool IsOpen() { return Showing<UIMonthlyCardPopup>(UIMonthlyCardPopup::Path) != nullptr; }
    /// The card ids shown: the two sales cards, then the ad-free card; -1 for a hidden one.
    static std::vector<int> Shown(const UIMonthlyCardPopup& ui) {
        std::vector<int> ids;
        // The active state decides, because a hidden card is not bound again and may still carry
        // the id of an earlier showing.
        for (const auto& pop : ui.exCom_MonthlyCardPops) ids.push_back(Active(pop->recTrans.get()) ? pop->cardID : -1);
        ids.push_back(Active(ui.exCom_ADCard->recTrans.get()) ? ui.exCom_ADCard->cardID : -1);
        return ids;
    }
    int exits = 0;
    std::vector<bool> buildUI;
};

TEST_F(UIMonthlyCardPopupTest, OffersOnlyTheListedCardsStillForSaleAndExitsWhenNoneIsLeft) {
    UIMonthlyCardPopup* ui = Open({});
    ASSERT_TRUE(ui);
    EXPECT_EQ(Shown(*ui), (std::vector<int>{80, 90, 10})) << "every card by default";
    ui->Exit();
    Play(0.3);

    // 80 is missing from the list, so the first place is hidden. 100 is listed too but belongs to
    // none of the three places, and so changes nothing.
    ui = OpenCounting(std::vector<int>{90, 100, 10});
    EXPECT_EQ(Shown(*ui), (std::vector<int>{-1, 90, 10})) << "never the supreme card";
    ui->Exit();
    Play(0.3);
    EXPECT_EQ(exits, 1);

    // The server's switch is asked for the two sales cards only, so the ad-free card 10 stays on
    // offer.
    ServerHidesNewCards(true);
    ui = OpenCounting(std::vector<int>{80, 90, 100, 10});
    EXPECT_EQ(Shown(*ui), (std::vector<int>{-1, -1, 10})) << "the server hides the new kinds";
    ui->Exit();
    Play(0.3);
    ServerHidesNewCards(false);

    // With 90 and 10 bought and 80 not listed, no card passes, and OnShow itself exits: the count
    // is 1 before any animation has played.
    Cards().BuyEnd(90);
    Cards().BuyEnd(10);
    exits = 0;
    OpenCounting(std::vector<int>{90, 100, 10});
    EXPECT_EQ(exits, 1) << "nothing left to offer";
    Play(0.3);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIMonthlyCardPopupTest, BuyingTheAdFreeCardClosesItOnceThePrivilegeApplies) {
    UIMonthlyCardPopup* ui = OpenCounting(std::vector<int>{90, 100, 10});
    ui->exCom_ADCard->exCom_BuyBtn->OnClickBuy();
    // Product 1003 belongs to the ad-free card. Its purchase brings the privilege, and the
    // purchase message then makes the pop-up exit exactly once.
    Pay(1003);
    EXPECT_TRUE(AdFreeManager::Instance().HasFreeAdPrivilege());
    EXPECT_EQ(exits, 1);
    Play(0.3);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIMonthlyCardPopupTest, ASalesCardPurchaseGrantsItsProductAndEndsThePopup) {
    UIMonthlyCardPopup* ui = OpenCounting();
    ExComMonthlyCardPop& supreme = *ui->exCom_MonthlyCardPops[0];
    supreme.exCom_BuyBtn->OnClickBuy();
    Pay(1005);
    // The exit action has already run while the reward pop-up is still waiting to be closed.
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(101), 680);

    // A failure that names another kind leaves it open; a card delivered instead ends it.
    Play(0.3);
    ui = OpenCounting();
    ExComMonthlyCardPop& life = *ui->exCom_MonthlyCardPops[1];
    // Neither another card's product nor a null one counts as this card's delivery, so exits stays
    // at 1.
    life.OnPurchaseResult(false, Product(1003));
    life.OnPurchaseResult(false, nullptr);
    EXPECT_EQ(exits, 1);
    // 1006 is the lifetime card's own product: reported with a failed result, it still ends the
    // pop-up.
    life.OnPurchaseResult(false, Product(1006));
    EXPECT_EQ(exits, 2);
}

TEST_F(UIMonthlyCardPopupTest, AHeldSalesCardMarksItsWaitingAward) {
    // Holding 80 takes it off sale, but 90 and 10 can still be bought, so the pop-up stays open
    // and its first card can be bound by hand.
    Cards().BuyEnd(80);
    UIMonthlyCardPopup* ui = Open({});
    // Held cards are not offered; bind the sales card as its owner would to see its states.
    ExComMonthlyCardPop& pop = *ui->exCom_MonthlyCardPops[0];
    pop.SetExCom(80, nullptr);
    EXPECT_EQ(pop.salesState, ExComMonthlyCard::Waiting);
    EXPECT_TRUE(pop.image_Red->gameObject()->IsActiveSelf());
    Cards().ClaimDayAward(80);
    // The card is refreshed by a direct call after the claim; the red mark must then go out.
    pop.OnRefreshMonthlyCard();
    EXPECT_EQ(pop.salesState, ExComMonthlyCard::Claimed);
    EXPECT_FALSE(pop.image_Red->gameObject()->IsActiveSelf());
}

TEST_F(UIMonthlyCardPopupTest, HidesTheCommunityButtonOnlyWhenItWasOnTop) {
    for (bool onTop : {false, true}) {
        SCOPED_TRACE(onTop);
        // Each round starts with an empty record: with the button on top it must end as false then
        // true, otherwise nothing may be sent.
        buildUI.clear();
        CommunitySceneSlots::IsCommunityBtnSortingTop() = [onTop] { return onTop; };
        UIMonthlyCardPopup* ui = Open({});
        EXPECT_EQ(buildUI, onTop ? std::vector<bool>{false} : std::vector<bool>{});
        ui->Exit();
        Play(0.3);
        EXPECT_EQ(buildUI, onTop ? (std::vector<bool>{false, true}) : std::vector<bool>{});
    }
}

TEST_F(UIMonthlyCardPopupTest, TheUpsellReactsWhileTheSupremeOrLifetimeCardSellsAndOpensItsCards) {
    auto up = ExComMonthlyCardUp::CreateInstance();
    ASSERT_TRUE(up);
    const struct {
        const char* what;
        std::vector<int> held;
        bool interactable;
    } cases[] = {
        {"both for sale", {}, true},
        {"the supreme card held", {80}, true},
        {"both held, whatever the click offers", {80, 90}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Held cards add up from row to row, as nothing is reset in between: the last row buys 80
        // again and adds 90.
        for (int id : c.held) Cards().BuyEnd(id);
        // The offered list is just 13 in each row, so a change in the button's state can come only
        // from the cards held.
        up->SetExCom(9, "sweep +0%", {13}, nullptr);
        EXPECT_EQ(up->button_self->interactable(), c.interactable);
    }
    // Clearing the held cards puts 80 and 90 back on sale for the click below.
    Cards().LocalData()->MonthlyCardDataDic.clear();
    up->SetExCom(9, "sweep +0%", {80, 90, 100}, [this] { ++exits; });
    up->OnClick();
    UIMonthlyCardPopup* ui = Showing<UIMonthlyCardPopup>(UIMonthlyCardPopup::Path);
    ASSERT_TRUE(ui);
    // 10 is not in the upsell's list, so the ad-free place stays hidden although that card is
    // unsold.
    EXPECT_EQ(Shown(*ui), (std::vector<int>{80, 90, -1}));
    ui->Exit();
    EXPECT_EQ(exits, 1) << "the upsell's callback is the exit action";
    Play(0.3);

    BuffManager::Instance().AddComBuff(124);  // a bonus of type 14 active: the click does nothing
    up->SetExCom(14, "", {80, 90, 100}, nullptr);
    up->OnClick();
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIMonthlyCardPopupTest, TheNoAdvertBannerOffersTheLifetimeAndAdFreeCardsWithoutAnExitAction) {
    auto banner = ExComNoADBanner::CreateInstance();
    ASSERT_TRUE(banner);
    banner->SetExCom(AD_Placement::RefreshShopGoods, [this] { ++exits; });
    EXPECT_EQ(banner->button_self->onClick().listenerCount(), 1);
    // Binding again replaces the counting callback with none and must not add a second click
    // listener, or one press would act twice.
    banner->SetExCom(AD_Placement::RefreshShopGoods, nullptr);
    EXPECT_EQ(banner->button_self->onClick().listenerCount(), 1) << "bound once";
    ASSERT_TRUE(banner->button_self->Press());
    UIMonthlyCardPopup* ui = Showing<UIMonthlyCardPopup>(UIMonthlyCardPopup::Path);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->cardIds, (std::vector<int>{90, 100, 10}));
    EXPECT_EQ(Shown(*ui), (std::vector<int>{-1, 90, 10}));
    EXPECT_FALSE(ui->closeCallBack);
    ui->Exit();
    Play(0.3);

    // Of the banner's 90, 100 and 10, the two that have a place in the pop-up are now held, so the
    // next press has nothing to show.
    Cards().BuyEnd(90);
    Cards().BuyEnd(10);
    ASSERT_TRUE(banner->button_self->Press());
    Play(0.3);
    EXPECT_FALSE(IsOpen()) << "nothing left: it exits at once";
    // The pop-up was opened without an exit action, so leaving it twice has counted nothing.
    EXPECT_EQ(exits, 0);
    banner->CloseExCom();
    // Closing the banner must take its listener off the button and reset the placement.
    EXPECT_EQ(banner->button_self->onClick().listenerCount(), 0);
    EXPECT_EQ(banner->placement, AD_Placement::None);
}

}  // namespace
