/*
 * Runs the cloud save manager against a fake storage that holds each fetch until the test replies,
 * with a clock set by hand and frames stepped one by one. The fixture installs the manager with
 * that storage, the DES cipher and two lambdas reading `saveAlls` and `ready`. A typical test asks
 * for a fetch, sends a reply, steps frames and then looks at the uploads collected. Frame counts
 * matter, because a request made inside a frame is uploaded one frame later, while one made
 * between frames goes out in the next step.
 */
#include "data/persistence/LocalAndCloudMgr.h"

#include <gtest/gtest.h>

#include "data/persistence/FuncDataLocalAndCloudAdapter.h"
#include "data/persistence/LocalAndCloudCryptoDES.h"
#include "data/persistence/LocalAndCloudIOEditor.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/ZarnetConfig.h"

namespace {

/// A cloud storage whose replies the test sends when it wants.
struct FakeCloud : ILocalAndCloudIO {
    int gets = 0;
    GetCallBack pendingGet;
    std::vector<std::string> uploads;
    void GetCloudSave(GetCallBack callBack) override {
        ++gets;
        // Kept instead of answered, so a test can look at the manager while the fetch is still
        // open.
        pendingGet = std::move(callBack);
    }
    void SetCloudSave(const std::string& text, BoolCallBack callBack) override {
        uploads.push_back(text);
        // Answers before returning, so the upload's result is logged within the same step.
        callBack(true);
    }
    void DeleteCloudSave(BoolCallBack callBack) override { callBack(true); }
    void Reply(bool ok, const std::string& text) {
        // The callback is taken out and the member emptied before the call, so a fetch started
        // from inside the callback would keep its own. A fetch must be pending: calling an empty
        // `std::function` throws.
        auto cb = std::move(pendingGet);
        pendingGet = nullptr;
        cb(ok, text);
    }
};

// The class name is also the key of the record's cloud entry, so renaming it changes the JSON
// expected below.
struct TestRecordLocalData : NuvoFramework::Persistent::LocalDataRecord<TestRecordLocalData> {
    using Self = TestRecordLocalData;
    int m_count = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(m_count))
};

class LocalAndCloudMgrTest : public engine::testing::EngineTest {
protected:
    static constexpr std::int64_t Start = 1'700'000'000;

    void SetUp() override {
        EngineTest::SetUp();
        SetNow(Start);
        LocalAndCloudMgr::Instance().Install(nullptr, cloud, std::make_shared<LocalAndCloudCryptoDES>(),
                                             [this] { ++saveAlls; }, [this] { return ready; });
    }
    void SetNow(std::int64_t seconds) { TimeTools::SetDateTimeStart(seconds); }
    static std::string Decrypted(const std::string& text) { return Formula::DecryptDESOrPlain(text); }
    LocalAndCloudMgr& Mgr() { return LocalAndCloudMgr::Instance(); }

    // Shared with the manager, so a test can still send a reply after `UnInstall` has dropped the
    // manager's pointer.
    std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
    int saveAlls = 0;
    bool ready = true;
};

}  // namespace

