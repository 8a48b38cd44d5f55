/*
 * Sets up a recruit screen whose draws have a known outcome, so that a test can set balances with
 * Hold, open the screen, skip the opening and compare dots with lines built by Dot. Each pool has
 * a single drop group, which keeps chance out of the results. Draw records stay in
 * RecruitNewManager, and Record hands out that live data by reference, so a change made through it
 * changes the manager's state.
 */
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/ItemIds.h"
#include "config/RecruitConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/shop/RecruitNewManager.h"
#include "platform/SdkStatisticManager.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UIBuyDiamond.h"
#include "screens/shop/UIChoukaOpen.h"
#include "screens/shop/UIChoukaPopupNew.h"
#include "screens/shop/UIDanchouPopupNew.h"
#include "screens/shop/UIRecruitChoukaNew.h"
#include "ui/testing/PurchaseTestBase.h"

/// The recruit screen over three pools, through the fake store: the statistics of items and
/// draws land in `dots`.
class RecruitScreenTest : public PurchaseTestBase {
protected:
    static constexpr int Diamond = ItemIds::Diamond;
    static constexpr int Invitation = ItemIds::RecruitInvitation;

    /// Every pool gives one fixed fragment: pool 1002 (the first draw) role 1002's, pool 1000
    /// role 1001's (ten per draw), the guaranteed pools role 1003's.
    static constexpr const char* Pools =
        "ID,DropGroups,DropGroupsNumber,IsCanNew,ExAddWeight,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,"
        "DropWeightMin,DropWeightBack,UnlockCommunity\n"
        "int,int list,int list,int list,int list,int list,int list,int list,int list,int list,int list,int\n"
        "ID,a,b,c,d,e,f,g,h,i,j,k\n"
        "1000,2001,10,1,0,10,0,0,0,0,10,0\n"
        "1001,2003,10,1,0,10,0,0,0,0,10,0\n"
        "1002,2002,10,1,0,10,0,0,0,0,10,0\n";

    void SetUp() override {
        PurchaseTestBase::SetUp();
        // The table goes in before RecruitNewManager is loaded and installed, so these pools are
        // in place when it starts.
        RecruitConfig::SetString(Pools);
        RecruitNewManager::Instance().SwitchToCloudData();
        RecruitNewManager::Instance().Install();
        ShopScreenSlots::Regist();
        InstallAwardScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            // Other events are dropped so that they cannot upset a comparison of the list. The
            // event key leads each entry, as in the lines of Dot.
            if (key == "GetItem" || key == "DelItem" || key == "RecruitNew") dots.push_back(key + " " + value);
        });
    }
    UIRecruitChoukaNew* Open() {
        UIManager::Instance().Show(UIRecruitChoukaNew::Path);
        return Showing<UIRecruitChoukaNew>(UIRecruitChoukaNew::Path);
    }
    // Sets the balance outright; it does not add to it.
    static void Hold(int id, std::int64_t n) { ItemManager::Instance().Item().SetItem(id, n); }
    static UIChoukaOpen* Opening() { return Showing<UIChoukaOpen>(UIChoukaOpen::Path); }
    static void Skip() {
        UIChoukaOpen* opening = Opening();
        // A failed ASSERT leaves only Skip, and the calling test runs on.
        ASSERT_NE(opening, nullptr);
        opening->button_Return->Press();
        Play(0.3);
    }
    static bool On(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->IsActiveSelf(); }
    static RecruitNewLocalData& Record() { return RecruitNewManager::Instance().Data(); }
    /// A statistics line of three numbers.
    static std::string Dot(const char* key, int a, int b, const std::string& c) {
        // The last value goes in as raw JSON: 5 becomes a number, and a text has to bring its own
        // quotes.
        return std::string(key) + " {\"velmora_arg0\":" + std::to_string(a) + ",\"velmora_arg1\":" +
               std::to_string(b) + ",\"velmora_arg2\":" + c + "}";
    }

    std::vector<std::string> dots;
};
