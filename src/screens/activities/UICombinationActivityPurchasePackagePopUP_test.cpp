/*
 * Drives the gift pack pop-up through its rows and checks counts, credited items, events, toasts
 * and texts. The fixture's packs cover the ways to pay: pack 1 is free, pack 2 costs an advert,
 * pack 3 costs diamonds, and packs 4 and 6 go through the store. Rows are mostly fetched through
 * Row again after a purchase, so the checks read what the refreshed list shows. The last test
 * leaves the pop-up aside and compares two reward slot widgets.
 */
#include "screens/activities/UICombinationActivityPurchasePackagePopUP.h"

#include <gtest/gtest.h>

#include "screens/activities/GiftPackPopUpTest.h"

namespace {

// Pack 1 is bought once before the pop-up opens, so its row has to show 1 of 2 while the other
// rows start at 0.
TEST_F(GiftPackPopUpTest, ARowShowsItsPaymentItsLimitsItsBadgeAndItsFirstTwoRewards) {
    Pack(1).Purchase();
    Pop* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->loop_List->totalCount, 6);
    // A null limit text means that its node must be hidden, and background is the index of the one
    // entry of recTrans_Bgs that must be active.
    const struct {
        int pack;
        int background;
        const char* daily;
        const char* total;
        const char* discount;
        std::vector<std::string> rewards;
    } cases[] = {
        {1, 0, "每日<color=#00ff15>1</color>/2", nullptr, nullptr, {"100 x1K"}},
        {2, 0, "每日<color=#00ff15>0</color>/3", nullptr, nullptr, {"101 x20", "102 x5"}},
        {3, 1, nullptr, "总共<color=#00ff15>0</color>/3", nullptr, {"100 x500"}},
        {4, 2, nullptr, "总共<color=#00ff15>0</color>/1", "30% OFF", {"100 x3K", "101 x30"}},
        {5, 0, "每日<color=#00ff15>0</color>/1", nullptr, nullptr, {"100 x1"}},
        {6, 2, nullptr, "总共<color=#00ff15>0</color>/2", "", {"101 x60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        ElementPackageItems* row = Row(ui, c.pack);
        ASSERT_TRUE(row);
        for (int bg = 0; bg < 3; ++bg) EXPECT_EQ(Active(row->recTrans_Bgs[bg].get()), bg == c.background) << bg;
        EXPECT_EQ(Active(row->text_DailyLimit.get()), c.daily != nullptr);
        if (c.daily) {
            EXPECT_EQ(row->text_DailyLimit->text(), c.daily);
        }
        EXPECT_EQ(Active(row->text_TotalLimit.get()), c.total != nullptr);
        if (c.total) {
            EXPECT_EQ(row->text_TotalLimit->text(), c.total);
        }
        // A null and an empty discount both expect a hidden badge: pack 4 shows 30% OFF, while
        // pack 6 has an empty string and shows none.
        EXPECT_EQ(Active(row->recTrans_Discount.get()), c.discount && *c.discount);
        if (c.discount && *c.discount) {
            EXPECT_EQ(row->text_Discount->text(), c.discount);
        }
        // The single slot and the double slots are read into one list, so a row that wrongly shows
        // both layouts fails as well. Each entry is the icon's item id and the count text, such as
        // "101 x20".
        std::vector<std::string> shown;
        if (Active(row->recTrans_Single.get()))
            shown.push_back(std::to_string(row->exCom_Single->exCom_ItemIcon->_id) + " " +
                            row->exCom_Single->text_Num->text());
        if (Active(row->recTrans_Double.get()))
            for (const auto& slot : row->exCom_Double)
                shown.push_back(std::to_string(slot->exCom_ItemIcon->_id) + " " + slot->text_Num->text());
        EXPECT_EQ(shown, c.rewards);
    }
    EXPECT_EQ(Row(ui, 3)->text_GemPrice->text(), "120");
    EXPECT_EQ(Row(ui, 4)->text_IapPrice->text(), "$act.gift.1");
    EXPECT_EQ(Row(ui, 2)->exCom_VideoBtn01->placement, AD_Placement::LookVideoCombinationActivityGiftPack);
}

// Takes the free pack up to its daily limit of 2, then presses once more to see the refusal.
TEST_F(GiftPackPopUpTest, AFreePackIsCountedAndCreditedInThePressUntilItsLimitTurnsRed) {
    Pop* ui = Open();
    for (int taken = 1; taken <= 2; ++taken) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(Row(ui, 1)->button_Free->Press());
        EXPECT_EQ(Pack(1).dailyPurchaseCount, taken);
        EXPECT_EQ(Count(100), 1000 * taken) << "credited with the count, before the reward pop-up closes";
        // The event trails the count by one because it goes out when the reward pop-up closes:
        // after the second press only the first purchase has been reported.
        EXPECT_TRUE(Events("CombinationActivityGiftPackPurchase").size() == static_cast<std::size_t>(taken - 1));
        ASSERT_TRUE(CloseRewardPopup());
        ASSERT_EQ(Events("CombinationActivityGiftPackPurchase").size(), static_cast<std::size_t>(taken));
    }
    // The values follow the order in Complete: pack type 0, pack id 1, activity config ID 1.
    EXPECT_EQ(Events("CombinationActivityGiftPackPurchase")[0],
              R"({"velmora_arg0":0,"velmora_arg1":1,"velmora_arg2":1})");
    EXPECT_EQ(Events("GetItem")[0],
              R"({"velmora_arg0":100,"velmora_arg1":1000,"velmora_arg2":"CombinationActivityGiftPackPurchase"})");
    ElementPackageItems* row = Row(ui, 1);
    // At 2 of 2 the colour tag changes from 00ff15 to ff0000.
    EXPECT_EQ(row->text_DailyLimit->text(), "每日<color=#ff0000>2</color>/2");
    EXPECT_FALSE(Active(row->recTrans_RedDot.get()));
    // The button still accepts the press at the limit. The answer is a toast, and item 100 stays
    // at 2 times 1000.
    ASSERT_TRUE(row->button_Free->Press());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"已达上限"});
    EXPECT_EQ(Count(100), 2000);
}

