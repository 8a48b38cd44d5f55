/*
 * Runs both gift-code screens from the typed code to what the player ends up with: item counts,
 * toasts, reports, purchase records and whether the screen is still up. For the server screen the
 * tests also play the service, delivering a reply straight after the tap, because a reply that no
 * request waits for is dropped. For the local screen the sample table is the source of codes, and
 * a simulated restart shows that used codes survive in the saved shop record. Time passes only
 * when a test plays it, so checks placed between two `Play` calls pin down the order of events.
 */
#include <gtest/gtest.h>

#include <thread>

#include "config/RedemptionCodeConfig.h"
#include "data/CommonData.h"
#include "data/DataManager.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/shop/ShopDataManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ReceiverMessages.h"
#include "engine/platform/File.h"
#include "platform/SdkOtherManager.h"
#include "screens/settings/SettingsScreensTest.h"
#include "screens/settings/UINewRedemptionCode.h"
#include "screens/settings/UIRedemptionCode.h"

namespace {

/// The server gift-code screen over the platform services as the game installs them: a
/// redeem sends the code over the Java bridge, and the reply comes back as a receiver message.
class NewRedemptionCodeTest : public SettingsScreensTest {
protected:
    void SetUp() override {
        SettingsScreensTest::SetUp();
        // The column of id|count pairs holds a product's rewards: 1003 gives 5000 of item 100 and
        // 5 of item 101, and 1001 gives 60 of item 101.
        IapConfig::SetString(IapConfigTable(
            "1001,gem.60,,ios.gem.60,1,-1,0,101|60,,,x,1,0.99,0,0\n"
            "1003,pack.coin,,ios.pack.coin,6,3,0,100|5000;101|5,,,x,1,2.99,0,0\n"
            "1005,noad,,ios.noad,4,-1,0,101|10,,,x,1,2.99,0,0\n"
            "7,frag.pick,,ios.frag.pick,7,-1,0,101|10,,,x,1,2.99,0,0\n"));
        Install();
        SdkOtherManager::Instance().Register();
        SdkOtherManager::Instance().Install(nullptr);
    }
    UINewRedemptionCode* Open() {
        auto* screen = Show<UINewRedemptionCode>(UINewRedemptionCode::Path);
        Play(0.3);
        return screen;
    }
    /// Types `code`, taps redeem and answers with the service's reply.
    void Redeem(UINewRedemptionCode* screen, const std::string& code, bool success, const std::string& reply) {
        screen->inputField_Reward->SetText(code);
        Tap(screen->button_Reward);
        // Must come after the tap, which is what makes the request pending.
        engine::ReceiverMessages::Deliver("EngineBridgeOtherZarnet",
                                          success ? "OnDoRedemptionCodeSuccess" : "OnDoRedemptionCodeFail", reply);
    }
    // Builds the exact text of one item report, so reports can be compared as whole strings,
    // including the source name at the end.
    static std::string Args(int id, int count) {
        return "{\"velmora_arg0\":" + std::to_string(id) + ",\"velmora_arg1\":" + std::to_string(count) +
               ",\"velmora_arg2\":\"RedemptionCode\"}";
    }
    // A product without a record counts as bought zero times.
    static int Bought(int product) {
        const auto* record = Product(product)->Record();
        return record ? record->purchasedCount : 0;
    }
};

TEST_F(NewRedemptionCodeTest, RepliesGrantWhatTheyListAndNothingOfAnUnreadableOne) {
    // A reply counts as a whole: in "[[100,50],[100]]" the first pair is good, yet nothing is
    // granted. A repeated id is added up, 50 + 25 = 75, and reported once, and a third number in a
    // pair is ignored.
    struct Case {
        const char* reply;
        // Two of the refused replies guard against overflow: 2147483647 + 1 no longer fits an int,
        // and 4294967396 is 2^32 + 100, which would turn into item 100 if it were cut to 32 bits.
        std::int64_t coins;
        std::vector<std::string> dots;
        bool closes;
        const char* toast;
    } cases[] = {
        {"[]", 0, {}, true, ""},
        {"[[100,50],[100,25]]", 75, {Args(100, 75)}, true, ""},
        {"[[100,50,9]]", 50, {Args(100, 50)}, true, ""},
        {"{\"100\":50}", 0, {}, false, "nothing"},
        {"[100,50]", 0, {}, false, "nothing"},
        {"[[100]]", 0, {}, false, "nothing"},
        {"[[100,50],[100]]", 0, {}, false, "nothing"},
        {"[[100,1.5]]", 0, {}, false, "nothing"},
        {"[[100,-5]]", 0, {}, false, "nothing"},
        {"[[100,2147483647],[100,1]]", 0, {}, false, "nothing"},
        {"[[4294967396,1]]", 0, {}, false, "nothing"},
        {"not json", 0, {}, false, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Starting each case from zero makes the expected coins plain totals.
        ItemManager::Instance().Item().SetItem(100, 0);
        dots.clear();
        ExComHitMessage::Clear();
        UINewRedemptionCode* screen = Open();
        Redeem(screen, "CODE", true, c.reply);
        // The count is read after the reward popup has been closed. Cases that grant nothing have
        // no popup, so the result is not checked here.
        CloseRewardPopup();
        Play(0.3);
        EXPECT_EQ(Count(100), c.coins);
        EXPECT_EQ(dots, c.dots);
        EXPECT_EQ(ShowingNow(UINewRedemptionCode::Path), !c.closes);
        EXPECT_EQ(Toast(), c.toast);
        if (!c.closes) {
            EXPECT_TRUE(Logged("the redemption reply is not a list of id and count pairs"));
        }
        // Refused replies leave the screen open; closing it lets the next case begin with a new
        // showing.
        UIManager::Instance().Close(UINewRedemptionCode::Path);
        Play(0.3);
    }
    UINewRedemptionCode* screen = Open();
    Redeem(screen, "NEXT", true, "[[100,5]]");
    CloseRewardPopup();
    EXPECT_EQ(Count(100), 5) << "the service takes the next code after an unreadable reply";
}

TEST_F(NewRedemptionCodeTest, FailuresShowOnlyAnErrorCodeAndKeepTheTypedCode) {
    // Only a text that is an int from end to end appears in the toast, in brackets after the
    // message. The other four, among them one too large for an int, give no toast at all.
    struct Case {
        const char* error;
        const char* toast;
    } cases[] = {{"1024", "bad code(1024)"}, {"-7", "bad code(-7)"}, {"busy", ""}, {"12x", ""},
                 {"99999999999", ""}, {"", ""}};
    UINewRedemptionCode* screen = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ExComHitMessage::Clear();
        Redeem(screen, "MY-CODE", false, c.error);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_TRUE(ShowingNow(UINewRedemptionCode::Path));
        EXPECT_EQ(screen->inputField_Reward->text(), "MY-CODE");
    }
    EXPECT_FALSE(Logged("MY-CODE")) << "a typed code stays out of the log";
}

TEST_F(NewRedemptionCodeTest, AReplyNoRequestWaitsForGrantsNothing) {
    UINewRedemptionCode* screen = Open();
    // Nothing has been tapped yet, so this well-formed reply has no request to answer.
    engine::ReceiverMessages::Deliver("EngineBridgeOtherZarnet", "OnDoRedemptionCodeSuccess", "[[100,500],[-1001,1]]");
    Play(1);
    EXPECT_EQ(Count(100), 0);
    EXPECT_EQ(Count(101), 0);
    EXPECT_EQ(Bought(1001), 0);
    EXPECT_TRUE(ShowingNow(UINewRedemptionCode::Path));
    EXPECT_TRUE(Logged("OnDoRedemptionCodeResult: no check pending, dropped"));

    Redeem(screen, "CODE", true, "[[100,5]]");
    // The first answer used up the request, so these 500 are dropped and the count stays at 5.
    engine::ReceiverMessages::Deliver("EngineBridgeOtherZarnet", "OnDoRedemptionCodeSuccess", "[[100,500]]");
    CloseRewardPopup();
    EXPECT_EQ(Count(100), 5) << "only the answer to the request counts, once";
}

TEST_F(NewRedemptionCodeTest, ProductsAreGrantedAsBoughtOrToldWhyNot) {
    // The first purchase of 1001 pays its 60 diamonds this many times over, so two at once give 60
    // × first + 60. The next case gets a plain 60, which makes the order of the cases matter.
    const int first = CommonData::Current().FirstDiamondPurchaseTimes;
    // Marks 1005 as bought beforehand, which is why redeeming it answers "owned".
    Iap().CreatePurchaseRecord(Product(1005));
    // A negative id names a product: -1003 is product 1003. Ids 0 and -999 match no product and
    // answer "nothing", while 7 answers "owned" though it was never bought. In the last case 7
    // adds nothing, so the 10 diamonds are 2 × 5 from 1003.
    struct Case {
        const char* reply;
        std::int64_t diamonds;
        const char* toast;
    } cases[] = {
        {"[[-1001,2]]", 60 * first + 60, ""},
        {"[[-1001,1]]", 60, ""},
        {"[[-7,2]]", 0, "owned"},
        {"[[-1005,1]]", 0, "owned"},
        {"[[0,1]]", 0, "nothing"},
        {"[[-999,1]]", 0, "nothing"},
        {"[[-7,1],[-1003,2]]", 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ItemManager::Instance().Item().SetItem(101, 0);
        ExComHitMessage::Clear();
        UINewRedemptionCode* screen = Open();
        Redeem(screen, "CODE", true, c.reply);
        EXPECT_EQ(Toast(), c.toast);
        Play(0.3);
        EXPECT_FALSE(ShowingNow(UINewRedemptionCode::Path)) << "closed before the product rewards";
        // The first 0.3 s fall short of the half-second delay; these bring the total to 0.6 s, so
        // the reward popup is there to close.
        Play(0.3);
        CloseRewardPopup();
        EXPECT_EQ(Count(101), c.diamonds);
    }
    EXPECT_EQ(Bought(1001), 3);
    EXPECT_EQ(Bought(7), 0);
    EXPECT_EQ(Bought(1003), 2);
    // Item 100 is not reset between the cases, and only the two units of 1003 pay it: 2 × 5000.
    EXPECT_EQ(Count(100), 10000);
}

TEST_F(NewRedemptionCodeTest, ItemsComeFirstAndTheProductsRewardsFollowHalfASecondAfterOnUnscaledTime) {
    // With game time standing still, the rewards below can arrive only if the delay runs on
    // unscaled time.
    engine::Time::SetTimeScale(0);
    UINewRedemptionCode* screen = Open();
    Redeem(screen, "CODE", true, "[[100,30],[-1003,1]]");
    // The plain item is reported as soon as the reply is read, before its popup is closed.
    EXPECT_EQ(dots, std::vector<std::string>{Args(100, 30)});
    EXPECT_TRUE(ShowingNow(UINewRedemptionCode::Path)) << "open until the products are granted";
    EXPECT_EQ(Bought(1003), 0);
    // Closing the item popup ends that award, and its callback is what buys the product: the count
    // goes from 0 to 1 here.
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 30);
    EXPECT_EQ(Bought(1003), 1);
    Play(0.2);
    EXPECT_FALSE(ShowingNow(UINewRedemptionCode::Path));
    EXPECT_FALSE(ShowingNow(UICongratObtaining::Path)) << "not yet: 0.5 s later";
    // 0.2 + 0.4 = 0.6 s, past the delay of 0.5 s.
    Play(0.4);
    // Drops the earlier item report, so the list below holds the product's rewards alone.
    dots.clear();
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 5030);
    EXPECT_EQ(Count(101), 5);
    EXPECT_EQ(dots, (std::vector<std::string>{Args(100, 5000), Args(101, 5)})) << "after the flow ends";
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(NewRedemptionCodeTest, OnIosTheGrantRecordsTheIosProduct) {
    engine::Application::SetPlatform(engine::Platform::IOS);
    UINewRedemptionCode* screen = Open();
    // The reply names the product by the same id on this platform, and both units are counted
    // under it.
    Redeem(screen, "CODE", true, "[[-1003,2]]");
    EXPECT_EQ(Bought(1003), 2);
}

/// The gift codes of the local table, with the shop record saved and read back as a
/// restart does.
class RedemptionCodeTest : public SettingsScreensTest {
protected:
    void SetUp() override {
        SettingsScreensTest::SetUp();
        // WELCOME stands in two rows. The later one replaces the earlier in the code map, so the
        // code is worth 300 of item 100 and not 100.
        RedemptionCodeConfig::SetString(
            "ID,Password,Reward\nint,string,int-int map\nID,a,b\n"
            "1,WELCOME,100|100\n2,HOUSEDEF,102|5\n3,WELCOME,100|300\n");
        ShopDataManager::Instance().SwitchToCloudData();
    }
    UIRedemptionCode* Open() {
        auto* screen = Show<UIRedemptionCode>(UIRedemptionCode::Path);
        Play(0.3);
        return screen;
    }
    // Needs no reply: this screen decides within the tap itself.
    void Try(UIRedemptionCode* screen, const std::string& code) {
        screen->inputField_Reward->SetText(code);
        Tap(screen->button_Reward);
    }
    /// The shop record written, then loaded from its file as at the next start.
    static void Restart() {
        ShopDataManager::Instance().LocalData()->SaveImmit();
        // The load below reads the file, so the write has to be finished first.
        LocalDataHandle::WaitForWrites();
        UIManager::Instance().Close(UIRedemptionCode::Path, true, false, true);
        auto& registry = DataManager::Instance();
        // Empties the lists so that the shop's own load actions are the only ones to run.
        registry.LoadActionList.clear();
        registry.WebLoadDataPathList.clear();
        ShopDataManager::Instance().LoadRegister();
        // The load runs on a second thread and is joined, so the record is complete before the
        // test goes on.
        std::thread worker([&] {
            for (auto& action : registry.LoadActionList) action();
        });
        worker.join();
    }
};

TEST_F(RedemptionCodeTest, ACodeMatchesExactlyAndGrantsItsRowOnceAlsoAfterARestart) {
    // The cases run in order and the coins are not reset: the second WELCOME must leave the 300 of
    // the first untouched. Wrong case, a trailing space and an empty field all count as unknown
    // codes.
    struct Case {
        const char* code;
        const char* toast;
        std::int64_t coins;
    } cases[] = {
        {"welcome", "bad code", 0}, {"WELCOME ", "bad code", 0}, {"", "bad code", 0},
        {"WELCOME", "", 300}, {"WELCOME", "used code", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ExComHitMessage::Clear();
        UIRedemptionCode* screen = Open();
        Try(screen, c.code);
        CloseRewardPopup();
        Play(0.3);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Count(100), c.coins) << "a later row of the same code wins";
        // An expected toast means the code was refused: the screen then stays open with the code
        // still in its field, while a success closes the screen and empties the field.
        EXPECT_EQ(ShowingNow(UIRedemptionCode::Path), *c.toast != '\0');
        EXPECT_EQ(screen->inputField_Reward->text(), *c.toast ? c.code : "");
        UIManager::Instance().Close(UIRedemptionCode::Path);
        Play(0.3);
    }
    // The refused tries leave no entry, and the code redeemed once is listed once.
    EXPECT_EQ(ShopDataManager::Instance().LocalData()->RedemptionList, std::vector<std::string>{"WELCOME"});

    Restart();
    ExComHitMessage::Clear();
    UIRedemptionCode* screen = Open();
    Try(screen, "WELCOME");
    EXPECT_EQ(Toast(), "used code");
    // The refusal above left the screen open, so the second code goes into the same one.
    Try(screen, "HOUSEDEF");
    Play(0.3);
    EXPECT_FALSE(ShowingNow(UIRedemptionCode::Path));
    EXPECT_EQ(ShopDataManager::Instance().LocalData()->RedemptionList,
              (std::vector<std::string>{"WELCOME", "HOUSEDEF"}));
    EXPECT_FALSE(Logged("HOUSEDEF")) << "codes stay out of the log";
}

// This screen empties its field on leaving, because showing it again does not.
TEST_F(RedemptionCodeTest, ReturnEmptiesTheField) {
    UIRedemptionCode* screen = Open();
    screen->inputField_Reward->SetText("HALF");
    Tap(screen->button_Return);
    Play(0.3);
    EXPECT_FALSE(ShowingNow(UIRedemptionCode::Path));
    EXPECT_EQ(screen->inputField_Reward->text(), "");
}

}  // namespace
