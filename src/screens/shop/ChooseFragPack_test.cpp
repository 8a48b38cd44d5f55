#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "config/RoleTypeConfig.h"
#include "config/ShopNewChooseAbleFragConfig.h"
#include "data/AccountManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopNewManager.h"
#include "resources/SpawnManager.h"
#include "screens/shop/ElementChooseFragItem.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UIChooseFragPopup.h"
#include "ui/ExComAdvancedFrag.h"
#include "ui/ExComParts.h"
#include "ui/PurchaseTestBase.h"
#include "ui/RondixTemplateSource.h"
#include "ui/UICongratObtaining.h"

namespace {

using NuvoFramework::Persistent::AccountManager;
using NuvoFramework::Persistent::ShopNewManager;

// Every sample role takes the quality-4 row of role 1004, so list 4 holds the fragments
// 2002-2005 and list 3 stays empty. The pack is store product 2001 at a 30% discount.
class ChooseFragPackTest : public PurchaseTestBase {
protected:
    void SetUp() override {
        PurchaseTestBase::SetUp();
        SetLanguages("104,not owned,,,,,\n500169,left ,,,,,\n500380,no price,,,,,\n");
        IapConfig::SetString(IapConfigTable("1001,gem.60,,ios.gem.60,1,-1,0,101|60,,,x,1,0.99,0,0\n"
                                            "2001,frag.pack,,ios.frag.pack,7,-1,0,101|1,,,x,1,1.99,0,0\n"));
        IapConfig::SetValue();
        Iap().SwitchToCloudData();
        RoleTypeConfig::SetString("ID,StartRoleID,Sort,IsActive\nint,int list,int,int\nID,a,b,c\n"
                                  "1002,1004,3,1\n1003,1004,1,1\n1005,1004,2,1\n1004,1004,5,1\n");
        RoleTypeConfig::SetValue();
        ShopNewChooseAbleFragConfig::SetString(
            "ID,FragRoleQulity,FragNum,UnlockLevel,UnlockCommunity,PackID,Discount\n"
            "int,int list,int list,int,int,int list,int list\nID,a,b,c,d,e,f\n"
            "1,2;4,30;10,0,0,2001;2001,0;30\n");
        ShopNewChooseAbleFragConfig::SetValue();
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &ShopNewManager::Instance(), &MainLevelManager::Instance(), &CommunityManager::Instance(),
                 &AccountManager::Instance()})
            m->SwitchToCloudData();
        MainLevelManager::Instance().LocalData()->currentStage = 100001;
        AccountManager::Instance().SetPurchaseChooseAbleFragTimes(5, TimeTools::GetTimeStamp() + 3600);
        CharacterManager::Instance().Data().RoleInfoDic[1003].roleId = 1003;
        ShopNewManager::Instance().OnNewDropConfigChanged();
        SpawnManager& pools = SpawnManager::Instance();
        for (const char* path : {ElementChooseFragItem3::AssetsName, ElementChooseFragItem4::AssetsName})
            pools.CreatePool(path, "UI", 0);
        ShopScreenSlots::Regist();
        InstallAwardScreens();
        Install();
        widget = ExComParts::Create<ExComAdvancedFrag>();
        ASSERT_NE(widget, nullptr);
    }
    void TearDown() override {
        widget.reset();
        ShopNewManager::Instance().Uninstall();
        PurchaseTestBase::TearDown();
    }
    static void CloseObtained() {
        Play(0.3);
        if (auto* obtained = Showing<UICongratObtaining>(UICongratObtaining::Path)) obtained->button_Return->Press();
        Play(0.3);
    }
    static int& Chosen() { return ShopNewManager::Instance().ChoosedFrag; }
    static int Left() { return AccountManager::Instance().LocalData()->leftChooseAbleFragPurchaseTimes; }
    template <class T>
    static bool On(const engine::Ref<T>& r) {
        return r && r->gameObject()->IsActiveSelf();
    }
    void Draw() {
        widget->SetExCom([this](IapManager::ProductPtr p) { answers.push_back(p ? p->config->ID : 0); });
    }
    static ElementChooseFragItemBase* CellAt(RondixVerticalRect* list, int row) {
        return dynamic_cast<ElementChooseFragItemBase*>(RondixTemplateSource::GetBindElementScript(list, row));
    }
    std::unique_ptr<ExComAdvancedFrag> widget;
    std::vector<int> answers;
};