TEST_F(GiftPackPopUpTest, APackThatCannotBeTakenAnswersEveryButtonWithTheToast) {
    // 9 is above the limits of these four packs, which are 3 at most, and setting both counters
    // covers daily and total limits alike.
    for (int id : {1, 2, 3, 4}) Pack(id).purchaseCount = Pack(id).dailyPurchaseCount = 9;
    // 500 diamonds would cover pack 3's price of 120, so its refusal can only come from the limit.
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 500);
    Pop* ui = Open();
    ASSERT_TRUE(Row(ui, 1)->button_Free->Press());
    Row(ui, 2)->exCom_VideoBtn01->OnClick();
    ASSERT_TRUE(Row(ui, 3)->button_Gem->Press());
    ASSERT_TRUE(Row(ui, 4)->button_Iap->Press());
    EXPECT_EQ(Toasts(), std::vector<std::string>(4, "已达上限"));
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 500);
    // The limit is checked before the store is asked, so no payment was started for pack 4.
    EXPECT_TRUE(store.pays.empty());
}

TEST_F(GiftPackPopUpTest, ADiamondPackTakesThePriceWithTheCountOrOpensTheShopForWhatIsMissing) {
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 100);
    Pop* ui = Open();
    ASSERT_TRUE(Row(ui, 3)->button_Gem->Press());
    // The price is 120 and 100 are held, so the shop is opened for the missing 20. Nothing is
    // counted or credited on this path.
    EXPECT_EQ(shop, std::vector<std::int64_t>{20});
    EXPECT_EQ(Pack(3).purchaseCount, 0);
    EXPECT_EQ(Count(100), 0);
    EXPECT_FALSE(Showing<UICongratObtaining>(UICongratObtaining::Path));

    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 150);
    ASSERT_TRUE(Row(ui, 3)->button_Gem->Press());
    // 150 held less the price of 120 leaves 30.
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 30);
    EXPECT_EQ(Pack(3).purchaseCount, 1);
    EXPECT_EQ(Count(100), 500);
    // One removal event in all: the attempt that opened the shop took no diamonds.
    EXPECT_EQ(Events("DelItem").size(), 1u);
    EXPECT_EQ(Row(ui, 3)->text_TotalLimit->text(), "总共<color=#00ff15>1</color>/3") << "the row refreshed";
}

TEST_F(GiftPackPopUpTest, AnAdvertPaysOnlyWhenWatched) {
    Pop* ui = Open();
    ElementPackageItems* row = Row(ui, 2);
    // Item 102 may already have a balance, so it is compared with its starting value, while items
    // 100 and 101 are expected to start from 0.
    const std::int64_t stamina = Count(102);
    // The advert's end is reported by calling the row's handler directly; false means it was not
    // watched to the end.
    row->LookEnd(false, {});
    EXPECT_EQ(Pack(2).purchaseCount, 0);
    EXPECT_EQ(Count(101), 0);
    row->LookEnd(true, {});
    EXPECT_EQ(Pack(2).purchaseCount, 1);
    EXPECT_EQ(Count(101), 20);
    EXPECT_EQ(Count(102), stamina + 5);
    EXPECT_EQ(Count(100), 7) << "the whole reward, not only the two rows shown";
}

