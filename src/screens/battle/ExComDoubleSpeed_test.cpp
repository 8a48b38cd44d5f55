/*
 * Tests the speed toggle against small config tables and a probe in place of the card pop-up. The
 * fixture starts with the speeds locked, no card on offer and three speeds: 1, 1.5 and 2. One test
 * presses through the speeds; the other goes from the locked hint to the pop-up, its closing and
 * the toggle's destruction. Cached flags change only through SetExCom, so the tests call it after
 * altering features or offers, or set the flags by hand.
 */
#include "screens/battle/ExComDoubleSpeed.h"

#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "config/FuncOpenConfig.h"
#include "config/MonthlyCardConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/core/UIClassRegistry.h"

namespace {

// Stands in for the card pop-up: keeps what it was opened with.
struct CardPopupProbe : NuvoFramework::HotFix::BaseUI {
    // Static, so a test can read them and call the callback without holding the probe instance.
    static inline std::function<void()> onClose;
    static inline std::vector<int> cards;
    static int RegistSystem(const std::string& className) {
        UIManager::Instance().RegistFunctionCallFun(ExComDoubleSpeed::MonthlyCardPopupPath, className);
        return 1;
    }
    void FindMember() override {}
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override {
        // any_cast throws when the stored type differs, so this also checks the types the toggle
        // passes.
        onClose = std::any_cast<std::function<void()>>(args.at(0));
        cards = std::any_cast<std::vector<int>>(args.at(1));
    }
};

class SpeedToggleTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        // Registered before the install, so that the pop-up's path can lead to the probe.
        UIClassRegistry::Add<CardPopupProbe>("", "CardPopupProbe");
        InstallScreens();
        SetLanguages("211,通关后解锁,,,,,\n");
        FuncOpenConfig::SetString(
            "ID,Name,Type,UnlockValue,UnlockDes,IsAni,MianBtnsToggle,UnlockIcon,OrIconScale,ToIconScale,MenueName,ToBtn\n"
            "int,int,int,int,int,int,int,string,float,float,string,string\n,,,,,,,,,,,\n"
            "139,0,3,0,211,0,0,,1,1,,\n"
            "141,0,3,0,211,0,0,,1,1,,\n");
        // One card that is always on offer once its feature (141) opens.
        MonthlyCardConfig::SetString(
            "ID,Name,Type,IapType,DayAward,MaxClampDay,CombuffID,ShowDouble,IapID,FuncID\n"
            "int,int,int,int,int-int map,int,int list,float,int,int\n,,,,,,,,,\n"
            "7,0,3,0,,0,,0,0,141\n");
        // Opens the card's feature only; 139 stays locked, so a press does not change the speed
        // yet.
        OpenFuncManager::Instance().UnlockFuncID(141);
        FuncGuideServices::Hit() = [this](const std::string& text) { toasts.push_back(text); };
        CommonData::Instance = std::make_shared<CommonData>();
        CommonData::Instance->GameAddSpeedArr = {1, 1.5f, 2};
        OfferCard(-1);
        toggle = ExComDoubleSpeed::CreateInstance();
        ASSERT_TRUE(toggle);
    }
    void Press() { toggle->button_DoubleSpeed->onClick().Invoke(); }
    static float Speed() { return SGameManager::Instance().IdleGameTimeScale(); }

    /// Only the card at `index` of the card list is on offer; none for -1.
    static void OfferCard(int index) {
        auto& ids = MonthlyCardManager::Instance().MonthlyCardIDList;
        // Four empty places, then card 7 in one of them: index 2 gives {0, 0, 7, 0}.
        ids.assign(4, 0);
        if (index >= 0) ids[static_cast<std::size_t>(index)] = 7;
    }
    std::vector<std::string> toasts;
    std::unique_ptr<ExComDoubleSpeed> toggle;
};

TEST_F(SpeedToggleTest, PressesCycleTheSpeedsOnceUnlocked) {
    for (const char* how : {"feature", "buff"}) {
        SCOPED_TRACE(how);
        toggle->SetExCom();
        // Set after SetExCom, which would overwrite both flags. Exactly one is true in each round,
        // showing that either is enough.
        toggle->openFunc = how == std::string("feature");
        toggle->IsAdvance = !toggle->openFunc;
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            Press();
            seen.push_back(Speed());
        }
        // From index 0 the four presses reach 1, 2, 0 and 1, hence 1.5, 2, 1 and 1.5.
        EXPECT_EQ(seen, (std::vector<float>{1.5f, 2, 1, 1.5f}));
    }
    OpenFuncManager::Instance().UnlockFuncID(139);
    toggle->SetExCom();
    EXPECT_EQ(Speed(), 1) << "each setup starts at the first speed";
    EXPECT_TRUE(toggle->IsCanSpeed());
    EXPECT_FALSE(toggle->recTrans->gameObject()->IsActiveSelf()) << "feature 140 is locked and no card is offered";
}

TEST_F(SpeedToggleTest, LockedItOffersTheCardsOrTellsHowToUnlock) {
    toggle->SetExCom();
    Press();
    // Feature 139 names text 211 as its unlock hint, and that text is what the toast shows.
    EXPECT_EQ(toasts, (std::vector<std::string>{"通关后解锁"}));
    EXPECT_EQ(Speed(), 1);

    // Index 2 is the second of the two places the toggle looks at.
    OfferCard(2);
    toggle->SetExCom();
    EXPECT_TRUE(toggle->recTrans->gameObject()->IsActiveSelf());
    Press();
    EXPECT_EQ(SGameManager::Instance().GameTimeScale(), 0) << "the pop-up pauses the fight";
    EXPECT_EQ(CardPopupProbe::cards, (std::vector<int>{80, 90, 100}));
    // Bought: the speeds unlock, and closing the pop-up resumes at the first speed.
    OpenFuncManager::Instance().UnlockFuncID(139);
    // Moved off the first speed by hand, so that the 0 expected below proves the callback reset
    // it.
    toggle->curSpeedIndex = 2;
    CardPopupProbe::onClose();
    EXPECT_EQ(SGameManager::Instance().GameTimeScale(), 1) << "closing it resumes at the first speed";
    EXPECT_EQ(toggle->curSpeedIndex, 0);
    EXPECT_TRUE(toggle->openFunc);
    // Still the one toast from the first press: with a card on offer, the pop-up replaced the
    // hint.
    EXPECT_EQ(toasts.size(), 1u);

    // The speeds are unlocked now, so this press opens no pop-up and the probe still holds the
    // earlier callback, which the last line runs after the toggle is destroyed.
    Press();
    toggle.reset();
    CardPopupProbe::onClose();  // a toggle gone with its HUD is not called
}

}  // namespace
