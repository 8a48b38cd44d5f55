/*
 * Drives the main-level manager through the fixture's sample stage table and checks three outputs:
 * the record in memory, the record file, and the `events` lines the fixture writes for each
 * signal. Most tests put a next stage to play into the record with `InstallAt`, call one method,
 * and compare. The event lists are compared whole where order matters, so reordering the signals
 * in the manager fails here. A test that installs a second time calls `Uninstall` first.
 */
#include "data/progression/MainLevelManager.h"

#include <gtest/gtest.h>

#include "data/persistence/LocalAndCloudCryptoDES.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/progression/MainLevelTest.h"
#include "engine/platform/Application.h"
#include "platform/ZarnetConfig.h"

namespace {

using MainLevelManagerTest = MainLevelTest;

TEST_F(MainLevelManagerTest, InstallGroupsTheChaptersAndFindsTheirEnds) {
    // The record holds the next stage to play, so 100103 puts the player in chapter 2 at
    // zero-based index 2, and the last passed stage is the row before it, 100102.
    InstallAt(100103);
    ASSERT_EQ(M().StagePharsedData.size(), 3u);
    EXPECT_EQ(M().StagePharsedData[1].size(), 5u);
    EXPECT_EQ(M().StagePharsedData[3].size(), 1u);
    EXPECT_EQ(M().EndLevel, 100201) << "the last grouped row";
    EXPECT_EQ(M().CanComplentEndLevel, 100105) << "the last stage of the chapter before the end marker's";
    EXPECT_EQ(M().CurChapter(), 2);
    EXPECT_EQ(M().CurChapterIndex(), 2);
    ASSERT_NE(M().curStageConfig, nullptr);
    EXPECT_EQ(M().curStageConfig->ID, 100103);
    ASSERT_NE(M().GetLastPassStage(), nullptr);
    EXPECT_EQ(M().GetLastPassStage()->ID, 100102);
    EXPECT_EQ(M().GetChapterIndexConfig(2, 4)->ID, 100105);
    // Chapter 2 has indexes 0 to 4 and chapter 9 does not exist; both lookups answer null instead
    // of reading past a list.
    EXPECT_EQ(M().GetChapterIndexConfig(2, 5), nullptr);
    EXPECT_EQ(M().GetChapterIndexConfig(9, 0), nullptr);
    EXPECT_FALSE(M().IsComplentLastLevel());
    M().Uninstall();
    // The end marker is never played: standing on it means that 100105, the last playable stage,
    // has been cleared.
    InstallAt(100201);
    EXPECT_TRUE(M().IsComplentLastLevel());
}

TEST_F(MainLevelManagerTest, BeforeTheFirstClearNothingIsUnlocked) {
    // -1 is the value of an account that has cleared nothing, so no table row matches it.
    InstallAt(-1);
    EXPECT_EQ(M().CurChapter(), 1) << "the first stage's chapter stands for the current one";
    EXPECT_EQ(M().CurChapterIndex(), 0);
    EXPECT_EQ(M().GetLastPassStage(), nullptr);
    // With 100003 as the next stage, 100002 is complete and unlocked, 100003 is unlocked but not
    // complete, and 100004 is neither. At -1 even the first stage counts as locked.
    struct Case {
        int current;
        int id;
        bool complete;
        bool unlocked;
    } cases[] = {
        {-1, 100001, false, false},
        {100001, 100001, false, true},
        {100003, 100002, true, true},
        {100003, 100003, false, true},
        {100003, 100004, false, false},
    };
    for (const Case& c : cases) {
        // The record changes here without a new install, so both queries have to follow the record
        // and not a stage remembered from `Install`.
        Data().currentStage = c.current;
        EXPECT_EQ(M().IsLevelComplete(c.id), c.complete) << c.current << " " << c.id;
        EXPECT_EQ(M().IsLevelUnlocked(c.id), c.unlocked) << c.current << " " << c.id;
    }
}

// The name follows from the digits of the id: 100302 leaves 302, so chapter 302 / 100 + 1 = 4 and
// stage 302 % 100 = 2, giving "4-2". 101010 gives 10 + 1 = 11 and 10. Nothing is installed, and
// some of these ids are not in the sample table.
TEST_F(MainLevelManagerTest, StageNamesAreChapterDashIndex) {
    struct Case {
        int id;
        const char* name;
    } cases[] = {{100001, "1-1"}, {100302, "4-2"}, {100105, "2-5"}, {101010, "11-10"}};
    for (const Case& c : cases) EXPECT_EQ(M().LevelStageName(c.id), c.name) << c.id;
}

TEST_F(MainLevelManagerTest, ChapterIndexOfAStageOutsideItsChapterIsLogged) {
    // The chapter lists are built during this call. Editing a row's `Chapter` afterwards leaves
    // them as they were, which is how the two mismatches below are produced.
    M().Install();
    EXPECT_EQ(M().GetChapterIndex(100104), 3);
    // A row whose chapter is not grouped, and a chapter that lost the row.
    StageConfig::GetConfigByID(100005)->Chapter = 7;
    EXPECT_EQ(M().GetChapterIndex(100005), -1);
    EXPECT_TRUE(Logged("不在章节里面100005"));
    // Chapter 2 is grouped, but its list was built without 100004, so the search itself fails.
    // That gives the same -1 as an ungrouped chapter, with a different log line.
    StageConfig::GetConfigByID(100004)->Chapter = 2;
    EXPECT_EQ(M().GetChapterIndex(100004), -1);
    EXPECT_TRUE(Logged("获取章节序号失败100004"));
}

TEST_F(MainLevelManagerTest, AFreshAccountStartsBeforeTheFirstStageExceptUnderReview) {
    struct Case {
        bool review;
        int stage;
    } cases[] = {{false, -1}, {true, 100001}};
    for (const Case& c : cases) {
        ZarnetConfig::Instance().isReviewVersion = c.review;
        // Starts each case on a new record, so the stage set by the previous case cannot carry
        // over.
        M().SwitchToCloudData();
        EXPECT_EQ(Data().currentStage, 100001) << "the record's own default";
        M().FirstIniteData();
        EXPECT_EQ(Data().currentStage, c.stage) << c.review;
    }
    // The flag lives on a singleton and would otherwise stay set after this test.
    ZarnetConfig::Instance().isReviewVersion = false;
}

TEST_F(MainLevelManagerTest, FinishLevelIgnoresReplaysTheEndMarkerAndTheNoStageId) {
    InstallAt(100003);
    // With 100003 next, 100002 is a replay and 100201 is the end marker. None of the three may
    // move the stage, raise the clear count, send an event or cause a save.
    for (int id : {100002, 999999, 100201}) {
        M().FinishLevel(id);
        EXPECT_EQ(Data().currentStage, 100003) << id;
        EXPECT_EQ(Data().LevelNum, 0) << id;
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(OnDisk(), nullptr) << "nothing saved";
}

TEST_F(MainLevelManagerTest, AMidChapterClearMovesOneStageOn) {
    InstallAt(100002);
    std::shared_ptr<MainLevelLocalData> seenOnDisk;
    // The handler reads the file while the broadcast is still running, so a filled `seenOnDisk`
    // proves that the save came before the message. Checking the file after `FinishLevel` could
    // not show that order.
    MsgManager::Instance().Register(118, MsgManager::MsgDelegate::Make([&seenOnDisk](MsgArgs*) { seenOnDisk = OnDisk(); }));
    M().FinishLevel(100002);
    EXPECT_EQ(Data().currentStage, 100003);
    EXPECT_EQ(Data().LevelNum, 1);
    EXPECT_EQ(M().CurChapter(), 1);
    EXPECT_EQ(M().CurChapterIndex(), 2);
    EXPECT_EQ(M().curStageConfig->ID, 100003);
    EXPECT_EQ(M().GetLastPassStage()->ID, 100002);
    // Listeners hear the statistics first, then achievements, pool tasks and the broadcast. The
    // "stat 3" line carries the chapter reached after the move, and the final 0 on the achievement
    // and pool lines says that the chapter was not finished.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "stat 2 100002 100 100002 1",
                          "stat 3 1 -1 1 1",
                          "achieve 2 1 1 100002 0",
                          "pool 2 1 1 100002 0",
                          "msg 118 100002",
                      }));
    ASSERT_NE(seenOnDisk, nullptr) << "written before the news goes out";
    EXPECT_EQ(seenOnDisk->currentStage, 100003);
    EXPECT_EQ(seenOnDisk->LevelNum, 1);
}

