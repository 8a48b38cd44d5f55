/*
 * Drives the account manager with a game clock set by hand and platform handlers that answer
 * within the call, so results can be checked as soon as a request returns. The managers are
 * singletons shared by the tests; the fixture therefore sets a known clock and known stamina
 * settings, and several tests take out what they installed at their own end. Results are read from
 * the account record, the events raised, the log and the files on disk. Whether the record was
 * marked changed is found by saving it and watching for a write event.
 */
#include "data/account/AccountManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/community/CommunityManager.h"
#include "data/persistence/LocalAndCloudCryptoDES.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "engine/platform/File.h"
#include "engine/testing/LoopbackServer.h"
#include "platform/SdkAccountManager.h"
#include "platform/SdkOtherManager.h"
#include "platform/SdkStatisticManager.h"

namespace {

namespace fs = std::filesystem;

// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t Start = 1'700'000'000;

// Counts record writes and restarts through two hooks that capture the fixture. TearDown has to
// take both hooks out, since a later write or restart would otherwise call into a destroyed
// object.
class AccountManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimeTools::SetDateTimeStart(Start);
        CommonData::Instance = std::make_shared<CommonData>();
        // One stamina per 300 s up to 20: the expected values of the stamina tests are worked out
        // from these three settings.
        CommonData::Instance->MaxPhys_AutoRecover = 20;
        CommonData::Instance->Phys_AutoRecoverTimer = 300;
        CommonData::Instance->Phys_AutoRecoverNum = 1;
        writesKey = LocalDataHandle::onSaveData().Add([this] { ++writes; });
        AccountManager::RestartGame = [this] { ++restarts; };
    }
    void TearDown() override {
        // Also runs after tests that never called Install, so Uninstall has to cope with a manager
        // that was not installed.
        M().Uninstall();
        LocalDataHandle::onSaveData().Remove(writesKey);
        AccountManager::RestartGame = nullptr;
        EngineTest::TearDown();
    }
    AccountManager& M() { return AccountManager::Instance(); }
    AccountLocalData& Data() {
        // Creates the record on first use, so a test can work on it without going through Install.
        if (!M().LocalData()) M().SwitchToCloudData();
        return *M().LocalData();
    }
    static void SetStamina(std::int64_t n) { ItemManager::Instance().Item().SetItem(ItemManager::PHYSICAL, n); }
    static std::int64_t Stamina() { return ItemManager::Instance().Physical(); }
    /// Whether the record was marked changed since the last call.
    bool Flushed() {
        // Saving raises the write event only for a marked record and uses the mark up, so a second
        // call in a row answers false. Some tests call it just to clear the mark.
        const int before = writes;
        Data().SaveImmit();
        return writes > before;
    }
    static void BindReplies(bool ok, std::string text) {
        // Handlers add up, so a test that sets several replies in turn has to clear the old
        // handler first. The lambda copies `ok` and `text` because it outlives this call.
        SdkAccountManager::Instance().BindAccountHandler.Add([ok, text](std::string, SdkBoolTextCallBack cb) { cb(ok, text); });
    }

    int writes = 0;
    int restarts = 0;
    engine::HandlerKey writesKey{};
};

