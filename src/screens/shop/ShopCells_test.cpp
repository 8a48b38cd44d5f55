/*
 * Drives the shop's list cells against small config tables, from building a cell through painting
 * and clicking to disposal. A cell gets its row as a payload in UpdateInfo, takes its product from
 * it, and repaints the same product when the payload is null. A click shows up in one of two
 * places the tests read: the callback's list of product ids or the newest toast. Purchases are
 * made behind the cell's back, through the records or the manager, so a test refreshes the cell
 * before it looks at the button again.
 */
#include <gtest/gtest.h>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/purchases/IapLocalData.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopNewManager.h"
#include "resources/SpawnManager.h"
#include "ui/cells/ElementSellGoodsItem.h"
#include "screens/shop/ElementShopItemEvolution.h"
#include "screens/shop/ElementShopItemIap.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/testing/PurchaseTestBase.h"

namespace {

// A part that was not found counts as off, just like a hidden one, so a true result also proves
// that the part exists.
template <class T>
bool On(const engine::Ref<T>& part) {
    return part && part->gameObject()->IsActiveInTree();
}

MsgArgs RowArgs(int row) { return MsgArgs(MsgArgs::Array{0, row}); }

// Diamond products: 1001 unlimited and hot, 1002 twice a day with a 10-minute cooldown.
class ShopCellsTest : public PurchaseTestBase {
protected:
    void SetUp() override {
        PurchaseTestBase::SetUp();
        IapConfig::SetString(IapConfigTable("1001,gem.60,,ios.gem.60,1,-1,0,101|60,,,x,1,0.99,1,0\n"
                                            "1002,gem.300,,ios.gem.300,1,2,10,101|300,,,x,1,4.99,0,1\n"));
        IapConfig::SetValue();
        CommonData::Instance = std::make_shared<CommonData>();
        SetLanguages("57,cooling,,,,,,\n58,sold out,,,,,,\n500380,no price,,,,,,\n500432,hot,,,,,,\n500433,popular,,,,,,\n");
        SpawnManager& pools = SpawnManager::Instance();
        for (const char* path : {ElementShopItemIap::AssetsName, ElementShopItemEvolution::AssetsName,
                                 ElementSellGoodsItem::AssetsName})
            pools.CreatePool(path, "UI", 0);
        InstallScreens();
    }
    void TearDown() override {
        // The active toasts sit in a static list, so one left behind would be what Toast() reads
        // in the next test.
        ExComHitMessage::Clear();
        PurchaseTestBase::TearDown();
    }
    // Parts are looked up before OnInit, and UpdateInfo is left to the test, so the returned cell
    // has no row yet.
    template <class C>
    static std::unique_ptr<C> Cell() {
        auto cell = C::CreateInstance();
        cell->FindMember();
        cell->OnInit();
        return cell;
    }
    // The last active toast counts: once "sold out" follows "cooling", it is the one returned,
    // even if the first is still showing. Without a toast the text is empty.
    static std::string Toast() {
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
};

TEST_F(ShopCellsTest, ADiamondCellShowsItsStateAndAnswersItsClick) {
    Install(false);
    auto cell = Cell<ElementShopItemIap>();
    std::vector<int> clicked;
    cell->m_onBtnClickedCallBack = [&](IapManager::ProductPtr p) { clicked.push_back(p->config->ID); };
    // Rows count from zero: 1001 with 60 diamonds is row 0, and 1002 with 300 is row 1.
    MsgArgs second = RowArgs(1);
    cell->UpdateInfo(&second);
    ASSERT_EQ(cell->product, Product(1002)) << "the list's order: fewer diamonds first";
    ExObjShopCommonBtn5& face = *cell->exObj_ShopCommonBtn5;
    EXPECT_TRUE(On(face.recTrans_State1));
    EXPECT_EQ(face.text_Num->text(), "no price");
    EXPECT_EQ(cell->text_Sell->text(), "popular");
    EXPECT_TRUE(On(cell->recTrans_BG_Bonus)) << "never bought: the first-purchase bonus";
    EXPECT_EQ(cell->text_Price->text(), "+300") << "(2 - 1) × 300";
    EXPECT_NE(cell->bonusTurns.delayFuncID, -1);
    cell->OnBtnClicked();
    EXPECT_TRUE(clicked.empty()) << "no store price yet";
    store.AnswerProducts();
    cell->UpdateInfo(&second);
    cell->OnBtnClicked();
    EXPECT_EQ(clicked, std::vector<int>{1002});

    // Bought once and cooling down, then bought out.
    const std::int64_t now = TimeTools::GetTimeStamp();
    // One of the two daily purchases is used and the time lies two seconds ahead, so the cooldown,
    // not the limit, blocks the click.
    Iap().LocalData()->records.Set(1002, IapPurchaseRecord{1002, now + 2, 1});
    cell->UpdateInfo(nullptr);
    EXPECT_EQ(cell->product, Product(1002)) << "a refresh without payload keeps its product";
    EXPECT_TRUE(On(face.recTrans_State3));
    EXPECT_FALSE(On(cell->recTrans_BG_Bonus));
    cell->OnBtnClicked();
    EXPECT_EQ(Toast(), "cooling");
    // Half a second longer than the two-second wait. No UpdateInfo comes in between, so the cell
    // itself has to notice the end.
    Play(2.5);
    EXPECT_TRUE(On(face.recTrans_State1)) << "the cooldown ran out while shown";
    // The count now equals the daily limit of two while the time is no longer ahead, so State2
    // comes from the limit and not from a cooldown.
    Iap().LocalData()->records.Set(1002, IapPurchaseRecord{1002, now, 2});
    cell->UpdateInfo(nullptr);
    EXPECT_TRUE(On(face.recTrans_State2));
    cell->OnBtnClicked();
    EXPECT_EQ(Toast(), "sold out");

    cell->Dispose();
    EXPECT_EQ(cell->bonusTurns.delayFuncID, -1);
}

TEST_F(ShopCellsTest, AnEvolutionCellShowsItsDiscountAndStates) {
    struct Case {
        int price;
        int full;
        const char* text;
    };
    // 150 of 200 is 25% off. 23 of 45 is 48.9% off and shows 49; 1 of 8 is 87.5% off and shows 88,
    // so the discount is not simply cut to a whole number.
    for (const Case c : {Case{150, 200, "-25% OFF"}, Case{23, 45, "-49% OFF"}, Case{1, 8, "-88% OFF"}})
        EXPECT_EQ(ElementShopItemEvolution::DiscountText(c.price, c.full), c.text) << c.price;

    TimeTools::SetDateTimeStart(1'700'000'000);
    for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
             &ShopNewManager::Instance(), &FuncRecordManager::Instance(), &OpenFuncManager::Instance(),
             &MainLevelManager::Instance(), &CommunityManager::Instance()})
        m->SwitchToCloudData();
    ShopNewConfig::SetString("ID,Type,PurchaseCount,PurchaseTimer,Category\nint,int,int,int,int\nID,a,b,c,d\n1,102,1,30,2\n");
    // The row's 20 is the amount the cell shows, 150 the current price and 200 the price before
    // the discount. The product table above allows one purchase.
    ShopNewDropGroupConfig::SetString(
        "ID,DropGroups,DropGroupsNumber,UnlockLevel,UnlockCommunity,GemValue,GemValuePre\n"
        "int,int list,int list,int,int,int list,int list\nID,a,b,c,d,e,f\n1,0,20,0,0,150,200\n");
    OpenFuncManager::Instance().UnlockFuncID(ShopNewManager::SHOP_FUNC_ID);
    ShopNewManager::Instance().Install();
    auto cell = Cell<ElementShopItemEvolution>();
    std::vector<int> clicked;
    cell->m_onBtnClickedCallBack = [&](ShopNewProductPtr p) { clicked.push_back(p->config->ID); };
    MsgArgs first = RowArgs(0);
    cell->UpdateInfo(&first);
    ExObjShopCommonBtn6& face = *cell->exObj_ShopCommonBtn6;
    EXPECT_EQ(cell->text_Discount->text(), "-25% OFF");
    EXPECT_TRUE(On(face.recTrans_Discount));
    // With a discount the button shows the current and previous prices instead of its single price
    // text. The cell's own text_Num, checked below, is the amount.
    EXPECT_FALSE(On(face.text_Num));
    EXPECT_EQ(face.text_NumCur->text(), "150");
    EXPECT_EQ(face.text_NumPre->text(), "200");
    EXPECT_EQ(cell->text_Num->text(), "20");
    EXPECT_FALSE(On(face.text_RefreshTimer)) << "not a shard";
    cell->OnClick();
    EXPECT_EQ(clicked, std::vector<int>{1});

    // The click above reported the product without buying it, so the purchase is made here
    // directly at the manager.
    ShopNewManager::Instance().PurchaseProduct(*cell->product);
    cell->UpdateInfo(nullptr);
    EXPECT_TRUE(On(face.recTrans_State2)) << "its one purchase is used";
    cell->OnClick();
    EXPECT_EQ(Toast(), "sold out");
    cell->Dispose();
    // The manager is a shared instance, so the Install above is undone here and not left for the
    // next test.
    ShopNewManager::Instance().Uninstall();
}

// No row is passed in: the test checks just that the icon, name and number parts an owner writes
// to are found.
TEST_F(ShopCellsTest, AnItemRowIsFilledByItsOwner) {
    auto cell = Cell<ElementSellGoodsItem>();
    ASSERT_NE(cell->exCom_ItemIcon, nullptr);
    ASSERT_TRUE(cell->text_Name && cell->text_Num);
}

}  // namespace