TEST_F(MainLevelManagerTest, TheLastStageOfAChapterOpensTheNextChapter) {
    InstallAt(100005);
    M().FinishLevel(100005);
    EXPECT_EQ(Data().currentStage, 100101);
    EXPECT_EQ(M().CurChapter(), 2);
    EXPECT_EQ(M().CurChapterIndex(), 0);
    // Compared with a mid-chapter clear, "next task" is added in front, "stat 3" already names
    // chapter 2, and the last value of the achievement and pool lines turns to 1.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "next task",
                          "stat 2 100005 100 100005 1",
                          "stat 3 2 -1 1 1",
                          "achieve 2 1 1 100005 1",
                          "pool 2 1 1 100005 1",
                          "msg 118 100005",
                      }));
    EXPECT_EQ(OnDisk()->currentStage, 100101);
}

TEST_F(MainLevelManagerTest, ReachingStages100002And100302SendsTheirAttributionTokens) {
    // Has to precede the installs, because they group whatever table is set. The closing 100401
    // row takes the place of the end marker, which leaves 100303 an ordinary stage to move on to.
    SetStages({{{"ID", "100001"}, {"Chapter", "1"}},
               {{"ID", "100002"}, {"Chapter", "1"}},
               {{"ID", "100301"}, {"Chapter", "4"}},
               {{"ID", "100302"}, {"Chapter", "4"}},
               {{"ID", "100303"}, {"Chapter", "4"}},
               {{"ID", "100401"}, {"Chapter", "5"}}});
    // `from` is the stage before the one that sends the token: clearing 100301 reaches 100302.
    // Clearing 100302 itself reaches 100303, which sends nothing.
    struct Case {
        engine::Platform platform;
        int from;
        const char* token;
    } cases[] = {
        {engine::Platform::Android, -1, "dot zml201 adjust"},
        {engine::Platform::IOS, -1, "dot zml202 adjust"},
        {engine::Platform::Android, 100301, "dot zml301 adjust"},
        {engine::Platform::IOS, 100301, "dot zml302 adjust"},
        {engine::Platform::Android, 100302, nullptr},
    };
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        M().Uninstall();
        InstallAt(c.from);
        events.clear();
        // -1 is not a stage that can be finished, so those cases clear 100001 and arrive at
        // 100002.
        M().FinishLevel(c.from == -1 ? 100001 : c.from);
        std::vector<std::string> dots;
        for (const std::string& e : events)
            if (e.rfind("dot ", 0) == 0) dots.push_back(e);
        EXPECT_EQ(dots, c.token ? std::vector<std::string>{c.token} : std::vector<std::string>{}) << c.from;
        if (c.token) {
            EXPECT_EQ(events.back(), c.token) << "after the broadcast";
        }
    }
}