TEST_F(AccountManagerTest, StaminaRegeneratesWholePeriodsUpToTheCap) {
    // 1000 s holds 3 whole periods of 300 s: stamina goes from 10 to 13 and the reference moves 3
    // * 300'000 = 900'000 ms, leaving 100 s to count next time. 6000 s holds 20 periods, which
    // would give 30; the cap cuts that to 20, yet the reference moves the full 6'000'000 ms.
    struct Case {
        std::int64_t elapsedS;
        std::int64_t stamina;
        std::int64_t referenceMovedMs;
    } cases[] = {
        {299, 10, 0},                 // not a whole period yet
        {1000, 13, 900'000},          // the 100 s remainder still counts
        {20 * 300, 20, 6'000'000},    // only up to the cap, but every period is used
    };
    for (const Case& c : cases) {
        SetStamina(10);
        // Written straight into the field, which does not mark the record, so the Flushed check
        // below reports on the refresh alone.
        Data().lastPhysRecoverTime = Start * 1000;
        TimeTools::SetDateTimeStart(Start + c.elapsedS);
        M().OnRefreshPhys_RecoverTime();
        EXPECT_EQ(Stamina(), c.stamina) << c.elapsedS;
        EXPECT_EQ(Data().lastPhysRecoverTime, Start * 1000 + c.referenceMovedMs) << c.elapsedS;
        EXPECT_EQ(Flushed(), c.referenceMovedMs > 0) << c.elapsedS;
    }
}

TEST_F(AccountManagerTest, AtTheCapTheReferenceFollowsTheClockWithoutRewritingTheRecord) {
    SetStamina(20);
    // A reference of 0 would be worth millions of periods; at the cap it is simply moved to the
    // clock.
    Data().lastPhysRecoverTime = 0;
    for (int frame = 0; frame < 3; ++frame) {
        TimeTools::SetDateTimeStart(Start + frame);
        M().OnRefreshPhys_RecoverTime();
        EXPECT_EQ(Data().lastPhysRecoverTime, (Start + frame) * 1000);
        // The reference moves with every refresh here, so marking the record for it would mean a
        // write per frame.
        EXPECT_FALSE(Flushed());
    }
    // Falling below the cap stores the moment, so a restart cannot count the time at the cap.
    SetStamina(15);
    M().OnRefreshPhys_RecoverTime();
    EXPECT_TRUE(Flushed());
    // The fall below the cap is already stored, so a second refresh at the same moment has nothing
    // to mark.
    M().OnRefreshPhys_RecoverTime();
    EXPECT_FALSE(Flushed());
    EXPECT_EQ(Stamina(), 15);
}

TEST_F(AccountManagerTest, ARecoveryPeriodOfZeroOrLessIsReportedOnce) {
    // 0.0004 s is 0.4 ms, less than the millisecond the reference is kept in, so it counts as no
    // period, like zero and the negative value.
    for (float period : {0.0f, -5.0f, 0.0004f}) {
        CommonData::Instance->Phys_AutoRecoverTimer = period;
        SetStamina(10);
        // With the reference at 0 a great deal of time has passed, so stamina staying at 10 shows
        // that no regeneration was tried.
        Data().lastPhysRecoverTime = 0;
        M().OnRefreshPhys_RecoverTime();
        M().OnRefreshPhys_RecoverTime();
        EXPECT_EQ(Stamina(), 10);
    }
    // Six refreshes over three bad periods leave a single line, because the manager remembers that
    // it has reported.
    EXPECT_EQ(LinesWith("策划！！！CommonData配置Phys_AutoRecoverTimer必须大于0:").size(), 1u);
}

TEST_F(AccountManagerTest, Login) {
    int prompts = 0;
    AccountManager::ShowLoginTips = [&] { ++prompts; };
    bool ok = true;
    // Captures `ok` by reference, so setting it to false further down changes the next answer
    // without a second handler.
    SdkAccountManager::Instance().LoginNewHandler.Add([&](LoginModel, SdkBoolTextCallBack cb) { cb(ok, "u123|1700000000"); });
    // Set well behind the server's time, so that the clock taking over the stamp can be seen.
    TimeTools::SetDateTimeStart(1'600'000'000);
    M().Login();
    EXPECT_TRUE(M().IsLoginSuccess);
    EXPECT_EQ(M().UserServerId, "u123");
    EXPECT_EQ(M().LoginTimeStamp, 1'700'000'000);
    EXPECT_EQ(TimeTools::GetTimeStamp(), 1'700'000'000);
    EXPECT_TRUE(Logged("Login Result : True"));
    EXPECT_EQ(prompts, 0);

    ok = false;
    M().Login();
    EXPECT_FALSE(M().IsLoginSuccess);
    EXPECT_EQ(prompts, 1);
    // The hook is static and refers to the local `prompts`, so it must be gone before this test
    // returns.
    AccountManager::ShowLoginTips = nullptr;
}

// A developer build keeps the clock it was set to instead of the server's time.
TEST_F(AccountManagerTest, ADeveloperBuildKeepsItsClockAtLogin) {
    if (!ProjectStreamConfig::DeveloperPanelBuilt()) GTEST_SKIP() << "a build without the developer panel";
    SdkAccountManager::Instance().LoginNewHandler.Add(
        [](LoginModel, SdkBoolTextCallBack cb) { cb(true, "u123|1700000000"); });
    // Points the packaged assets at the temporary folder, so the stream configuration is read from
    // the file written below.
    engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
    std::filesystem::create_directories(tempDir + "/packaged/DebugConfig");
    for (const bool gm : {false, true}) {
        const std::string text = gm ? "IsGM:true\n" : "IsGM:false\n";
        engine::File::WriteAllBytes(tempDir + "/packaged/DebugConfig/ProjectStreamConfig.bin",
                                    engine::Bytes(text.begin(), text.end()));
        bool read = false;
        // The flag is passed as a parameter because a coroutine does not keep its lambda's
        // captures alive: the lambda object is gone after this statement, while the routine is
        // still running. `read` itself lives until the wait below has seen it set.
        GameDriver::Instance()->StartRoutine([](bool& d) -> engine::Routine {
            co_await ProjectStreamConfig::Install();
            d = true;
        }(read));
        ASSERT_TRUE(engine::testing::StepUntil([&] { return read; }));
        ASSERT_EQ(ProjectStreamConfig::projectStreamData().IsGM, gm);
        TimeTools::SetDateTimeStart(1'600'000'000);
        M().Login();
        // The stamp is recorded in both builds; IsGM decides only whether the clock follows it.
        EXPECT_EQ(M().LoginTimeStamp, 1'700'000'000) << gm;
        EXPECT_EQ(TimeTools::GetTimeStamp(), gm ? 1'600'000'000 : 1'700'000'000) << gm;
    }
}

TEST_F(AccountManagerTest, BindingAnswers) {
    M().UserServerId = "u1";
    // The box the player answers: none asked (-1), declined (0) or confirmed (1).
    struct Case {
        bool ok;
        std::string reply;
        int box;
        int result;
        int restarts;
        bool localDataKept;
        std::string accountId;
    } cases[] = {
        {true, R"({"accountId":"g7","userServerId":"u1","cloudData":""})", -1, 2, 0, true, "g7"},
        {true, R"({"accountId":"g7","userServerId":"u2","cloudData":""})", 1, 1, 1, false, "g7"},
        {true, R"({"accountId":"g7","userServerId":"u2","cloudData":""})", 0, 3, 0, true, ""},
        {false, "cancelled", -1, 4, 0, true, ""},
        {false, "", -1, 3, 0, true, ""},
        {true, "not json", -1, 4, 0, true, ""},
    };
    const std::string localDir = engine::Application::persistentDataPath() + "/LocalData";
    for (const Case& c : cases) {
        // Made anew for each row because the confirmed one deletes it. The settings are cleared
        // too, so an empty account id afterwards means that this row stored no binding.
        fs::create_directories(localDir + "/deep");
        restarts = 0;
        engine::StoredSettings::DeleteAll();
        // Without this the handlers of earlier rows would answer as well.
        SdkAccountManager::Instance().BindAccountHandler.Clear();
        BindReplies(c.ok, c.reply);
        std::vector<FuncGuideServices::MessageBox> asked;
        // Answers inside the call, so the result is final when BindAccount returns. It refers to
        // locals of the loop and is taken out by Reset after the last row.
        FuncGuideServices::ShowMessageBox() = [&](const FuncGuideServices::MessageBox& box) {
            asked.push_back(box);
            EXPECT_TRUE(fs::exists(localDir)) << "nothing deleted before the answer";
            box.callBack(c.box == 1);
        };
        int result = 0;
        // The second row, traced: "u2" differs from "u1" and cloudData is empty, so the box is
        // asked; the confirmation stores "g7", answers 1, deletes the folder and restarts once.
        // The third row is the same reply declined: it answers 3 and stores nothing.
        M().BindAccount("editor", [&](int r) { result = r; });
        EXPECT_EQ(result, c.result) << c.reply;
        EXPECT_EQ(restarts, c.restarts) << c.reply;
        EXPECT_EQ(fs::exists(localDir), c.localDataKept) << c.reply;
        EXPECT_EQ(engine::StoredSettings::GetString("CurrentThirdAccountId"), c.accountId) << c.reply;
        ASSERT_EQ(asked.size(), c.box < 0 ? 0u : 1u) << c.reply;
        if (!asked.empty()) {
            EXPECT_EQ(asked[0].titleLangId, AccountManager::SwitchToEmptyUserTitle);
            EXPECT_EQ(asked[0].contentLangId, AccountManager::SwitchToEmptyUserText);
        }
        // An empty text would be found in any line, so the row with the empty reply is left out.
        if (!c.reply.empty()) {
            EXPECT_TRUE(LinesWith(c.reply).empty()) << "the answer stays out of the log";
        }
        EXPECT_TRUE(Logged(std::string("BindAccount Result : ") + (c.ok ? "True" : "False")));
    }
    FuncGuideServices::Reset();
}

TEST_F(AccountManagerTest, BindingToAnEmptyUserWithNoBoxToAskDeletesNothing) {
    M().UserServerId = "u1";
    const std::string localDir = engine::Application::persistentDataPath() + "/LocalData";
    fs::create_directories(localDir);
    BindReplies(true, R"({"accountId":"g7","userServerId":"u2","cloudData":""})");
    // Real answers run from 1 to 4, so a value still 0 afterwards means the callback has not run.
    int result = 0;
    M().BindAccount("editor", [&](int r) { result = r; });
    EXPECT_EQ(result, 0) << "no answer until the player's";
    EXPECT_TRUE(fs::exists(localDir));
    EXPECT_EQ(restarts, 0);
}

TEST_F(AccountManagerTest, BindingToAnotherUserTakesItsCloudSaveAndKeepsItOutOfTheLog) {
    auto crypto = std::make_shared<LocalAndCloudCryptoDES>();
    // The manager gets the same crypto object that encrypts the save below, so it can decrypt the
    // reply.
    LocalAndCloudMgr::Instance().Install(nullptr, nullptr, crypto);
    // Puts the manager into the registry, so that switching and saving all records reaches it; the
    // slot is emptied again at the end.
    DataManager::Instance().m_LocalDataManagerArry[0] = &M();
    M().UserServerId = "u1";
    // The save maps a record's name to that record's JSON as a string, which is why the inner
    // quotes are escaped.
    const std::string save = R"({"AccountLocalData":"{\"ScoreNum\":7,\"lastVersion\":\"9.9\"}"})";
    const std::string cloudData = crypto->Encrypt(save).value();
    // The encrypted text is pasted in unescaped, so it has to be free of quotes and backslashes
    // for the reply to parse.
    BindReplies(true, R"({"accountId":"g7","userServerId":"u2","cloudData":")" + cloudData + "\"}");
    int result = 0;
    M().BindAccount("editor", [&](int r) { result = r; });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Data().ScoreNum, 7);
    // Can be checked at once because the switch waits for pending writes before the restart.
    EXPECT_TRUE(fs::exists(LocalDataHandle::RecordFullPath("AccountLocalData")));
    EXPECT_TRUE(Logged("BindAccount Success cloudData : " + std::to_string(save.size())));
    // "9.9" stands only inside the decrypted save, so finding it in the log would mean the content
    // was written there; the next two checks do the same for the encrypted text and the account
    // id.
    EXPECT_TRUE(LinesWith("9.9").empty());
    EXPECT_TRUE(LinesWith(cloudData).empty());
    EXPECT_TRUE(LinesWith("g7").empty());
    DataManager::Instance().m_LocalDataManagerArry[0] = nullptr;
    LocalAndCloudMgr::Instance().UnInstall();
}

/// A cloud whose deletion answers as the test says.
struct DeletingCloud : ILocalAndCloudIO {
    bool deleted = false;
    bool cloudOffDuringDelete = false;
    void GetCloudSave(GetCallBack) override {}
    void SetCloudSave(const std::string&, BoolCallBack) override {}
    void DeleteCloudSave(BoolCallBack callBack) override {
        // Read before answering, because a failed answer makes the manager turn cloud saving on
        // again.
        cloudOffDuringDelete = !LocalAndCloudMgr::Instance().CanSaveCloud();
        callBack(deleted);
    }
};

TEST_F(AccountManagerTest, ResetDeletesTheCloudSaveThenEverythingLocal) {
    // The failed deletion goes first: folder, setting and cloud saving must all survive it, and no
    // restart may follow. The successful one turns every one of these around.
    for (bool deleted : {false, true}) {
        auto cloud = std::make_shared<DeletingCloud>();
        cloud->deleted = deleted;
        LocalAndCloudMgr::Instance().Install(nullptr, cloud);
        LocalAndCloudMgr::Instance().SetCanSaveCloud(true);
        const std::string localDir = engine::Application::persistentDataPath() + "/LocalData";
        fs::create_directories(localDir);
        engine::StoredSettings::SetString("CurrentThirdAccountId", "g7");
        restarts = 0;
        M().ResetAccount();
        EXPECT_TRUE(cloud->cloudOffDuringDelete);
        EXPECT_EQ(LocalAndCloudMgr::Instance().CanSaveCloud(), !deleted);
        EXPECT_EQ(fs::exists(localDir), !deleted);
        EXPECT_EQ(engine::StoredSettings::HasKey("CurrentThirdAccountId"), !deleted);
        EXPECT_EQ(restarts, deleted ? 1 : 0);
        LocalAndCloudMgr::Instance().UnInstall();
    }
}

TEST_F(AccountManagerTest, FreeDiamondsTheAllowanceAndTheDayClock) {
    std::vector<std::string> seen;
    M().OnFreeDiamondStateChanged.Add([&] { seen.push_back("first"); });
    M().OnFreeDiamondStateChanged2.Add([&] { seen.push_back("second"); });
    M().OnNewDay.Add([&] { seen.push_back("day"); });
    M().OnPurchaseChooseAbleFragTimesRefreshed.Add([&] { seen.push_back("allowance"); });
    // Kept in a variable because UnRegister at the end needs the same handler.
    auto red = MsgManager::MsgDelegate::Make([&](MsgArgs*) { seen.push_back("red"); });
    MsgManager::Instance().Register(BattleMsg::ShopGoodsRedRefresh, red);
    SdkStatisticManager::Instance().SetUserPropertyEventHandler.Add(
        [&](std::string kv, std::string way) { seen.push_back(kv + " " + way); });
    // At the cap regeneration marks nothing, so it does not blur the write check after the update.
    SetStamina(20);
    M().Install();
    EXPECT_TRUE(M().CanClaimFreeDiamond());
    EXPECT_TRUE(M().CanClaimFreeDiamond2());
    // Called for its effect: it uses up the mark that setting up may have left, so the later check
    // speaks for the update alone.
    Flushed();
    seen.clear();

    M().OnUpdate();
    // The order is part of the check: both claims are announced with their red-dot message, then
    // the allowance refills, and OnNewDay comes last, so its listeners already find the new
    // allowance.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "red", "second", "red", "allowance",
                                              R"({"total_active_day":1} add)", "day"}));
    EXPECT_EQ(Data().leftChooseAbleFragPurchaseTimes, CommonData::Instance->TotalPurchaseChooseAbleFragTimes);
    EXPECT_EQ(Data().lastDay0TimeStamp, TimeTools::NowDay0());
    EXPECT_TRUE(Flushed());  // the day clock's step is written, so a restart today does not count again

    seen.clear();
    M().UsePurchaseChooseAbleFragTimes();
    M().ClaimFreeDiamond2();
    EXPECT_FALSE(M().CanClaimFreeDiamond2());
    EXPECT_EQ(Data().nextFreeDiamondTimeStamp2, TimeTools::NextDay0());
    M().OnUpdate();
    // Both entries come from the claim itself; the update adds none, since the next claim is due
    // only at midnight and the day has been counted.
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "red"}));
    EXPECT_EQ(Data().leftChooseAbleFragPurchaseTimes, CommonData::Instance->TotalPurchaseChooseAbleFragTimes - 1);

    // The next day: the second claim is ready again, announced once, and the allowance refills once.
    seen.clear();
    // One day later exactly one midnight has passed. The first claim was never used, so it is
    // still ready and is not announced again; the second update shows that the rest is not
    // repeated either.
    TimeTools::SetDateTimeStart(Start + TimeTools::DaySeconds);
    M().OnUpdate();
    M().OnUpdate();
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "red", "allowance", R"({"total_active_day":1} add)", "day"}));
    MsgManager::Instance().UnRegister(BattleMsg::ShopGoodsRedRefresh, red);
}

