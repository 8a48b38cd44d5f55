/*
 * Opens the question with an action that counts in left, answers it both ways, and checks the
 * count and the saved marker.
 */
#include "screens/shop/UIRecruitAsk.h"

#include <gtest/gtest.h>

#include "data/account/FuncRecordManager.h"
#include "screens/shop/ShopScreenSlots.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

class UIRecruitAskTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        FuncRecordManager::Instance().SwitchToCloudData();
        ShopScreenSlots::Regist();
        InstallScreens();
    }
    UIRecruitAsk* Ask() {
        return dynamic_cast<UIRecruitAsk*>(
            UIManager::Instance().Show(UIRecruitAsk::Path, {std::function<void()>([this] { ++left; })}));
    }
    // Does not close anything itself: it plays half a second so that a close already begun can
    // finish.
    static void Close() { Play(0.5); }
    // IsOneOpenFunc is true while the question may still be asked, so the marker is its opposite.
    static bool Marked() { return !FuncRecordManager::Instance().IsOneOpenFunc(UIRecruitAsk::FuncName); }
    int left = 0;
};

TEST_F(UIRecruitAskTest, OnlyTheConfirmationLeavesAndTheTickSilencesTheQuestionForTheDay) {
    UIRecruitAsk* ask = Ask();
    ASSERT_TRUE(ask);
    EXPECT_FALSE(ask->toggle_No->isOn());
    ask->button_Return->Press();
    Close();
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(Marked());

    ask = Ask();
    ask->toggle_No->SetIsOn(true);
    ask->button_Return->Press();
    Close();
    EXPECT_EQ(left, 0) << "staying keeps the player in the pool";
    EXPECT_TRUE(Marked()) << "the tick holds whichever way the question closes";

    // Clears the marker left by the ticked round, without which the last check could not expect it
    // to be unset.
    FuncRecordManager::Instance().SwitchToCloudData();
    ask = Ask();
    EXPECT_FALSE(ask->toggle_No->isOn()) << "every showing starts unticked";
    ask->button_Exite->Press();
    Close();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(Marked());
}

}  // namespace