TEST_F(MainLevelManagerTest, AClearRequestsACloudUpload) {
    // Answers each request at once inside the call, so the test needs no frames to pass between
    // request and result.
    struct Cloud : ILocalAndCloudIO {
        void GetCloudSave(GetCallBack callBack) override { callBack(true, "{}"); }
        void SetCloudSave(const std::string&, BoolCallBack callBack) override { callBack(true); }
        void DeleteCloudSave(BoolCallBack callBack) override { callBack(true); }
    };
    LocalAndCloudMgr::Instance().Install(nullptr, std::make_shared<Cloud>(), std::make_shared<LocalAndCloudCryptoDES>(), [] {},
                                         [] { return true; });
    LocalAndCloudMgr::Instance().GetCloudSave();
    ASSERT_TRUE(LocalAndCloudMgr::Instance().IsCloudSaveKnown());
    InstallAt(100002);
    // Moves the clock off `Now0`, so the upload time checked below can only come from this clear
    // and not from anything done during set-up.
    TimeTools::SetDateTimeStart(Now0 + 500);
    M().FinishLevel(100002);
    EXPECT_EQ(LocalAndCloudMgr::Instance().m_lastSetCloudSaveTime, Now0 + 500);
}

TEST_F(MainLevelManagerTest, UpVersionMovesOldOfferRecordsOn) {
    struct Case {
        int player;
        int sum;
        int player2;
        int sum2;
    } cases[] = {
        {1027, 3, -1, 0}, {2027, 3, -1, 0}, {9027, 3, -1, 0},  // roles that no longer sell fragments
        {3005, 3, 9005, 0}, {1003, 2, 9003, 0},                // older role ids
        {9005, 3, 9005, 3}, {-1, 4, -1, 4},                    // current ones stay
    };
    // A changed role id also clears the fragment count, as 3005 with 3 becomes 9005 with 0, while
    // an id that is kept keeps its count.
    for (const Case& c : cases) {
        Data().SellPlayerID = c.player;
        Data().SellFragSumCount = c.sum;
        M().UpVersion();
        EXPECT_EQ(Data().SellPlayerID, c.player2) << c.player;
        EXPECT_EQ(Data().SellFragSumCount, c.sum2) << c.player;
    }
    // The single drop stored in the two older fields is added to the dictionary beside what is
    // already there: 101 with 30 joins 100 with 5.
    Data().SellGoodsDropID = 101;
    Data().SellGoodsDropNum = 30;
    Data().SellGoodsDic = {{100, 5}};
    M().UpVersion();
    EXPECT_EQ(Data().SellGoodsDic, (std::map<int, int>{{100, 5}, {101, 30}}));
}