// Covers a failed payment, a successful one, and an unfinished order that is completed when the
// buy button is pressed.
TEST_F(GiftPackPopUpTest, AStorePackPaysOnSuccessAndAPendingGiftOrderRefreshesTheList) {
    Pop* ui = Open();
    ASSERT_TRUE(Row(ui, 4)->button_Iap->Press());
    AnswerPayment(false, "");
    EXPECT_EQ(Pack(4).purchaseCount, 0);
    EXPECT_EQ(Count(100), 0);
    ASSERT_TRUE(Row(ui, 4)->button_Iap->Press());
    AnswerPayment(true, "act.gift.1");
    EXPECT_EQ(Pack(4).purchaseCount, 1);
    EXPECT_EQ(Count(100), 3000);
    EXPECT_EQ(Count(101), 30);
    // Closing the reward pop-up sends pack 4's event, which sets the baseline of one event for the
    // last check of this test.
    ASSERT_TRUE(CloseRewardPopup());
    ASSERT_EQ(Events("CombinationActivityGiftPackPurchase").size(), 1u);

    // A pending order of pack 6 is completed by the purchase pipeline in place of the payment.
    ZarnetActivityManager::Instance().activityRecordList.push_back(activity);
    ZarnetActivityManager::Instance().DropCache(4);
    store.orders.push_back({"o1", "act.gift.2", "google"});
    std::vector<std::function<void(bool)>> boxes;
    // Keeps each message box's callback so that the test can answer in the player's place.
    FuncGuideServices::ShowMessageBox() = [&boxes](const FuncGuideServices::MessageBox& box) {
        boxes.push_back(box.callBack);
    };
    ASSERT_TRUE(Row(ui, 6)->button_Iap->Press());
    store.AnswerOrders();
    Play(0.2);
    ASSERT_FALSE(boxes.empty()) << "the pipeline asks to complete the order";
    if (auto confirm = boxes.back()) confirm(true);
    store.AnswerComplete();
    Play(0.2);
    while (CloseRewardPopup()) Play(0.1);
    Play(0.2);
    EXPECT_EQ(Pack(6).purchaseCount, 1) << "counted by the pipeline";
    // 30 from pack 4 and 60 from pack 6 make 90.
    EXPECT_EQ(Count(101), 90);
    ASSERT_TRUE(Showing<Pop>(Pop::Path));
    EXPECT_EQ(Row(ui, 6)->text_TotalLimit->text(), "总共<color=#00ff15>1</color>/2") << "the list refreshed";
    EXPECT_EQ(Events("CombinationActivityGiftPackPurchase").size(), 1u) << "the pop-up counted nothing itself";
}

TEST_F(GiftPackPopUpTest, TheReturnButtonRunsTheCallbackOnceAndTheCountdownStopsAtZero) {
    // The end lies five seconds in the past, so the remaining time would be negative and has to be
    // shown as 0.
    activity->endTime = TimeTools::GetTimeStamp() - 5;
    Pop* ui = Open();
    Play(0.1);
    EXPECT_EQ(ui->text_Timer->text(), TimeTools::GetTimeWithFreeFormat1_Second(0));
    ASSERT_TRUE(ui->button_Return->Press());
    EXPECT_EQ(returned, 1);
    Play(0.5);
    EXPECT_FALSE(Showing<Pop>(Pop::Path));
    Open();
    // Closing through the manager does not pass through OnClickExit, the one place that runs the
    // callback.
    UIManager::Instance().Close(Pop::Path);
    EXPECT_EQ(returned, 1) << "a close by another screen does not run it";
}

// Gives both slot widgets the same item and count, 12000, to show that they differ in number
// format and in what they do with the callback.
TEST_F(GiftPackPopUpTest, ThePackSlotShowsTheShortNumberTheByDaySlotEveryDigit) {
    std::unique_ptr<ExComPackageItemsReward> pack = ExComPackageItemsReward::CreateInstance();
    std::unique_ptr<ExComPackRewardVipByDay> byDay = ExComPackRewardVipByDay::CreateInstance();
    ASSERT_TRUE(pack && byDay);
    int closed = 0;
    pack->SetExCom(100, 12000, [&closed] { ++closed; });
    byDay->SetExCom(100, 12000, [&closed] { ++closed; });
    EXPECT_EQ(pack->text_Num->text(), "x12K");
    EXPECT_EQ(byDay->text_Num->text(), "x12000");
    EXPECT_EQ(pack->exCom_ItemIcon->_id, 100);
    EXPECT_FALSE(Active(pack->exCom_ItemIcon->button_Hitzone.get())) << "the icon opens no item info";
    byDay->CloseExCom();
    pack->CloseExCom();
    // The second close must find no callback left, otherwise closed would reach 2.
    pack->CloseExCom();
    EXPECT_EQ(closed, 1) << "the pack slot runs its callback once; the by-day slot keeps none";
}

}  // namespace
