/*
 * Sets up the choosable fragment pack from tables to widget, for tests that draw the widget, open
 * its chooser and buy. SetUp loads the configs, then the managers' data, then the pools and
 * screens, and creates the widget last because it depends on all of them. Answers from the widget
 * are gathered in one list that the tests read.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "config/RoleTypeConfig.h"
#include "config/ShopNewChooseAbleFragConfig.h"
#include "data/account/AccountManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopNewManager.h"
#include "resources/SpawnManager.h"
#include "screens/shop/ElementChooseFragItem.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UIChooseFragPopup.h"
#include "ui/widgets/ExComAdvancedFrag.h"
#include "ui/widgets/ExComParts.h"
#include "ui/testing/PurchaseTestBase.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/popups/UICongratObtaining.h"

/// Every sample role takes the quality-4 row of role 1004, so list 4 holds the fragments
/// 2002-2005 and list 3 stays empty. The pack is store product 2001 at a 30% discount.
class ChooseFragPackTest : public PurchaseTestBase {
protected:
    using AccountManager = NuvoFramework::Persistent::AccountManager;
    using ShopNewManager = NuvoFramework::Persistent::ShopNewManager;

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
        // The lists pair up by position: quality 2 goes with 30 fragments, pack 2001 and no
        // discount, and quality 4 with 10 fragments, pack 2001 and a discount of 30.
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
        // Leaves five purchases, with a time stamp one hour ahead so that it does not pass during
        // a test.
        AccountManager::Instance().SetPurchaseChooseAbleFragTimes(5, TimeTools::GetTimeStamp() + 3600);
        // Gives the player role 1003, so the list holds an owned role beside others that are not.
        CharacterManager::Instance().Data().RoleInfoDic[1003].roleId = 1003;
        ShopNewManager::Instance().OnNewDropConfigChanged();
        SpawnManager& pools = SpawnManager::Instance();
        // The pools start with no instances but must exist before a list asks for its cells.
        for (const char* path : {ElementChooseFragItem3::AssetsName, ElementChooseFragItem4::AssetsName})
            pools.CreatePool(path, "UI", 0);
        ShopScreenSlots::Regist();
        InstallAwardScreens();
        Install();
        widget = ExComParts::Create<ExComAdvancedFrag>();
        ASSERT_NE(widget, nullptr);
    }
    void TearDown() override {
        // The widget goes first, while the managers it was drawn from are still installed.
        widget.reset();
        ShopNewManager::Instance().Uninstall();
        PurchaseTestBase::TearDown();
    }
    // Does nothing to the screen if none is showing. The first wait lets it open, the second lets
    // the close finish.
    static void CloseObtained() {
        Play(0.3);
        if (auto* obtained = Showing<UICongratObtaining>(UICongratObtaining::Path)) obtained->button_Return->Press();
        Play(0.3);
    }
    // Returns a reference, so a test can set the chosen fragment as well as read it.
    static int& Chosen() { return ShopNewManager::Instance().ChoosedFrag; }
    static int Left() { return AccountManager::Instance().LocalData()->leftChooseAbleFragPurchaseTimes; }
    template <class T>
    static bool On(const engine::Ref<T>& r) {
        return r && r->gameObject()->IsActiveSelf();
    }
    void Draw() {
        // A null product is recorded as 0, so the list also shows calls that came without one.
        widget->SetExCom([this](IapManager::ProductPtr p) { answers.push_back(p ? p->config->ID : 0); });
    }
    // Gives null when the row's script is not a fragment cell; rows count from 0.
    static ElementChooseFragItemBase* CellAt(RondixVerticalRect* list, int row) {
        return dynamic_cast<ElementChooseFragItemBase*>(RondixTemplateSource::GetBindElementScript(list, row));
    }
    std::unique_ptr<ExComAdvancedFrag> widget;
    std::vector<int> answers;
};
