#pragma once

#include "screens/offers/OffersScreenSlots.h"
#include "ui/testing/PaidScreenTestBase.h"

/// The offer screens over the fake store, with their texts.
class OffersScreensTest : public PaidScreenTestBase {
protected:
    void SetUp() override {
        PaidScreenTestBase::SetUp();
        SetLanguages("500380,加载中,,,,,\n521057,章节基金,,,,,\n521059,通关{0}后可领取,,,,,\n");
        OffersScreenSlots::Regist();
        InstallAwardScreens();
    }
    static void Buy(int product) { Iap().CreatePurchaseRecord(Product(product)); }
};