TEST_F(ChooseFragPackTest, TheWidgetShowsThePurchaseOnlyForAChosenFragmentWithPurchasesLeft) {
    struct Case {
        const char* what;
        int frag;
        int left;
        bool purchase;
        bool badge;
    };
    const Case cases[] = {
        {"nothing chosen", -1, 5, false, false},
        {"a 30% fragment", 2003, 5, true, true},
        {"a fragment without discount", 2001, 5, true, false},
        {"no purchases left", 2003, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chosen() = c.frag;
        AccountManager::Instance().LocalData()->leftChooseAbleFragPurchaseTimes = c.left;
        Draw();
        EXPECT_EQ(On(widget->button_Purchase), c.purchase);
        EXPECT_EQ(On(widget->recTrans_ItemIcon), c.purchase);
        if (c.purchase) EXPECT_EQ(On(widget->recTrans_SellOff), c.badge);
        if (c.badge) EXPECT_EQ(widget->text_SellOff->text(), "30%");
        EXPECT_EQ(widget->text_LeftTimes->text(), "left " + std::to_string(c.left));
    }
}

TEST_F(ChooseFragPackTest, APaidPackCreditsTheFragmentsAndClearsTheChoice) {
    Chosen() = 2003;
    Draw();
    EXPECT_EQ(widget->text_Price->text(), "$frag.pack");
    const std::int64_t before = Count(2003);
    widget->button_Purchase->Press();
    AnswerPayment(true, "frag.pack");
    EXPECT_EQ(Count(2003), before + 10);
    EXPECT_EQ(Left(), 4);
    EXPECT_EQ(Chosen(), -1);
    EXPECT_EQ(answers, std::vector<int>{0});
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.front(), "{\"velmora_arg0\":2003,\"velmora_arg1\":10,\"velmora_arg2\":\"ShopBuyCharChoose\"}");
    CloseObtained();

    Draw();
    EXPECT_FALSE(On(widget->button_Purchase)) << "hidden until a new choice";
    Chosen() = 2003;
    Draw();
    widget->button_Purchase->Press();
    AnswerPayment(false, "cancelled");
    EXPECT_EQ(Count(2003), before + 10);
    EXPECT_EQ(Left(), 4);
    EXPECT_EQ(Chosen(), 2003);
    EXPECT_EQ(answers, std::vector<int>{0}) << "a plain failure is not answered";
}

TEST_F(ChooseFragPackTest, APriceNotReadyCannotBePaid) {
    Iap().ProductsDic().at(2001)->platformDetail.reset();
    Chosen() = 2003;
    Draw();
    EXPECT_EQ(widget->text_Price->text(), "no price");
    widget->button_Purchase->Press();
    EXPECT_TRUE(store.pays.empty());
}

TEST_F(ChooseFragPackTest, ThePopupPicksOnlyOwnedFragmentsAndAlwaysRunsItsCallback) {
    Chosen() = -1;
    Draw();
    widget->button_Add->Press();
    auto* popup = Showing<UIChooseFragPopup>(UIChooseFragPopup::Path);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->loop_ListQuility_3->totalCount, 0) << "no quality-3 list on offer";
    ASSERT_EQ(popup->loop_ListQuility_4->totalCount, 4);
    ElementChooseFragItemBase* owned = CellAt(popup->loop_ListQuility_4.get(), 0);
    ElementChooseFragItemBase* other = CellAt(popup->loop_ListQuility_4.get(), 1);
    ASSERT_TRUE(owned && other);
    EXPECT_EQ(owned->m_frag, 2003) << "owned roles first";
    EXPECT_EQ(owned->text_Num->text(), "x10");
    EXPECT_EQ(other->text_Num->text(), "not owned");
    other->button_BG->Press();
    EXPECT_EQ(popup->curSelect, -1);
    owned->button_BG->Press();
    EXPECT_EQ(popup->curSelect, 2003);
    EXPECT_TRUE(On(CellAt(popup->loop_ListQuility_4.get(), 0)->recTrans_Select));

    popup->button_Return->Press();
    EXPECT_EQ(Chosen(), -1) << "return keeps the previous choice";
    EXPECT_EQ(answers, std::vector<int>{0});
    Play(0.3);

    widget->button_Add->Press();
    popup = Showing<UIChooseFragPopup>(UIChooseFragPopup::Path);
    ASSERT_NE(popup, nullptr);
    CellAt(popup->loop_ListQuility_4.get(), 0)->button_BG->Press();
    popup->button_Choose->Press();
    EXPECT_EQ(Chosen(), 2003);
    EXPECT_EQ(answers, (std::vector<int>{0, 0}));
}

}  // namespace
