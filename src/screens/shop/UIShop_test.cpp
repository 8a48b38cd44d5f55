/*
 * Opens the real shop screen and checks its shelf, its timed refresh and the gems paid per advert.
 * The fixture switches the shared managers' data and loads a one-row goods table before it
 * installs the shop, so a test opens the screen on known data. A test then clicks a button or
 * calls its handler, plays time where the countdown matters, and compares the saved shop data with
 * what the widgets show. Which of the two goods a slot holds is not fixed, so expectations follow
 * the slot.
 */
#include "screens/shop/UIShop.h"

#include <gtest/gtest.h>

#include "config/ShopDropGroupConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopDataManager.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/shop/ElementShopItem.h"
#include "screens/shop/ShopScreenSlots.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

// Coins ×10 for 5 diamonds (a discount tag) or fragment 2001 ×3 for 9.
constexpr const char* Shelf =
    "ID,DropGroups,DropGroupsNumber,Discounts,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,DropWeightMin,"
    "DropWeightBack,UnlockLevel,UnlockCommunity,GemValue\n"
    "int,int list,int list,int list,int list,int list,int list,int list,int list,int list,int,int,int list\n"
    "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
    "1,100;2001,10;3,1;0,10;10,0;0,0;0,0;0,0;0,10;10,0,0,5;9\n";

// The managers are singletons shared by the tests of one process, so the data is switched before
// each test and the shop is uninstalled after it.
class ShopScreenTest : public AwardScreenTestBase {
protected:
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        TimeTools::SetDateTimeStart(1'700'000'000);
        CommonData::Instance = std::make_shared<CommonData>();
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &ShopDataManager::Instance(), &FuncRecordManager::Instance(), &OpenFuncManager::Instance(),
                 &MainLevelManager::Instance(), &CommunityManager::Instance()})
            m->SwitchToCloudData();
        // Text 160 has a slot for a name: filled with text 610101 it reads "too few diamonds",
        // which the purchase test expects.
        SetLanguages("172,all watched today,,,,,,\n160,too few {0},,,,,,\n610101,diamonds,,,,,,\n");
        ShopDropGroupConfig::SetString(Shelf);
        SpawnManager::Instance().CreatePool(ElementShopItem::AssetsName, "UI", 0);
        ShopScreenSlots::Regist();
        InstallAwardScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string&, const std::string&) { events.push_back(key); });
        // With this set, the ladder test's click on the video button is paid within the same call,
        // so no advert has to be played.
        SDKHelper::Instance().isJumpAD = true;
        OpenFuncManager::Instance().UnlockFuncID(ShopDataManager::FuncOpenID);
        // Comes last, once the goods table, the records and the unlock are in place.
        Shop().Install();
    }
    void TearDown() override {
        // The toast pool is static, so a message left in it would be read by the next test's
        // Toast().
        ExComHitMessage::Clear();
        Shop().Uninstall();
        AwardScreenTestBase::TearDown();
    }
    static ShopDataManager& Shop() { return ShopDataManager::Instance(); }
    static ShopDataLocalData& Data() { return Shop().Data(); }
    static UIShop* Show() { return dynamic_cast<UIShop*>(UIManager::Instance().Show(UIShop::Path)); }
    // Asks for visibility in the whole tree: a part under a hidden parent counts as off, and so
    // does a null one.
    template <class T>
    static bool On(const engine::Ref<T>& part) {
        return part && part->gameObject()->IsActiveInTree();
    }
    // Reads the last entry of the active pool, or an empty string when no toast is up.
    static std::string Toast() {
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
    /// The cell of shelf slot `slot`.
    static ElementShopItem* Cell(UIShop* shop, int slot) {
        // Cells are kept in one dictionary shared by the lists and keyed by list id, so the search
        // starts from this screen's list. The slot is matched by sIndex, not by the cell's key. A
        // refill can change the cells, so fetch the cell again after a purchase.
        for (const auto& cell : RondixTemplateSource::ScrollElementDict()[shop->loop_List->ListId()])
            if (auto* item = dynamic_cast<ElementShopItem*>(cell.second.get()); item && item->sIndex == slot) return item;
        return nullptr;
    }
    int CountOf(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    std::vector<std::string> events;
};

TEST_F(ShopScreenTest, TheShelfListsSixSlotsAndItsRefreshWaitsForTheCountdown) {
    UIShop* shop = Show();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->loop_List->totalCount, 6);
    EXPECT_TRUE(On(shop->recTrans_RefreshInfo_Root));
    EXPECT_FALSE(shop->button_RefreshImmity->interactable()) << "the daily draw starts the countdown";
    EXPECT_TRUE(On(shop->text_RefreshTimer));
    EXPECT_TRUE(On(shop->exCom_ShopGem->recTrans_Content));

    // The screen gathers time into whole-second ticks, so the button follows the countdown with up
    // to a second's delay. 60.5 s falls before the tick that enables it, and 61.6 s in all falls
    // after.
    Play(60.5);
    EXPECT_FALSE(shop->button_RefreshImmity->interactable()) << "60 s left at the start";
    Play(1.1);
    EXPECT_TRUE(shop->button_RefreshImmity->interactable()) << "within a second of reaching 0";
    EXPECT_FALSE(On(shop->text_RefreshTimer));

    const auto before = Data().ShopGoods_List;
    // One click is to record the event, raise the day's count and start the countdown again, which
    // is why the button is off once more.
    shop->button_RefreshImmity->onClick().Invoke();
    EXPECT_EQ(CountOf("ShopGoodsRefresh"), 1);
    EXPECT_EQ(Data().ShopGoodsRefreshCount, 1);
    EXPECT_FALSE(shop->button_RefreshImmity->interactable());

    // At the day's cap the refresh is gone.
    Data().ShopGoodsRefreshCount = CommonData::Current().Shop_GoodsRefreshCount;
    // The count was written straight into the data, so the screen notices it on a tick; 1.1 s is
    // long enough to hold one.
    Play(1.1);
    EXPECT_FALSE(On(shop->recTrans_RefreshInfo_Root));
}

