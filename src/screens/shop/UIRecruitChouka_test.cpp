/*
 * Plays visits to the three-card draw screen and checks what each card costs, what it credits and
 * when the visit ends. SetUp builds a small item table, one pool and fresh account data, and
 * records each statistics event in dots. The tests tap cards through their buttons; where an
 * advert would have to play, they call the card's VideoDraw directly. Saved guides change a visit,
 * so all tests but the tutorial one call AfterTutorials before opening the screen.
 */
#include "screens/shop/UIRecruitChouka.h"

#include <gtest/gtest.h>

#include "config/ChoukaDropGroupConfig.h"
#include "config/ItemConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/shop/ShopDataManager.h"
#include "platform/SdkStatisticManager.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UIRecruitAsk.h"
#include "screens/shop/UIRecruitVideo.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

/// One pool of three entries: item 2001 ×5 (quality 1), 2002 ×3 (quality 2) and 2005 ×4
/// (quality 2), over an account with 1000 diamonds.
class UIRecruitChoukaTest : public AwardScreenTestBase {
protected:
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        SetLanguages("310,pool one,,,,,\n");
        // 2003 and 2004 are in the item table but not in the pool below; only the first tutorial's
        // fixed cards give them.
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "2001,0,0,a,0,1,0,0,1\n2002,0,0,b,0,2,0,0,2\n2003,0,0,c,0,1,0,0,1\n"
            "2004,0,0,d,0,1,0,0,1\n2005,0,0,e,0,2,0,0,2\n");
        // Lists inside a row are matched by position: the second id, 2002, goes with the second
        // count, 3. Their order matters to the test that expects the first entry of quality 2.
        ChoukaDropGroupConfig::SetString("h\nh\nh\n7,2001;2002;2005,5;3;4,1;1;1,0;0;0,10;10;10,0;0;0,0;0;0,0;0;0,"
                                         "0;0;0,10;10;10,0\n");
        CommonData::Instance = std::make_shared<CommonData>();
        FuncRecordManager::Instance().SwitchToCloudData();
        ShopDataManager::Instance().SwitchToCloudData();
        GuideManager::Instance().SwitchToCloudData();
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 1000);
        // A source that does nothing keeps picture requests out of these tests.
        IconSprites::SetLangSource([](engine::Image*, const std::string&) {});
        ShopScreenSlots::Regist();
        InstallAwardScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            dots.push_back(key + " " + value);
        });
    }
    void TearDown() override {
        CommonData::Instance.reset();
        AwardScreenTestBase::TearDown();
    }
    // With both guides saved a visit allows three cards; with neither saved it allows two fixed
    // ones.
    static void AfterTutorials() {
        GuideManager::Instance().SaveGuide(1524);
        GuideManager::Instance().SaveGuide(4304);
    }
    // The argument 0 picks the first pool, the only one that SetUp defines. The cast gives null if
    // the screen did not open.
    static UIRecruitChouka* Open() {
        return dynamic_cast<UIRecruitChouka*>(UIManager::Instance().Show(UIRecruitChouka::Path, {0}));
    }
    // A missing component counts as off, so expecting false does not prove that the object exists.
    static bool On(const engine::Component* c) { return c && c->gameObject()->IsActiveInTree(); }
    static bool Tap(UIRecruitChouka* ui, int card) { return ui->cards[card]->button_self->Press(); }
    static int Drawn() { return ShopDataManager::Instance().CurInUIChoukaCount(); }
    static UIRecruitVideo* Video() { return Showing<UIRecruitVideo>(UIRecruitVideo::Path); }
    static bool Visiting() { return Showing<UIRecruitChouka>(UIRecruitChouka::Path) != nullptr; }
    int DotCount(const std::string& key) const {
        int n = 0;
        // rfind from position 0 matches only at the start, and the added space stops a key from
        // also counting longer keys that begin with it.
        for (const std::string& d : dots) n += d.rfind(key + " ", 0) == 0;
        return n;
    }
    std::vector<std::string> dots;
};

