/*
 * Puts a real button into a small host scene, sets the day's counters by hand and checks what the
 * host gets to see. Use writes the counters and the privilege, Set configures the button with
 * recording callbacks, and Press sends a click; the tests then compare the recorded reports, the
 * counters left and the banner. Use has to come before Set, because the button reads the counters
 * while it is being configured.
 */
#include "ui/widgets/ExComVideoBtn01.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "config/CommonBuffConfig.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/AdFreeManager.h"
#include "engine/ui/Canvas.h"
#include "framework/TimeTools.h"
#include "platform/SdkADManager.h"
#include "platform/ZarnetConfig.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

// The advert counters of the day, as plain numbers.
struct Counters {
    bool privilege = false;
    int free = 0;
    int normal = 0;
};

// The card buff that grants the advert-free privilege.
constexpr int PrivilegeBuff = 1;

// Builds the host scene for each test and records the button's reports: `active` keeps the last
// visibility report, `results` collects the results in order.
class VideoButtonTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        InstallScreens();
        // The table holds a single buff row with ID 1, the id that PrivilegeBuff names.
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "1,a,7,-1,-1,1,0,0,0\n");
        // With adverts off LookVideo answers within the press, so the tests can check the result
        // right after Press.
        SdkADManager::Instance().UseAds = false;
        // A host screen: a canvas whose animated root holds the button.
        engine::SceneObject* host = engine::SceneObject::Create("Canvas_Host");
        // The canvas and its "Container_Anim" child are what the banner's parent search looks for;
        // without them no banner could be placed.
        host->AddComponent<engine::Canvas>();
        anim = engine::UiRect::Ensure(engine::SceneObject::Create("Container_Anim"));
        anim->SetParent(engine::UiRect::Ensure(host), false);
        button = ExComVideoBtn01::CreateInstance();
        ASSERT_TRUE(button);
        button->recTrans->SetParent(anim, false);
    }
    void Set(AD_Placement placement) {
        // The extra value 7 must come back unchanged, so a successful press is recorded as {true,
        // 7}.
        button->SetExCom(
            placement, [this](bool ok, const std::any& extra) { results.push_back({ok, std::any_cast<int>(extra)}); },
            7, nullptr, [this](bool shown, bool usedUp) { active = {shown, usedUp}; });
    }
    void Press() { button->button_self->onClick().Invoke(); }
    /// The day's counters as the advert manager keeps them.
    static void Use(Counters c) {
        // The local data may not exist yet in a new test, and the line below dereferences it.
        if (!Ads().LocalData()) Ads().SwitchToCloudData();
        AdFreeLocalData& data = *Ads().LocalData();
        // Both refresh stamps lie at the start of the next day, so the counters written here are
        // not due for a refill during the test.
        data.refreshFreeAdTimeStamp = data.refreshNorAdTimeStamp = TimeTools::NextDay0();
        data.leftFreeAdTimes = c.free;
        data.leftNorAdTimes = c.normal;
        if (c.privilege) BuffManager::Instance().AddComBuff(PrivilegeBuff);
        else BuffManager::Instance().RemoveComBuff(PrivilegeBuff);
    }
    static AdFreeManager& Ads() { return AdFreeManager::Instance(); }
    static bool On(const auto& part) { return part && part->gameObject()->IsActiveSelf(); }

    engine::UiRect* anim = nullptr;
    std::unique_ptr<ExComVideoBtn01> button;
    // Starts as a pair the button cannot report, since shown needs a view left and usedUp means
    // there is none; a report that does not come therefore fails the comparison.
    std::pair<bool, bool> active{true, true};
    std::vector<std::pair<bool, int>> results;
};

TEST_F(VideoButtonTest, VisibilityFollowsTheCounters) {
    struct Case {
        const char* name;
        Counters counters;
        std::pair<bool, bool> active;
        bool freeMark;
    };
    // The first and last cases fill the counter that must not count: 5 free views without the
    // privilege, 9 normal ones with it, and both end hidden and used up.
    for (const Case& k : {Case{"no views", {false, 5, 0}, {false, true}, false},
                          Case{"normal views", {false, 0, 2}, {true, false}, false},
                          Case{"free views", {true, 1, 0}, {true, false}, true},
                          Case{"privilege used up", {true, 0, 9}, {false, true}, false}}) {
        SCOPED_TRACE(k.name);
        Use(k.counters);
        Set(AD_Placement::ActiveTask);
        EXPECT_EQ(active, k.active);
        EXPECT_EQ(On(button->recTrans), k.active.first);
        // The marks are checked on a shown button only, because SetActive leaves them as they were
        // when no view is left.
        if (k.active.first) {
            EXPECT_EQ(On(button->recTrans_Free), k.freeMark);
            EXPECT_EQ(On(button->image_), !k.freeMark);
        }
    }
}

