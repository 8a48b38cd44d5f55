/*
 * Drives the recruit screen through its real buttons and checks balances, draw counters, unlocked
 * roles and the screens that open. Most cases set a balance, open the screen, press a button and
 * call Skip to end the opening, since a normal draw is paid and made only then. The tutorial cases
 * check the counter straight after the press, because that draw comes before the opening. With the
 * prices used here, a single draw costs 200 diamonds and a ten draw 1800 diamonds or 10
 * invitations.
 */
#include "screens/shop/UIRecruitChoukaNew.h"

#include <gtest/gtest.h>

#include "screens/shop/RecruitScreenTest.h"

namespace {

// Covers both sides of each threshold: 0 and 1 for the single draw, 9 and 10 for the ten draw.
TEST_F(RecruitScreenTest, InvitationsTakeOverTheButtonsTheyCanPay) {
    struct Case {
        std::int64_t invitations;
        bool one, ten;
    };
    UIRecruitChoukaNew* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->price1, 200);
    EXPECT_EQ(screen->priceMulit, 1800);
    EXPECT_EQ(screen->priceMulitItem, 10);
    EXPECT_EQ(screen->text_10Buy->text(), "1,800");
    EXPECT_EQ(screen->text_SellOff->text(), "10%");
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{9, true, false}, Case{10, true, true},
                          Case{25, true, true}}) {
        // Set through the item manager, so the open screen hears of the change.
        ItemManager::Instance().AddItem(Invitation, c.invitations - ItemManager::Instance().Invacation());
        // The line above adds the difference to the count already held, which suits the rising
        // cases; the zero case also takes away whatever is held.
        if (c.invitations == 0) ItemManager::Instance().DelItem(Invitation, ItemManager::Instance().Invacation());
        EXPECT_EQ(On(screen->button_1Buyinvita), c.one) << c.invitations;
        EXPECT_EQ(On(screen->button_1Buy), !c.one) << c.invitations;
        EXPECT_EQ(On(screen->button_10BuyInvita), c.ten) << c.invitations;
        EXPECT_EQ(On(screen->button_10Buy), !c.ten) << c.invitations;
    }
}

TEST_F(RecruitScreenTest, TheTitleAndEachCardsNewBadgeShowThePicturesOfThePlayersLanguage) {
    std::vector<std::pair<engine::Image*, std::string>> asked;
    // The recording source has to be in place before Open, because OnShow asks for the title
    // picture at once.
    IconSprites::SetLangSource([&](engine::Image* image, const std::string& name) { asked.emplace_back(image, name); });
    Hold(Diamond, 500);
    UIRecruitChoukaNew* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, screen->image_Title.get());
    EXPECT_EQ(asked[0].second, "Image_Laowuzhaozu");
    screen->button_1Buy->Press();
    Skip();
    auto* single = Showing<UIDanchouPopupNew>(UIDanchouPopupNew::Path);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(single->exCom_Card, nullptr);
    // The badge is looked up among all requests, as the opening and the result screen may ask for
    // other pictures before it.
    EXPECT_NE(std::find(asked.begin(), asked.end(),
                        std::pair<engine::Image*, std::string>(single->exCom_Card->image_New.get(), "new2")),
              asked.end());
}

TEST_F(RecruitScreenTest, DiamondsShortOfAPriceOpenTheDiamondStoreWithTheShortfall) {
    struct Case {
        std::int64_t diamonds;
        bool ten;
    };
    Install();
    // Each balance is one short of its price, 200 - 199 and 1800 - 1799, so the store shows +1
    // both times.
    for (const Case& c : {Case{199, false}, Case{1799, true}}) {
        Hold(Diamond, c.diamonds);
        UIRecruitChoukaNew* screen = Open();
        (c.ten ? screen->button_10Buy : screen->button_1Buy)->Press();
        auto* store = Showing<UIBuyDiamond>(UIBuyDiamond::Path);
        ASSERT_NE(store, nullptr) << c.diamonds;
        EXPECT_EQ(store->text_Num->text(), "+1");
        EXPECT_EQ(Opening(), nullptr);
        EXPECT_EQ(ItemManager::Instance().Diamonds(), c.diamonds);
        // The store is closed and given time to go, so that the next case does not find the screen
        // of the last one.
        UIManager::Instance().Close(UIBuyDiamond::Path, false, false);
        Play(0.3);
    }
    EXPECT_EQ(Record().RecruitT, 0);
}

TEST_F(RecruitScreenTest, APaidDrawTakesItsPriceThenUnlocksANewRole) {
    Hold(Diamond, 500);
    UIRecruitChoukaNew* screen = Open();
    screen->button_1Buy->Press();
    EXPECT_EQ(Record().RecruitT, 0) << "nothing is drawn before the opening ends";
    Skip();
    EXPECT_EQ(ItemManager::Instance().Diamonds(), 300);
    EXPECT_EQ(Record().RecruitT, 1);
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1002));
    EXPECT_EQ(ItemManager::Instance().Item().Item(2002), 0) << "the unlock fragments come and go";
    EXPECT_EQ(screen->text_ProDes->text(), "1/40");
    // The whole list is compared, so the order counts too: the price is taken, the draw is
    // recorded, then 20 fragments arrive and are spent on the unlock.
    EXPECT_EQ(dots, (std::vector<std::string>{Dot("DelItem", Diamond, 200, "\"RecruitNew\""),
                                              "RecruitNew {\"velmora_arg0\":1,\"velmora_arg1\":1002}",
                                              Dot("GetItem", 2002, 20, "\"RecruitNew\""),
                                              Dot("DelItem", 2002, 20, "\"CharacterUnlock\"")}));
}

