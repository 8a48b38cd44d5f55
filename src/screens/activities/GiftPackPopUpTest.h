#pragma once

#include "config/GiftPackByPoolConfig.h"
#include "config/GiftPackPoolConfig.h"
#include "data/account/FuncGuideServices.h"
#include "data/activities/GiftPackByPool.h"
#include "data/activities/ZarnetActivityManager.h"
#include "engine/assets/AssetTestHooks.h"
#include "screens/activities/ActivityTabsTest.h"
#include "screens/activities/ElementPackageItems.h"
#include "screens/activities/UICombinationActivityPurchasePackagePopUP.h"
#include "ui/popups/DiamondShopStandIn.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/popups/UICongratObtaining.h"

/// Packs 1 free (1000 coins, 2 a day), 2 for an advert (three items, 3 a day), 3 for 120 diamonds
/// (500 coins, 3 in all), 4 in the store as product 1020 (30% off, once), 5 free with both
/// limits, 6 in the store as product 1021 (twice).
class GiftPackPopUpTest : public ActivityTabsTest {
protected:
    using Pop = UICombinationActivityPurchasePackagePopUP;

    void SetUp() override {
        ActivityTabsTest::SetUp();
        IapConfig::SetString(
            IapConfigTable("1013,act.pass.1,,ios.act.pass.1,13,1,0,,,,x,1,4.99,0,0\n"
                           "1016,act.pass.2,,ios.act.pass.2,13,1,0,,,,x,1,9.99,0,0\n"
                           "1020,act.gift.1,,ios.act.gift.1,10,1,0,100|3000;101|30,,,x,1,1.99,0,0\n"
                           "1021,act.gift.2,,ios.act.gift.2,10,1,0,101|60,,,x,1,0.99,0,0\n"));
        IapConfig::SetValue();
        // The store prices the products anew.
        Iap().platformDetails.clear();
        Install();
        // A limit of 0 means none: pack 1 is held only by its 2 a day, pack 3 only by its 3 in
        // all. Packs 4 and 6 have no items of their own here; the rows of products 1020 and 1021
        // above list them.
        GiftPackPoolConfig::SetString(
            "h\nint,int,int list,int,int,int,int-int map,int,int,int\nh\n"
            "1,640201,,0,0,0,100|1000,0,0,2\n"
            "2,640202,,1,0,0,101|20;102|5;100|7,0,0,3\n"
            "3,640203,,2,120,0,100|500,3,0,0\n"
            "4,640204,,3,1020,30,,1,0,0\n"
            "5,640201,,0,0,0,100|1,5,0,1\n"
            "6,640204,,3,1021,0,,2,0,0\n");
        GiftPackPoolConfig::SetValue();
        GiftPackByPoolConfig::SetString("h\nint,int,int,int list\nh\n1,1,6,\n");
        GiftPackByPoolConfig::SetValue();
        // The activity was made in the base `SetUp`, before these tables were written, so its
        // packs have to be initialised again.
        Packs().Init();
        DiamondShopStandIn::Install();
        DiamondShopStandIn::shortfalls = &shop;
    }
    void TearDown() override {
        DiamondShopStandIn::shortfalls = nullptr;
        ActivityTabsTest::TearDown();
    }
    GiftPackByPool& Packs() const { return *activity->FuncGiftPack(); }
    PoolGiftPack& Pack(int id) const { return *Packs().GetPoolGiftPack(id); }
    Pop* Open() {
        // The callback is wrapped in `std::function` explicitly, since a type-erased argument
        // would otherwise keep the lambda's own type.
        return Show<Pop>(Pop::Path, {activity, std::function<void()>([this] { ++returned; })});
    }
    // Searches by pack id and not by position, so a test doesn't depend on how the pop-up sorts
    // its rows. Null when no bound cell shows the pack.
    ElementPackageItems* Row(Pop* ui, int packId) const {
        for (int row = 0; row < ui->loop_List->totalCount; ++row)
            if (auto* cell = dynamic_cast<ElementPackageItems*>(
                    RondixTemplateSource::GetBindElementScript(ui->loop_List.get(), row));
                cell && cell->packId == packId)
                return cell;
        return nullptr;
    }

    std::vector<std::int64_t> shop;
    int returned = 0;
};