TEST_F(VideoButtonTest, PressesUseTheRightViews) {
    // Both counters are filled so that a press on the wrong one shows: the first takes free views
    // from 2 to 1 and leaves the normal ones at 3.
    Use({true, 2, 3});
    Set(AD_Placement::ActiveTask);
    Press();
    EXPECT_EQ(results, (std::vector<std::pair<bool, int>>{{true, 7}}));
    EXPECT_EQ(Ads().LocalData()->leftFreeAdTimes, 1);
    EXPECT_EQ(Ads().LocalData()->leftNorAdTimes, 3);

    // The button is not configured again; OnClick reads the privilege at the press, so this one
    // takes normal views from 3 to 2.
    BuffManager::Instance().RemoveComBuff(PrivilegeBuff);
    Press();  // adverts are off, so the video answers true at once
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(Ads().LocalData()->leftNorAdTimes, 2);
    EXPECT_EQ(Ads().LocalData()->leftFreeAdTimes, 1);

    // The extra is empty here, so this callback must not cast it to int as the one in Set does.
    button->SetExCom(AD_Placement::ActiveTask, [this](bool ok, const std::any&) { results.push_back({ok, 0}); }, {},
                     [] { return false; });
    Press();
    EXPECT_EQ(results.size(), 2u) << "the host declined the press";
    // CloseExCom clears the veto as well, so the next press is stopped by the absent result
    // callback alone.
    button->CloseExCom();
    Press();
    EXPECT_EQ(results.size(), 2u) << "no result callback";
    EXPECT_EQ(button->placement, AD_Placement::None);
}

TEST_F(VideoButtonTest, TheBannerComesWithTheFeatureAndGoesWithThePrivilege) {
    // A new CommonData brings the default flag, which hides the offer although the feature is
    // unlocked below.
    CommonData::Instance = std::make_shared<CommonData>();
    Use({false, 0, 3});
    OpenFuncManager::Instance().UnlockFuncID(AdFreeManager::FUNC_ID);
    Set(AD_Placement::RefreshShopGoods);
    EXPECT_FALSE(button->banner) << "the offer is hidden by default";
    CommonData::Instance->IsHideAdFreeFunc = false;
    // Undoes the unlock above, so that the lock is the one thing left to hold the banner back.
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.clear();
    Set(AD_Placement::RefreshShopGoods);
    EXPECT_FALSE(button->banner) << "feature 136 is locked";
    OpenFuncManager::Instance().UnlockFuncID(AdFreeManager::FUNC_ID);
    Set(AD_Placement::PreWarAllGet);
    EXPECT_FALSE(button->banner) << "no room beside this placement";
    Set(AD_Placement::RefreshShopGoods);
    ASSERT_TRUE(button->banner);
    EXPECT_EQ(button->banner->recTrans->parent(), anim);
    EXPECT_EQ(button->banner->placement, AD_Placement::RefreshShopGoods);

    // Buying the card refills the counters with the privilege: the banner goes.
    Use({true, 0, 3});
    // Three normal views remain, but under the privilege the 0 free ones decide, so the button
    // reports hidden and used up.
    Ads().OnAdStateRefreshed();
    EXPECT_FALSE(button->banner);
    EXPECT_EQ(active, (std::pair{false, true}));
    button.reset();
    Ads().OnAdStateRefreshed();  // a gone button is not called
}

TEST_F(VideoButtonTest, TheRemoteSwitchForTheAdFreeOfferWinsOverTheLocalOne) {
    struct Case {
        bool local;
        const char* remote;  // the remote document's value, or null for none
        bool banner;
    };
    // The remote value decides where there is one, and the JSON string "1" reads as true; the last
    // two rows fall back to the local flag.
    const Case cases[] = {{true, "false", true}, {false, "true", false}, {false, "\"1\"", false},
                          {true, nullptr, false},  {false, nullptr, true}};
    Use({false, 0, 3});
    OpenFuncManager::Instance().UnlockFuncID(AdFreeManager::FUNC_ID);
    for (const Case& c : cases) {
        CommonData::Instance = std::make_shared<CommonData>();
        CommonData::Instance->IsHideAdFreeFunc = c.local;
        nlohmann::json global = nlohmann::json::object();
        if (c.remote) global["IsHideAdFreeFunc"] = nlohmann::json::parse(c.remote);
        ZarnetConfig::Instance().TakeConfigDocument({{"GlobalConfig", global}});
        // A new button for each case, since a banner made in an earlier one would stay and spoil
        // the check.
        button = ExComVideoBtn01::CreateInstance();
        button->recTrans->SetParent(anim, false);
        Set(AD_Placement::RefreshShopGoods);
        EXPECT_EQ(static_cast<bool>(button->banner), c.banner) << c.local << " " << (c.remote ? c.remote : "none");
    }
}

}  // namespace
