/*
 * Tests the piggy bank screen with a two-phase bank, a fake store and time that moves when Play is
 * called. Progress mode is entered as after a victory, by adding a saving and opening with a
 * callback that counts closings; normal mode is opened without arguments. The cases follow a short
 * fill, a fill that completes the bank, a purchase and the way to the levels. The last one also
 * opens the screen once no phase is left.
 */
#include "screens/offers/UIPiggyBank.h"

#include <gtest/gtest.h>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "config/PiggyBankConfig.h"
#include "data/DataManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/PiggyBankManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/offers/OffersScreensTest.h"

namespace {

// Phase 1 shows 100..400, saves 120 a win, 30 % off, 10 hours; phase 2 shows 200..2000.
class UIPiggyBankTest : public OffersScreensTest {
protected:
    void SetUp() override {
        OffersScreensTest::SetUp();
        IapConfig::SetString(IapConfigTable("1009,piggy,,ios.piggy,9,-1,0,,,,x,1,4.99,0,0\n"));
        PiggyBankConfig::SetString("ID,Start,Target,PackId,Discount,PiggyBankSave,PopupNum,During\n"
                                   "int,int,int,int,int,int,int,int\na,b,c,d,e,f,g,h\n"
                                   "1,100,400,1009,30,120,2,10\n"
                                   "2,200,2000,1009,0,40,1,10\n");
        OpenFuncManager::Instance().SwitchToCloudData();
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(PiggyBankManager::FUNC_ID);
        Bank().SwitchToCloudData();
        Install();
        Bank().Install();
        DataManager::Instance().DataInstallEnd.Invoke();
    }
    void TearDown() override {
        Bank().Uninstall();
        OffersScreensTest::TearDown();
    }
    static PiggyBankManager& Bank() { return PiggyBankManager::Instance(); }
    static UIPiggyBank* Open(const UIManager::ShowArgs& args = {}) { return Show<UIPiggyBank>(UIPiggyBank::Path, args); }
    static bool IsOpen() { return Showing<UIPiggyBank>(UIPiggyBank::Path) != nullptr; }
    /// A victory as the result screen reports it, then the pop-up's opening.
    UIPiggyBank* WinAndPopUp() {
        // -1 makes the bank add the phase's own saving, 120 in phase 1, whereas a positive number
        // such as the 300 used below is added as given.
        Bank().AddProgress(-1);
        return Open({true, std::function<void()>([this] { ++closed; })});
    }
    int closed = 0;
};

TEST_F(UIPiggyBankTest, AFillThatLeavesTheBankShortRunsTheBarThenClosesASecondLater) {
    UIPiggyBank* ui = WinAndPopUp();
    ASSERT_TRUE(ui);
    EXPECT_FALSE(Active(ui->button_Return.get()));
    EXPECT_FALSE(Active(ui->button_Goto.get()));
    EXPECT_FALSE(Active(ui->buy.button.get()));
    EXPECT_EQ(ui->text_Start->text(), "100");
    EXPECT_EQ(ui->text_Target->text(), "400");
    Play(0.5);
    // Half of the one-second run: the bar goes from 0 to (220 - 100) / (400 - 100) = 0.4, so about
    // 0.2 is due. The tolerance allows for frame steps.
    EXPECT_NEAR(ui->slider_Progress->value(), 0.2f, 0.03f);
    const int shown = std::stoi(ui->text_Cur->text());
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 220);
    // 1.05 s in total: the run is over but the one-second close delay is not, so the screen is
    // still open with its final values.
    Play(0.55);
    EXPECT_FLOAT_EQ(ui->slider_Progress->value(), 0.4f);
    EXPECT_EQ(ui->text_Cur->text(), "220");
    EXPECT_TRUE(IsOpen());
    Play(1.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closed, 1);
}

TEST_F(UIPiggyBankTest, AFillThatMakesTheBankFullEndsOpenInNormalMode) {
    // The stored progress counts from the phase's start amount. 240 + 120 = 360 exceeds the 300
    // between 100 and 400, so this win fills the bank.
    Bank().Data().CurProgress = 240;
    UIPiggyBank* ui = WinAndPopUp();
    Play(1.5);
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(ui->m_isAddProgress);
    EXPECT_TRUE(Active(ui->buy.button.get()));
    EXPECT_TRUE(Active(ui->button_Return.get()));
    EXPECT_FALSE(Active(ui->button_Goto.get()));
    EXPECT_EQ(ui->buy.text_Price->text(), "$piggy");
    EXPECT_EQ(ui->buy.text_Discount->text(), "30%");
    ASSERT_TRUE(Active(ui->text_Countdown.get()));
    EXPECT_EQ(ui->text_Countdown->text(),
              TimeTools::GetTimeWithFreeFormat(Bank().Data().CurEndTimeStamp - TimeTools::GetTimeStamp()));
    // Longer than the close delay, which shows that no close was scheduled for a full bank.
    Play(2);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(closed, 0);
}

TEST_F(UIPiggyBankTest, BuyingCreditsTheBoughtPhasesTargetAndMovesToTheNextPhase) {
    // Exactly the 300 that phase 1 needs to be full.
    Bank().AddProgress(300);
    UIPiggyBank* ui = Open();
    ASSERT_TRUE(ui->buy.button->Press());
    store.AnswerOrders();
    ASSERT_EQ(store.pays, std::vector<std::string>{"piggy"});
    store.AnswerPay(true, "piggy");
    // The bank has already moved on to phase 2, whose target is 2000, so the 400 below must come
    // from the value taken at the click.
    EXPECT_EQ(Bank().Data().CurPhaseIdx, 1);
    // Gives the closing time to finish before the check.
    Play(0.5);
    EXPECT_FALSE(IsOpen());
    CloseRewardPopup();
    EXPECT_EQ(Count(101), 400) << "the bought phase's target, not the next one's";
    const std::vector<std::string> bought = Events("PiggyBankPurchase");
    ASSERT_EQ(bought.size(), 1u);
    // The event carries the ID of the bought phase, 1, although phase 2 is current by now.
    EXPECT_EQ(bought[0], R"({"velmora_arg0":1})");
}

TEST_F(UIPiggyBankTest, TheGoToButtonSwitchesTheMenuToItsLevelsAndNoPhaseClosesTheScreen) {
    std::vector<int> tabs;
    MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, MsgManager::MsgDelegate::Make([&](MsgArgs* a) {
        tabs.push_back(a->Get<int>(0));
    }));
    UIPiggyBank* ui = Open();
    ASSERT_TRUE(Active(ui->button_Goto.get()));
    ASSERT_TRUE(Active(ui->button_Return.get()));
    ASSERT_FALSE(Active(ui->text_Countdown.get()));
    ui->OnClickGoto();
    EXPECT_EQ(tabs, std::vector<int>{2});
    Play(0.5);
    EXPECT_FALSE(IsOpen());

    // After the last phase the bank is gone: an opened screen closes at once.
    Bank().Data().CurPhaseIdx = 1;
    Bank().RefreshNewPhase();
    EXPECT_FALSE(Bank().HasCurPhase());
    // Refresh finds no phase during OnShow and closes the screen.
    Open();
    Play(0.5);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