// Follows one full visit: the first card is paid with diamonds, the second drawn by advert and the
// third paid in the choice screen. The balance goes 1000, 900, 900, 800.
TEST_F(UIRecruitChoukaTest, AVisitTakesDiamondsThenAdvertsOrDiamondsAndShowsItsResultsLater) {
    AfterTutorials();
    UIRecruitChouka* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->maxNum, 3);
    EXPECT_TRUE(On(ui->recTrans_Money.get()));
    EXPECT_FALSE(On(ui->recTrans_Free.get()));
    EXPECT_EQ(ui->text_CostMoney->text(), "100");
    EXPECT_EQ(ui->text_Title->text(), "pool one");

    ASSERT_TRUE(Tap(ui, 0));
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 900);
    EXPECT_EQ(Drawn(), 1);
    EXPECT_EQ(ui->text_Prop->text(), "200%");
    EXPECT_TRUE(On(ui->recTrans_Video.get()));
    EXPECT_EQ(ShopDataManager::Instance().LocalData()->BlessingBagPro, 1) << "a paid card counts toward the bag";
    EXPECT_EQ(DotCount("RecruitChoukaMoney"), 1);
    EXPECT_FALSE(Tap(ui, 0)) << "a turned card stays turned";
    EXPECT_EQ(Drawn(), 1);

    Tap(ui, 1);
    ASSERT_TRUE(Video());
    EXPECT_EQ(Video()->exCom_VideoBtn01->placement, AD_Placement::RecuitChouka1);
    EXPECT_EQ(Drawn(), 1) << "nothing is drawn before the advert or the payment";
    // Stands in for a finished advert. The choice screen was not used for it, so the test closes
    // that screen itself on the next line, whereas a diamond payment closes it unaided.
    ui->cards[1]->VideoDraw(DOT_ClaimWay::Video);
    UIManager::Instance().Close(UIRecruitVideo::Path, false, false);
    EXPECT_EQ(ui->text_Prop->text(), "400%");
    EXPECT_FALSE(ShopDataManager::Instance().LocalData()->IsFristVideoChouka);

    Tap(ui, 2);
    ASSERT_TRUE(Video());
    EXPECT_EQ(Video()->exCom_VideoBtn01->placement, AD_Placement::RecuitChouka2);
    Video()->exCom_DiamondBtn->button_self->Press();
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 800);
    EXPECT_FALSE(Video()) << "a payment closes the choice at once";
    EXPECT_EQ(Drawn(), 3);
    EXPECT_FALSE(On(ui->recTrans_Video.get()));
    EXPECT_EQ(ShopDataManager::Instance().LocalData()->BlessingBagPro, 1) << "only the diamond card counts";

    const auto held = [] { return Count(2001) + Count(2002) + Count(2005); };
    // Taken after all three draws, so it already holds the cards' credits. Adding up all three
    // pool items makes the check independent of which ones were drawn.
    const std::int64_t before = held();
    // The results wait for ResultDelay, 0.5 seconds: at 0.3 they must still be absent, and 0.4
    // more brings the time to 0.7, past the delay.
    Play(0.3);
    EXPECT_FALSE(Showing<UICongratObtaining>(UICongratObtaining::Path));
    Play(0.4);
    auto* results = Showing<UICongratObtaining>(UICongratObtaining::Path);
    ASSERT_TRUE(results);
    results->OnClickExit();
    EXPECT_EQ(held(), before) << "the results show what the cards credited already";
    Play(0.5);
    EXPECT_FALSE(Visiting());
}

TEST_F(UIRecruitChoukaTest, TooFewDiamondsForTheFirstCardDrawNothing) {
    AfterTutorials();
    // One diamond below the first card's price of 100.
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 99);
    UIRecruitChouka* ui = Open();
    Tap(ui, 0);
    EXPECT_EQ(Drawn(), 0);
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 99);
}

TEST_F(UIRecruitChoukaTest, TheLeaveQuestionComesOncePerVisitAndNotAgainThatDayOnceTicked) {
    AfterTutorials();
    struct Case {
        int cards;
        bool ticked;
        bool asks;
    };
    // Leaving with no card drawn asks nothing, leaving after one card asks, and the saved tick
    // silences the question even after a card.
    for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{1, true, false}}) {
        SCOPED_TRACE(c.cards);
        FuncRecordManager::Instance().SwitchToCloudData();
        if (c.ticked) FuncRecordManager::Instance().SaveOneOpenFunc(UIRecruitAsk::FuncName, -2);
        UIRecruitChouka* ui = Open();
        for (int i = 0; i < c.cards; ++i) Tap(ui, i);
        ui->OnClickReturn();
        auto* ask = Showing<UIRecruitAsk>(UIRecruitAsk::Path);
        EXPECT_EQ(ask != nullptr, c.asks);
        if (ask) {
            // Pressing return on the question keeps the visit open, so a second attempt to leave
            // can show that it is not asked again.
            ask->button_Return->Press();
            Play(0.5);
            EXPECT_TRUE(Visiting());
            ui->OnClickReturn();  // asked already in this visit
            EXPECT_FALSE(Showing<UIRecruitAsk>(UIRecruitAsk::Path));
        }
        // Whichever way the case went, the last OnClickReturn has begun to close the visit; this
        // lets it finish before the check and the next Open.
        Play(0.5);
        EXPECT_FALSE(Visiting());
    }
}

// No guide is saved here, so the visit has two cards and hides the third. Card one shows 2004 but
// credits nothing until card two is turned; then 2004 and 2003 arrive together, ten of each, and
// no diamonds are spent.
TEST_F(UIRecruitChoukaTest, TheFirstTutorialCreditsBothFixedCardsWithTheSecond) {
    UIRecruitChouka* ui = Open();
    EXPECT_EQ(ui->maxNum, 2);
    EXPECT_TRUE(On(ui->cards[1]->recTrans.get()));
    EXPECT_FALSE(On(ui->cards[2]->recTrans.get()));
    Tap(ui, 0);
    EXPECT_EQ(ui->cards[0]->block.ID, 2004);
    EXPECT_EQ(Count(2004), 0) << "the first card waits for the second";
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 1000);
    Tap(ui, 1);
    EXPECT_EQ(Count(2004), 10);
    EXPECT_EQ(Count(2003), 10);
    EXPECT_EQ(DotCount("RecruitChoukaFree"), 2);
    EXPECT_EQ(Count(ItemManager::DIAMONDS), 1000);
}

TEST_F(UIRecruitChoukaTest, TheFirstVideoCardOfAnAccountTakesThePoolsFirstQualityTwoEntry) {
    AfterTutorials();
    UIRecruitChouka* ui = Open();
    Tap(ui, 0);
    // The first card is paid with diamonds and leaves the account's first-video flag set, so this
    // card is the one that uses it up.
    ui->cards[1]->VideoDraw(DOT_ClaimWay::Video);
    // In pool order 2001 has quality 1 and is passed over, so 2002 with its count of 3 comes
    // before 2005, which has quality 2 as well.
    EXPECT_EQ(ui->cards[1]->block.ID, 2002);
    EXPECT_EQ(ui->cards[1]->block.NUM, 3);
    EXPECT_EQ(Drawn(), 2);
    EXPECT_FALSE(ShopDataManager::Instance().LocalData()->IsFristVideoChouka);
}

}  // namespace
