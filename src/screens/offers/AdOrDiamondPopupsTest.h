/*
 * Prepares a fixed clock, known prices and daily limits, and a stock of adverts for the tests of
 * these pop-ups. The clock is set before the managers are loaded and before the advert stamps are
 * taken from it. Open and Close then drive a pop-up by its path, and Enabled reads its two
 * purchase buttons together.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/offers/AdFreeManager.h"
#include "framework/TimeTools.h"
#include "platform/SdkADManager.h"
#include "screens/offers/UIBuyPhy.h"
#include "screens/offers/OffersScreensTest.h"

/// The pop-ups that sell for an advert or diamonds, from an hour into day `Day0`: adverts
/// answer at once, 20 are left today; stamina sells 30 three times a day, tickets 5 twice;
/// the diamond price is 100.
class AdOrDiamondPopupsTest : public OffersScreensTest {
protected:
    // A multiple of 86400 (19676 days), so it falls on midnight UTC.
    static constexpr std::int64_t Day0 = 1'700'006'400;

    void SetUp() override {
        OffersScreensTest::SetUp();
        TimeTools::SetDateTimeStart(Day0 + 3600);
        auto common = std::make_shared<CommonData>();
        common->VideoBuyPhy = 30;
        common->VideoBuyPhyMax = 3;
        common->VideoBuySweeps = 5;
        common->VideoBuySweepsMax = 2;
        common->SkipAdsDiamondCost = 100;
        CommonData::Instance = common;
        SdkADManager::Instance().UseAds = false;
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &FuncRecordManager::Instance(), &AdFreeManager::Instance(), &BuffManager::Instance()})
            m->SwitchToCloudData();
        AdFreeLocalData& ads = *AdFreeManager::Instance().LocalData();
        // Both stamps lie at the start of the next day, ahead of the test clock.
        ads.refreshFreeAdTimeStamp = ads.refreshNorAdTimeStamp = TimeTools::NextDay0();
        ads.leftNorAdTimes = 20;
    }
    template <class S>
    S* Open() {
        return Show<S>(S::Path);
    }
    static void Close(const char* path) {
        UIManager::Instance().Close(path);
        // Gives the closing animation time to end, so a following check or show does not meet the
        // old pop-up.
        Play(0.3);
    }
    static bool Enabled(const DailyCounterPopup& ui) {
        // True only when both buttons can be pressed; one greyed button is enough for false. Both
        // members must exist.
        return ui.exCom_VideoBtn01->button_self->interactable() && ui.exCom_DiamondBtn->button_self->interactable();
    }
};
