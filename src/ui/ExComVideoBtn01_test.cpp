/*
 * Drives the video button through OfferSources slots that read and change the plain counters in
 * `c`. A test sets a supply of views, arms the button with Set and checks what it shows, which
 * counter a press uses and what the host is told. Adverts are switched off, so a press is answered
 * at once. The last test follows the banner as the feature, the placement and the privilege
 * change.
 */
#include "ui/ExComVideoBtn01.h"

#include <gtest/gtest.h>

#include "data/CommonData.h"
#include "data/OpenFuncManager.h"
#include "engine/ui/Canvas.h"
#include "platform/SdkADManager.h"
#include "ui/OfferSources.h"
#include "ui/ScreenTestBase.h"

namespace {

// The advert counters of the offers, as plain numbers.
struct Counters {
    // Decides which supply counts: the free views with the privilege, the normal ones without it,
    // as the visibility cases show.
    bool privilege = false;
    int free = 0;
    int normal = 0;
    int freeUsed = 0;
    int normalUsed = 0;
};

class VideoButtonTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        InstallScreens();
        OfferSources& o = OfferSources::Instance();
        // The slots read `c` when they are called, so a test can assign new counters without
        // filling the slots again.
        o.HasFreeAdPrivilege = [this] { return c.privilege; };
        o.HasFreeAdLeft = [this] { return c.free > 0; };
        o.HasNorAdLeft = [this] { return c.normal > 0; };
        o.UseFreeAdTime = [this] { --c.free, ++c.freeUsed; };
        o.UseNorAdTimes = [this] { --c.normal, ++c.normalUsed; };
        SdkADManager::Instance().UseAds = false;
        // A host screen: a canvas whose animated root holds the button.
        engine::SceneObject* host = engine::SceneObject::Create("Canvas_Host");
        host->AddComponent<engine::Canvas>();
        anim = engine::RectTransform::Ensure(engine::SceneObject::Create("Container_Anim"));
        anim->SetParent(engine::RectTransform::Ensure(host), false);
        button = ExComVideoBtn01::CreateInstance();
        ASSERT_TRUE(button);
        // Placed under the animated root because the banner test expects the banner to get that
        // same parent.
        button->recTrans->SetParent(anim, false);
    }
    void Set(AD_Placement placement) {
        // The 7 is the extra argument that the result callback casts back to int, and the nullptr
        // leaves out the pre-check. The last callback records what the host is told about
        // visibility.
        button->SetExCom(
            placement, [this](bool ok, const std::any& extra) { results.push_back({ok, std::any_cast<int>(extra)}); },
            7, nullptr, [this](bool shown, bool usedUp) { active = {shown, usedUp}; });
    }
    // Invokes the click event directly instead of going through the button's own Press.
    void Press() { button->button_self->onClick().Invoke(); }
    static bool On(const auto& part) { return part && part->gameObject()->activeSelf(); }

    Counters c;
    engine::RectTransform* anim = nullptr;
    std::unique_ptr<ExComVideoBtn01> button;
    // Starts as a pair that no case expects, so the first check fails if the callback did not run.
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
    // Both hidden cases hold views of the wrong kind: "no views" has 5 free ones without the
    // privilege, and "privilege used up" has 9 normal ones with it. A button that merely added the
    // counters up would fail here.
    for (const Case& k : {Case{"no views", {false, 5, 0}, {false, true}, false},
                          Case{"normal views", {false, 0, 2}, {true, false}, false},
                          Case{"free views", {true, 1, 0}, {true, false}, true},
                          Case{"privilege used up", {true, 0, 9}, {false, true}, false}}) {
        SCOPED_TRACE(k.name);
        c = k.counters;
        Set(AD_Placement::ActiveTask);
        EXPECT_EQ(active, k.active);
        EXPECT_EQ(On(button->recTrans), k.active.first);
        if (k.active.first) {
            EXPECT_EQ(On(button->recTrans_Free), k.freeMark);
            EXPECT_EQ(On(button->image_), !k.freeMark);
        }
    }
}

TEST_F(VideoButtonTest, PressesUseTheRightViews) {
    // Both supplies are in stock, so the press has to choose: with the privilege, free goes from 2
    // to 1 and normal stays at 3.
    c = {true, 2, 3};
    Set(AD_Placement::ActiveTask);
    Press();
    EXPECT_EQ(results, (std::vector<std::pair<bool, int>>{{true, 7}}));
    EXPECT_EQ(c.freeUsed, 1);
    EXPECT_EQ(c.normalUsed, 0);

    // The button is not armed again, so this also checks that the supply is chosen at press time;
    // normal now goes from 3 to 2.
    c.privilege = false;
    Press();  // adverts are off, so the video answers true at once
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(c.normalUsed, 1);
    EXPECT_EQ(c.freeUsed, 1);

    // Armed with an empty extra argument, so this callback does not cast it as the one in Set
    // does.
    button->SetExCom(AD_Placement::ActiveTask, [this](bool ok, const std::any&) { results.push_back({ok, 0}); }, {},
                     [] { return false; });
    Press();
    EXPECT_EQ(results.size(), 2u) << "the host declined the press";
    button->CloseExCom();
    Press();
    EXPECT_EQ(results.size(), 2u) << "no result callback";
    EXPECT_EQ(button->placement, AD_Placement::None);
}

TEST_F(VideoButtonTest, TheBannerComesWithTheFeatureAndGoesWithThePrivilege) {
    // A fresh CommonData, since the first check relies on the default of its hide flag.
    CommonData::Instance = std::make_shared<CommonData>();
    c = {false, 0, 3};
    // Unlocked beforehand, so that the hide flag is what keeps the banner away in the first check.
    OpenFuncManager::Instance().UnlockFuncID(ExComVideoBtn01::BannerFuncID);
    Set(AD_Placement::RefreshShopGoods);
    EXPECT_FALSE(button->banner) << "the offer is hidden by default";
    CommonData::Instance->IsHideAdFreeFunc = false;
    // Locks the feature again now that the flag is off, which leaves the lock as the reason for
    // the second check.
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.clear();
    Set(AD_Placement::RefreshShopGoods);
    EXPECT_FALSE(button->banner) << "feature 136 is locked";
    OpenFuncManager::Instance().UnlockFuncID(ExComVideoBtn01::BannerFuncID);
    // The flag and the lock both allow the banner here, so its absence comes from the placement.
    Set(AD_Placement::PreWarAllGet);
    EXPECT_FALSE(button->banner) << "no room beside this placement";
    Set(AD_Placement::RefreshShopGoods);
    ASSERT_TRUE(button->banner);
    EXPECT_EQ(button->banner->recTrans->parent(), anim);
    EXPECT_EQ(button->banner->placement, AD_Placement::RefreshShopGoods);

    // Buying the card refills the counters with the privilege: the banner goes.
    c = {true, 0, 3};
    // Set is not called again, so the button has to react to this event itself. With the privilege
    // and 0 free views it must report hidden and used up, although 3 normal views remain.
    OfferSources::Instance().OnAdStateRefreshed();
    EXPECT_FALSE(button->banner);
    EXPECT_EQ(active, (std::pair{false, true}));
    button.reset();
    OfferSources::Instance().OnAdStateRefreshed();  // a gone button is not called
}

}  // namespace