TEST_F(ShopScreenTest, ABoughtSlotTurnsSoldAndASecondClickDoesNothing) {
    // Enough for either goods: 12 diamonds leave 7 after the coins at 5, or 3 after the fragment
    // at 9.
    ItemManager::Instance().Item().SetItem(101, 12);
    UIShop* shop = Show();
    ElementShopItem* cell = Cell(shop, 0);
    ASSERT_NE(cell, nullptr);
    // A copy, because the purchase changes the entry in the list while the price is still needed
    // below.
    const ShopGoodsItem slot = Data().ShopGoods_List[0];
    const bool fragment = slot.Data.ID == 2001;
    EXPECT_EQ(On(cell->image_FragItem), fragment);
    EXPECT_EQ(On(cell->image_MoneyItem), !fragment);
    EXPECT_EQ(On(cell->recTrans_Youhui), !fragment) << "the coins carry a discount tag";
    EXPECT_TRUE(On(cell->exObj_ShopCommonBtn4->recTrans_State1));

    cell->exObj_ShopCommonBtn4->button_self->onClick().Invoke();
    EXPECT_EQ(Data().ShopGoods_List[0].State, 1);
    EXPECT_EQ(Count(101), 12 - slot.Gem);
    cell = Cell(shop, 0);  // the list was refilled
    EXPECT_TRUE(On(cell->exObj_ShopCommonBtn4->recTrans_State2));
    EXPECT_FALSE(On(cell->recTrans_Youhui));
    // Calls the handler directly, so it is the handler itself that has to turn down a sold slot,
    // whatever state the button is in.
    cell->OnClickBuy();
    EXPECT_EQ(Count(101), 12 - slot.Gem) << "sold: nothing";
    EXPECT_EQ(CountOf("ShopBuyGoods"), 1);

    // Too few diamonds: a toast and nothing bought.
    ItemManager::Instance().Item().SetItem(101, 0);
    // Slot 1 is still unsold, so only the empty balance can stop this purchase.
    Cell(shop, 1)->OnClickBuy();
    EXPECT_EQ(Data().ShopGoods_List[1].State, 0);
    EXPECT_EQ(Toast(), "too few diamonds");
}

TEST_F(ShopScreenTest, TheGemLadderPaysPerAdvertAndEndsOnItsLastRow) {
    ItemManager::Instance().Item().SetItem(101, 0);
    UIShop* shop = Show();
    ExComShopGem& gem = *shop->exCom_ShopGem;
    EXPECT_EQ(gem.text_Num->text(), "×20");
    EXPECT_FALSE(On(gem.recTrans_Youhui)) << "row 1 has no discount";
    gem.button_VideoGem->onClick().Invoke();
    EXPECT_EQ(Count(101), 20);
    EXPECT_EQ(Shop().GemADNum(1), 1);
    EXPECT_EQ(CountOf("ShopGem1"), 1);

    Shop().curGemIndex = 2;  // the last row, watched out
    // The counts are keyed one above curGemIndex: index 2 goes with key 3, just as the first row's
    // count was read above with 1.
    Data().GemAD_CountDic[3] = 2;
    // Both fields were set behind the widget's back, so it has to be told to redraw.
    gem.Refresh();
    EXPECT_TRUE(On(gem.recTrans_End));
    EXPECT_FALSE(On(gem.recTrans_Content));
    // The handler is called although its content is hidden: it must answer with a toast and leave
    // the balance at 20.
    gem.OnClickVideo();
    EXPECT_EQ(Toast(), "all watched today");
    EXPECT_EQ(Count(101), 20);
    // No gem.Refresh() follows: the reset has to reach the open widget by itself.
    Shop().OnRefreshAllGem();
    EXPECT_TRUE(On(gem.recTrans_Content)) << "the daily reset brings it back";
    EXPECT_EQ(gem.text_Youhui->text(), "200%");
}

}  // namespace