TEST_F(MainLevelManagerTest, TheRecordKeepsItsFieldsThroughASave) {
    MainLevelLocalData record;
    record.currentStage = 100104;
    record.LevelNum = 9;
    // Larger than 32 bits can hold, so a parser that narrows the value would make the two JSON
    // texts differ.
    record.NextSellGoodsTime = 5'000'000'000;
    record.SellGoodsDic = {{100, 440}, {103, 2}};
    record.NextSellFragTime = -1;
    record.SellPlayerID = 9004;
    const auto back = data::JsonMapper::ToObject<MainLevelLocalData>(record.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), record.ToJson());
    const auto old = data::JsonMapper::ToObject<MainLevelLocalData>(R"({"currentStage":100003,"LevelNum":2})");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->NextSellFragTime, -1) << "fields an older record lacks keep their defaults";
    EXPECT_EQ(old->SellPlayerID, -1);
}

TEST_F(MainLevelManagerTest, InstallEndGrantsTheSpeedUpBuffOnceItsFeatureOpens) {
    InstallAt(100003);
    InstallEnd();
    EXPECT_FALSE(BuffManager::Instance().HasComBuff(118));
    Open(138);  // another feature changes nothing
    EXPECT_FALSE(BuffManager::Instance().HasComBuff(118));
    Open(139);
    EXPECT_TRUE(BuffManager::Instance().HasComBuff(118));

    // Already open at start: granted at once.
    M().Uninstall();
    // Empties the buff record while the feature stays open. Without it the last check would pass
    // on the buff granted in the first half.
    BuffManager::Instance().SwitchToCloudData();
    M().Install();
    InstallEnd();
    EXPECT_TRUE(BuffManager::Instance().HasComBuff(118));
}

TEST_F(MainLevelManagerTest, InstallEndStartsTheFragmentOfferOnlyWithItsFeature) {
    InstallAt(100003);
    InstallEnd();
    EXPECT_EQ(Data().NextSellFragTime, -1) << "closed: nothing";
    EXPECT_EQ(Data().SellPlayerID, -1);

    M().Uninstall();
    // Opened while the manager is uninstalled, so the offer checked below comes from the install
    // that follows.
    Open(124);
    events.clear();
    M().Install();
    InstallEnd();
    // Both times count from the same moment: the offer runs for 360 seconds, and the next one is
    // due 720 seconds after this one began.
    EXPECT_EQ(Data().SellFragEndTime, Now() + 360);
    EXPECT_EQ(Data().NextSellFragTime, Now() + 720);
    EXPECT_NE(std::find(events.begin(), events.end(), "msg 156"), events.end());
    EXPECT_EQ(Data().SellPlayerID, CharacterManager::Instance().FirstLockAndNoFragRoleID());
}

}  // namespace