TEST_F(AccountManagerTest, TheLogonPackOpeningIsStampedOnce) {
    SetStamina(20);
    M().Install();
    // An id other than logonPackFuncID must leave the stamp at 0.
    MsgArgs other(MsgArgs::Array{7});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &other);
    EXPECT_EQ(Data().logonPackUnlockTime, 0);
    MsgArgs pack(MsgArgs::Array{AccountManager::logonPackFuncID});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &pack);
    EXPECT_EQ(Data().logonPackUnlockTime, Start);
    // Moves the clock, so that a second stamp would show as Start + 5.
    TimeTools::SetDateTimeStart(Start + 5);
    MsgArgs again(MsgArgs::Array{AccountManager::logonPackFuncID});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &again);
    EXPECT_EQ(Data().logonPackUnlockTime, Start);
}

}  // namespace

namespace {

TEST_F(AccountManagerTest, TheRatingPromptComesOnceFromCommunityLevelTwo) {
    int prompts = 0;
    SdkOtherManager::Instance().RateHandler.Add([&] { ++prompts; });
    CommunityManager::Instance().SwitchToCloudData();
    // A reference into the community record: assigning `level` below changes what ShowScore reads.
    int& level = CommunityManager::Instance().LocalData()->CommunityLevel;
    // `prompts` is a running total over the rows. A prompt stores the community level as ScoreNum,
    // and as that level is at least 2 the stored value also marks the prompt as done. In row two
    // level 3 is stored; in row three it is above 1, so level 4 changes nothing.
    struct Case {
        int scoreNum;
        int level;
        int scoreAfter;
        int prompts;
    } cases[] = {
        {1, 1, 1, 0},
        {1, 3, 3, 1},
        {3, 4, 3, 1},  // done already
        {0, 2, 2, 2},
    };
    for (const Case& c : cases) {
        Data().ScoreNum = c.scoreNum;
        level = c.level;
        M().ShowScore();
        EXPECT_EQ(Data().ScoreNum, c.scoreAfter) << c.scoreNum << " " << c.level;
        EXPECT_EQ(prompts, c.prompts) << c.scoreNum << " " << c.level;
    }
}

TEST_F(AccountManagerTest, ANewAccountCountsStaminaFromNowAndSendsItsAttribution) {
    std::vector<std::string> dots;
    SdkStatisticManager::Instance().DOTEventHandler.Add(
        [&](const std::string& key, const std::string&, const std::string& tag) { dots.push_back(key + " " + tag); });
    // Differs from the fixture's start time, so the reference must come from the clock at this
    // call.
    TimeTools::SetDateTimeStart(Start + 7);
    M().FirstIniteData();
    EXPECT_EQ(Data().lastPhysRecoverTime, (Start + 7) * 1000);
    // Comparing the whole list also demands that the event is sent exactly once.
    EXPECT_EQ(dots, (std::vector<std::string>{AccountManager::NewAccountToken + " adjust"}));
    EXPECT_EQ(M().GetCreateAccountDurBySec(), 0);
    // The clock stands at Start + 7, so the account is 7207 s old, and integer division by 3600
    // gives 2 hours.
    Data().CreateAccountTime = Start - 7200;
    EXPECT_EQ(M().GetCreateAccountDurByHour(), 2);
}

}  // namespace