TEST_F(LocalAndCloudMgrTest, UploadsEveryNinetySecondsOnceTheFetchSucceeded) {
    EXPECT_EQ(Mgr().SaveCD(), 90);
    EXPECT_TRUE(Mgr().CanSaveCloud());
    Mgr().GetCloudSave();
    EXPECT_FALSE(Mgr().IsGetCloudSaveEnd());
    // Each value is a string that itself holds JSON, hence the escaped inner quotes.
    cloud->Reply(true, Formula::EncryptDES(R"({"OtherLocalData":"{\"x\":1}"})"));
    EXPECT_TRUE(Mgr().IsGetCloudSaveEnd());
    EXPECT_TRUE(Logged("GetCloudSave Result : True"));

    // The last request time starts at 0 and the clock at 1'700'000'000, so the periodic upload is
    // due at once.
    engine::Loop::Step(0.1);  // requests
    engine::Loop::Step(0.1);  // the routine uploads a frame later
    ASSERT_EQ(cloud->uploads.size(), 1u);
    EXPECT_EQ(saveAlls, 1);
    EXPECT_EQ(Mgr().m_lastSetCloudSaveTime, Start);
    EXPECT_EQ(Decrypted(cloud->uploads[0]), R"({"OtherLocalData":"{\"x\":1}"})");  // unknown entries go back up
    EXPECT_TRUE(Logged("SetCloudSave Result : True"));

    // The interval has to be exceeded, not just reached: 90 seconds after the last request nothing
    // is sent, 91 seconds after it the second upload follows.
    SetNow(Start + 90);
    engine::Loop::StepFrames(3, 0.1);
    EXPECT_EQ(cloud->uploads.size(), 1u);
    SetNow(Start + 91);
    engine::Loop::StepFrames(3, 0.1);
    EXPECT_EQ(cloud->uploads.size(), 2u);
}

TEST_F(LocalAndCloudMgrTest, RecordsAndTwoRequestsInOneFrameUploadTwice) {
    // With the readiness test answering false, the two uploads counted below are the two explicit
    // requests, which are not merged.
    ready = false;
    Mgr().GetCloudSave();
    cloud->Reply(true, "{}");
    TestRecordLocalData record;
    record.m_count = 7;
    Mgr().LocalItemToCloud(record);
    Mgr().SetCloudSave();
    Mgr().SetCloudSave();
    engine::Loop::Step(0.1);
    ASSERT_EQ(cloud->uploads.size(), 2u);
    EXPECT_EQ(Decrypted(cloud->uploads[1]), R"({"TestRecordLocalData":"{\"m_count\":7}"})");
    EXPECT_EQ(Mgr().CloudItemToLocal<TestRecordLocalData>()->m_count, 7);
}

TEST_F(LocalAndCloudMgrTest, ACloudSaveThatCannotBeEncryptedIsNotUploaded) {
    Mgr().GetCloudSave();
    cloud->Reply(true, R"({"KeptLocalData":"{}"})");
    // DES takes an eight-byte key, so five characters cannot work. The key changes after the
    // successful reply: uploads are already unlocked, and the cipher alone stops this one.
    Formula::SetEncryptKey("abcde");
    EXPECT_FALSE(Mgr().CanEncrypt());
    Mgr().SetCloudSave();
    engine::Loop::Step(0.1);
    EXPECT_TRUE(cloud->uploads.empty());
    EXPECT_TRUE(Logged("the cloud save could not be encrypted; nothing is uploaded"));
}

TEST_F(LocalAndCloudMgrTest, BlockedUploadsLeaveTheRequestTimeAlone) {
    Mgr().GetCloudSave();
    cloud->Reply(true, "{}");
    // Blocked after a successful fetch, so the flag and not a missing fetch is what holds the
    // uploads back. The request time staying 0 shows that a blocked request does not use up the
    // interval.
    Mgr().SetCanSaveCloud(false);
    engine::Loop::StepFrames(3, 0.1);
    Mgr().SetCloudSave();
    engine::Loop::Step(0.1);
    EXPECT_TRUE(cloud->uploads.empty());
    EXPECT_EQ(Mgr().m_lastSetCloudSaveTime, 0);
}

// A failed or unreadable reply must neither wipe the cloud copy the records load from
// nor let fresh records overwrite the player's cloud save.
TEST_F(LocalAndCloudMgrTest, FailedOrUnreadableFetchKeepsTheCopyAndBlocksUploadsUntilARetrySucceeds) {
    struct Case {
        bool ok;
        std::string text;
        const char* log;
    };
    // The first case carries a valid text, so only its failure flag can reject it. The third is
    // valid JSON but an array rather than a dictionary.
    for (const Case& c : {Case{false, "{}", "GetCloudSave Result : False"},
                          Case{true, "not json", "not a dictionary of records"},
                          Case{true, "[1,2]", "not a dictionary of records"}}) {
        SCOPED_TRACE(c.text);
        // Each case starts from a new fixture state. The new storage has to exist before `SetUp`,
        // which hands it to `Install`.
        TearDown();
        cloud = std::make_shared<FakeCloud>();
        SetUp();
        Mgr().AllToLocal(R"({"KeptLocalData":"{}"})");
        Mgr().GetCloudSave();
        cloud->Reply(c.ok, c.text);
        EXPECT_TRUE(Mgr().IsGetCloudSaveEnd());
        EXPECT_TRUE(Logged(c.log));
        EXPECT_EQ(Mgr().AllToCloud(), R"({"KeptLocalData":"{}"})");
        engine::Loop::StepFrames(3, 0.1);
        Mgr().SetCloudSave();
        engine::Loop::Step(0.1);
        EXPECT_TRUE(cloud->uploads.empty());
        EXPECT_EQ(cloud->gets, 1);

        // 31 seconds after the failed fetch, one past the retry wait, a single frame sends the
        // second fetch.
        SetNow(Start + LocalAndCloudMgr::FetchRetryCD + 1);
        engine::Loop::Step(0.1);
        // An assert, because the reply below needs the pending callback that only a second fetch
        // provides.
        ASSERT_EQ(cloud->gets, 2);
        cloud->Reply(true, "{}");
        engine::Loop::StepFrames(2, 0.1);
        EXPECT_EQ(cloud->uploads.size(), 1u);
    }
}

TEST_F(LocalAndCloudMgrTest, ReviewBuildReadsTheBuiltInSaveAndNeverUploads) {
    ZarnetConfig::Instance().isReviewVersion = true;
    Mgr().GetCloudSave();
    EXPECT_EQ(cloud->gets, 0);
    EXPECT_TRUE(Mgr().IsGetCloudSaveEnd());
    EXPECT_TRUE(Mgr().CloudItemText("GuideLocalData").has_value());
    engine::Loop::StepFrames(3, 0.1);
    EXPECT_TRUE(cloud->uploads.empty());
    EXPECT_EQ(Mgr().m_lastSetCloudSaveTime, 0);
}

TEST_F(LocalAndCloudMgrTest, UnInstallDropsTheStorageAndALateReply) {
    Mgr().GetCloudSave();
    Mgr().UnInstall();
    EXPECT_FALSE(Mgr().CanSaveCloud());
    cloud->Reply(true, R"({"LateLocalData":"{}"})");
    EXPECT_FALSE(Mgr().IsGetCloudSaveEnd());
    // Starts true, so the false seen below proves that the callback ran.
    bool answered = true;
    Mgr().DeleteCloudSave([&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(Logged("DeleteCloudSave before Install"));
}

TEST_F(LocalAndCloudMgrTest, EditorStorageKeepsTheTextInItsFolder) {
    LocalAndCloudIOEditor io;
    std::vector<std::string> got;
    // A failed read is recorded as "failed", so it cannot pass for a stored text. The expected
    // list shows that having nothing stored counts as a successful read of "{}", both at first and
    // after the delete.
    auto get = [&] { io.GetCloudSave([&](bool ok, const std::string& text) { got.push_back(ok ? text : "failed"); }); };
    get();
    io.SetCloudSave("saved", [](bool ok) { EXPECT_TRUE(ok); });
    get();
    io.DeleteCloudSave([](bool ok) { EXPECT_TRUE(ok); });
    get();
    EXPECT_EQ(got, (std::vector<std::string>{"{}", "saved", "{}"}));
}