// Ten invitations are enough at the press, but only three are left when DrawTen tries to pay. It
// returns before drawing, so both counters stay at 0 and the three remain, with no refund added.
TEST_F(RecruitScreenTest, ADrawWhosePriceIsGoneMeanwhileMovesNothing) {
    Hold(Invitation, 10);
    UIRecruitChoukaNew* screen = Open();
    screen->button_10BuyInvita->Press();
    Hold(Invitation, 3);  // spent elsewhere while the opening plays
    Skip();
    EXPECT_EQ(Record().RecruitT, 0);
    EXPECT_EQ(Record().RecruitM, 0);
    EXPECT_EQ(ItemManager::Instance().Invacation(), 3);
    EXPECT_TRUE(Logged("UIRecruitChoukaNew: cannot take 10 of item 111"));
}

TEST_F(RecruitScreenTest, ADrawThatYieldsNothingGivesItsPriceBack) {
    // Cuts the pool table off just before the entry for 1002, the pool that an account's first
    // draw looks for, so the draw comes back empty.
    RecruitConfig::SetString(std::string(Pools).substr(0, std::string(Pools).find("1002,")));
    Hold(Diamond, 500);
    Open()->button_1Buy->Press();
    Skip();
    // The balance goes from 500 to 300 and back to 500, as DrawOne pays before it learns that
    // nothing was drawn.
    EXPECT_EQ(ItemManager::Instance().Diamonds(), 500);
    EXPECT_EQ(Record().RecruitT, 0);
    EXPECT_TRUE(Logged("RecruitConfig不存在ID:1002"));
    EXPECT_TRUE(Logged("the draw gave nothing; its price 200 of item 101 is given back"));
}

TEST_F(RecruitScreenTest, ATenDrawMakesARoleDrawnTwiceNewOnlyOnce) {
    Record().RecruitT = 1;  // past the first draw's pool
    Hold(Diamond, 2000);
    UIRecruitChoukaNew* screen = Open();
    screen->button_10Buy->Press();
    Skip();
    EXPECT_EQ(ItemManager::Instance().Diamonds(), 200);
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1001));
    // The first 2001 goes into the unlock; the 90 left are the nine repeats at 10 each.
    EXPECT_EQ(ItemManager::Instance().Item().Item(2001), 90);
    int unlocks = 0;
    for (const std::string& d : dots) unlocks += d.find("CharacterUnlock") != std::string::npos;
    EXPECT_EQ(unlocks, 1);
    // The counter was set to 1 above and the ten draws bring it to 11.
    EXPECT_EQ(Record().RecruitT, 11);
    auto* results = Showing<UIChoukaPopupNew>(UIChoukaPopupNew::Path);
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->NewData.size(), 10u);
    EXPECT_EQ(results->NewData[0].first.Num, 10) << "the drawn count, not the unlock fragments";
    EXPECT_TRUE(results->NewData[0].second);
    EXPECT_FALSE(results->NewData[1].second);
}

// With no diamonds at all the press still draws. The first pass has neither guide saved and gets
// 2003 with no return button on the opening; the second saves the first guide and gets 2002 with
// the button shown.
TEST_F(RecruitScreenTest, TheTutorialsPressGivesItsFixedRole) {
    struct Case {
        bool firstSaved;
        int item;
        bool skip;
    };
    GuideManager::Instance().IsInGuide = true;
    for (const Case& c : {Case{false, 2003, false}, Case{true, 2002, true}}) {
        if (c.firstSaved) GuideManager::Instance().SaveGuide(UIRecruitChoukaNew::FirstGuide);
        Hold(Diamond, 0);
        const int before = Record().RecruitT;
        Open()->button_1Buy->Press();
        EXPECT_EQ(Record().RecruitT, before + 1) << "credited before the opening";
        // Role ids here lie 1000 below their item ids, so item 2003 unlocks role 1003.
        EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(c.item - 1000)) << c.item;
        ASSERT_NE(Opening(), nullptr);
        EXPECT_EQ(On(Opening()->button_Return), c.skip);
        UIManager::Instance().Close(UIChoukaOpen::Path, false, false);
        Play(0.3);
    }
}

TEST_F(RecruitScreenTest, TheFirstTutorialDrawTakesItsPriceOnlyWhenItCan) {
    GuideManager::Instance().IsInGuide = true;
    // GuideDraw tries to take the price only when the second guide is already saved. The first
    // guide stays unsaved, so both passes are tutorial draws.
    GuideManager::Instance().SaveGuide(UIRecruitChoukaNew::SecondGuide);
    for (std::int64_t diamonds : {250, 150}) {
        Hold(Diamond, diamonds);
        const int before = Record().RecruitT;
        Open()->button_1Buy->Press();
        EXPECT_EQ(Record().RecruitT, before + 1);
        // 250 diamonds pay the 200 and leave 50; 150 cannot, so they stay whole and the draw is
        // made all the same.
        EXPECT_EQ(ItemManager::Instance().Diamonds(), diamonds >= 200 ? diamonds - 200 : diamonds);
        UIManager::Instance().Close(UIChoukaOpen::Path, false, false);
        Play(0.3);
    }
}

}  // namespace
