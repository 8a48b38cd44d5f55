/*
 * Adds to the gacha fixture what the fruit and wheel slot tabs need: their texts, draw prices and
 * preview cells. `Make` builds either tab over the shared activity, and `PlayToReveal` steps the
 * clock until the draw's animation hands over to the first role pop-up.
 */
#pragma once
#include <cmath>

#include "config/ActivityGachaConfig.h"
#include "engine/assets/Template.h"
#include "engine/core/Console.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "resources/SpawnManager.h"
#include "screens/activities/ActivitySlotTab.h"
#include "screens/activities/ExComCombinationActivityFruitSlotTab.h"
#include "screens/activities/ExComCombinationActivityWheelSlotTab.h"
#include "screens/activities/GachaTabTest.h"
#include "screens/activities/UICombinationActivityPurchasePackagePopUP.h"
#include "ui/popups/UICongratObtainingActivity.h"
#include "ui/popups/UIRareItemGot.h"

/// The slot tabs over the gacha of `GachaTabTest`, their preview cells in this order:
/// 50 coins, 10 diamonds, role cards 9001 and 9002, the rune 3001, the fragment box
/// 50003 (10 of each of 2001 to 2004), then ten stacks of 10.
class SlotTabTest : public GachaTabTest {
protected:
    static constexpr const char* GiftPackPath =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPurchasePackagePopUP";

    void SetUp() override {
        GachaTabTest::SetUp();
        // Texts from the base fixture that the tabs use are given again along with the new ones,
        // so this table is complete by itself.
        SetLanguages(
            "126,{0}不足,,,,,\n610111,招募令,,,,,\n700101,阿福,,,,,\n500016,总次数,,,,,\n521099,{0}次内必得{1},,,,,\n"
            "530113,{0}次内大奖,,,,,\n530114,重置{0},,,,,\n530115,{0}次内必得{1},,,,,\n530070,抽{0}次,,,,,\n"
            "530116,剩余{0},,,,,\n");
        // The lists pair by position: one draw costs 1 of item 111 and ten cost 10; in the
        // preview, 100 goes with 50, 101 with 10 and 9001 with 1.
        ActivityGachaConfig::SetString(
            "ID,GachaLevelCounts,GachaLevelItems,GachaLevelItemsCost,GachaPreviewContentIDs,"
            "GachaPreviewContentNums,GachaParams\n"
            "int,int list,int list,int list,int list,int list,int list\na,b,c,d,e,f,g\n"
            "1,1;10,111;111,1;10,100;101;9001;9002;3001;50003;102;106;2001;2002;103;105;109;110;111,"
            "50;10;1;1;1;1;10;10;10;10;10;10;10;10;10,\n");
        ActivityGachaConfig::SetValue();
        InstallAwardScreens();
    }
    template <class Tab>
    std::unique_ptr<Tab> Make() {
        std::unique_ptr<Tab> tab = Tab::CreateInstance();
        // `EXPECT` and not `ASSERT`, because a function that returns a value can't use the latter;
        // hence the null check below.
        EXPECT_TRUE(tab);
        if (tab) tab->SetExCom(activity, nullptr, [this](bool on) { zone.push_back(on); });
        return tab;
    }
    /// Plays until the reveal's first pop-up opens (at most `limit` seconds), calling `each` every step.
    static double PlayToReveal(double limit, const std::function<void()>& each = nullptr) {
        double t = 0;
        for (; t < limit && NewRoleProbe::shown.empty(); t += 0.05) {
            engine::Loop::Step(0.05);
            if (each) each();
        }
        return t;
    }
    // Brings the angle into one turn from 0 to 360. `fmod` keeps the sign, so -90 stays -90 and
    // needs the added turn to become 270; 450 becomes 90.
    static float Angle(const engine::Transform* t) {
        const float z = std::fmod(t->localEulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    }

    // The on and off values the tab reported to its callback, in order.
    std::vector<bool> zone;
};
