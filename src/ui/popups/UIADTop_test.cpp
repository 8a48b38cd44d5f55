/*
 * Checks how the two area getters of the advert bar differ and that the bar outlasts a general
 * close.
 */
#include "ui/popups/UIADTop.h"

#include <gtest/gtest.h>

#include "ui/testing/ScreenTestBase.h"

namespace {

class AdvertBarTest : public ScreenTestBase {};

TEST_F(AdvertBarTest, OnlyTheBannerAreaOpensTheBar) {
    InstallScreens();
    // Must come first: once the banner getter has loaded the bar, this call would find it and no
    // longer return null.
    EXPECT_EQ(UIADTop::InterstitialRect(), nullptr) << "not loaded, not opened";
    engine::UiRect* banner = UIADTop::BannerDownRect();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->gameObject()->name(), "_BannerDown");
    EXPECT_EQ(UIADTop::BannerDownRect(), banner);
    engine::UiRect* interstitial = UIADTop::InterstitialRect();
    ASSERT_TRUE(interstitial);
    EXPECT_EQ(interstitial->gameObject()->name(), "_Interstitial");
    UIManager::Instance().CloseAll();
    // The same pointer shows that the bar was kept, not rebuilt.
    EXPECT_EQ(UIADTop::BannerDownRect(), banner) << "a fixed screen survives a close-all";
}

}  // namespace
