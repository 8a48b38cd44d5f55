/*
 * Runs a rewarded video twice through the installed screen hooks, once succeeding and once
 * failing, and checks the answer, the watched count, the toast and the click mask.
 */
#include "ui/core/UiScreenSlots.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/tasks/LogicStatiscManager.h"
#include "platform/SDKHelper.h"
#include "platform/SdkADManager.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/core/UIClickMask.h"

namespace {

class RewardedVideoScreensTest : public ScreenTestBase {};

// The UI layer's part of a video: the click mask while it runs, the watched count or the toast.
TEST_F(RewardedVideoScreensTest, TheMaskCoversTheVideoAndAFailureIsToasted) {
    SetLanguages("56,视频加载失败,,,,,\n");
    InstallScreens();
    std::vector<int> counted;
    LogicStatiscManager::Instance().Triggered.Add([&](StatiscTP type, int placement, int, int, int progress) {
        // Packs placement and progress into one number, so the 901 expected below means placement
        // 9 with progress 1.
        if (type == StatiscTP::LookAD) counted.push_back(placement * 100 + progress);
    });
    SDKHelper& sdk = SDKHelper::Instance();
    std::optional<bool> answer;
    sdk.isJumpAD = true;
    sdk.LookVideo([&](bool ok) { answer = ok; }, AD_Placement::SignIn);
    // Checked before any Play call, so the answer has to arrive while LookVideo is still running.
    EXPECT_EQ(answer, true);
    EXPECT_EQ(counted, (std::vector<int>{901}));
    auto* mask = UIManager::Instance().GetUIByName(UIClickMask::Path);
    ASSERT_TRUE(mask) << "the mask was shown";
    // The mask's closing is checked only after this step has let time pass.
    Play(1);
    EXPECT_FALSE(mask->IsShowing()) << "and closed";

    sdk.isJumpAD = false;
    SdkADManager::Instance().UseAds = true;  // with no adapter: the video fails
    sdk.LookVideo([&](bool ok) { answer = ok; }, AD_Placement::SignIn);
    EXPECT_EQ(answer, false);
    // Asserted, not expected, because calling back() on an empty container is undefined.
    ASSERT_FALSE(ExComHitMessage::poolActive.empty());
    EXPECT_EQ(ExComHitMessage::poolActive.back()->text_Hit->text(), "视频加载失败");
    Play(1);
    EXPECT_FALSE(mask->IsShowing());
}

}  // namespace
