/*
 * Runs the activity manager against a set clock, with replies delivered as bridge messages and
 * requests counted from the recorded Java calls. Merge performs a whole round: a request, one list
 * for the kind under test and failures for the other two. Frame moves the clock and steps the loop
 * once, which is how flags change, events fire and requests repeat. The tests then compare the
 * live list, the saved texts, the caches and the two event records kept by the fixture.
 */
#include "data/activities/ZarnetActivityManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/CombinationActivityConfig.h"
#include "data/account/AccountManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Loop.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ReceiverMessages.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"
#include "platform/SdkOtherManager.h"
#include "platform/StatisticSources.h"

namespace {

using nlohmann::json;

// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t Now = 1'700'000'000;
constexpr std::int64_t Hour = 3600;

// Running at Now by default, from an hour before to an hour after. Preview falls with start and
// settlement with end, so a test that needs them apart sets them itself.
json Activity(int kind, int id, std::int64_t start = Now - Hour, std::int64_t end = Now + Hour) {
    return {{"instanceID", id},  {"activityType", kind}, {"previewTime", start}, {"startTime", start},
            {"settlementTime", end}, {"endTime", end}, {"content", json::object()}};
}

// Builds the content key in the form GetKey looks for: "args" without a tag, "a|args" for the tag
// "a".
json WithArgs(json activity, const std::string& args, const std::string& tag = "") {
    activity["tag"] = tag;
    activity["content"] = {{tag.empty() ? "args" : tag + "|args", args}};
    return activity;
}

class ZarnetActivityManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clock must stand at Now before Install, whose load compares the saved times with it.
        TimeTools::SetDateTimeStart(Now);
        AccountManager::Instance().SwitchToCloudData();
        AccountManager::Instance().UserServerId = "u7";
        MainLevelManager::Instance().SwitchToCloudData();
        TaskByPoolManager::Instance().SwitchToCloudData();
        M().SwitchToCloudData();
        SdkOtherManager::Instance().Register();
        SdkOtherManager::Instance().Install(nullptr);
        M().Install();
        // Added after Install and cleared by Uninstall, so a test that reinstalls the manager no
        // longer feeds these two records.
        M().OnActivityDataListChanged.Add([this] { ++listChanges; });
        M().OnActivityStateChanged.Add([this](ZarnetActivity& a) { stateChanges.push_back(a.instanceID); });
    }
    void TearDown() override {
        // The config row is shared between tests; left at 1, it would make later ones record role
        // 1001.
        SampleRow().OnlyActivity = 0;
        M().Uninstall();
        EngineTest::TearDown();
    }
    /// Sample row 1 features role 1001; the tests that mark it single-character reset it here.
    static CombinationActivityConfig& SampleRow() { return **CombinationActivityConfig::ConfigDic().TryGet(1); }
    static ZarnetActivityManager& M() { return ZarnetActivityManager::Instance(); }
    // `data` travels as a string inside the message, so a reply that is itself JSON is encoded
    // twice.
    static void Deliver(int kind, bool ok, const std::string& data) {
        engine::ReceiverMessages::Deliver("EngineBridgeOtherZarnet", ok ? "OnGetActivitySuccess" : "OnGetActivityFail",
                                          json{{"sendType", std::to_string(kind)}, {"data", data}}.dump());
    }
    /// A request answered with `list` for `kind` and failures for the other kinds.
    static void Merge(int kind, const json& list) {
        // The request sets the count to three and the three answers below bring it back to zero,
        // so each round ends complete.
        M().GetActivity();
        for (int k : {1, 3, 4}) Deliver(k, k == kind, k == kind ? list.dump() : "");
    }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& a : M().activityRecordList) ids.push_back(a->instanceID);
        return ids;
    }
    static std::vector<std::string>& Saved() { return M().LocalData()->activityRecordList; }
    // Takes an absolute time, not a step. The clock is set first so that the tick in this frame
    // already sees it.
    static void Frame(std::int64_t at) {
        TimeTools::SetDateTimeStart(at);
        engine::Loop::Step(1.0 / 30);
    }
    // Counts single kinds: one GetActivity adds three.
    static int Requests() {
        int n = 0;
        for (const auto& call : engine::JavaRecorder::Calls()) n += call.method == "getActivity";
        return n;
    }
    int listChanges = 0;
    std::vector<int> stateChanges;
};

TEST_F(ZarnetActivityManagerTest, ARequestAsksTheThreeKindsAndEndsWhenEveryReplyHasArrived) {
    EXPECT_TRUE(M().IsGetActivityAllEnd());
    M().GetActivity();
    EXPECT_EQ(M().GetActivityResponseCount(), 3);
    std::vector<std::pair<std::string, std::string>> asked;
    for (const auto& call : engine::JavaRecorder::Calls())
        if (call.method == "getActivity")
            asked.emplace_back(std::get<std::string>(call.args.at(1)), std::get<std::string>(call.args.at(2)));
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::string>>{{"1", "u7"}, {"3", "u7"}, {"4", "u7"}}));

    // A list, a failure and unreadable text each count as one answer; after two of them one is
    // still outstanding.
    Deliver(1, true, "[]");
    Deliver(3, false, "");
    EXPECT_FALSE(M().IsGetActivityAllEnd());
    Deliver(4, true, "not json");
    EXPECT_TRUE(M().IsGetActivityAllEnd());

    // A retry while the three are in flight is answered busy; their late replies keep it ended.
    M().GetActivity();
    // Sets the count back to three, and three busy answers take it to zero before the call
    // returns. The late replies then meet a count of zero and must not push it lower.
    M().GetActivity();
    EXPECT_TRUE(M().IsGetActivityAllEnd());
    for (int k : {1, 3, 4}) Deliver(k, true, "[]");
    EXPECT_TRUE(M().IsGetActivityAllEnd());
}

TEST_F(ZarnetActivityManagerTest, RepliesMergeByInstanceAndSave) {
    Merge(1, json::array({Activity(1, 11), Activity(1, 12)}));
    EXPECT_EQ(Ids(), (std::vector<int>{11, 12}));
    EXPECT_EQ(listChanges, 1);
    // The claim is expected in the saved text straight away, without a merge or a frame in
    // between.
    M().IapDiamondsActivity()->SetParticipateActivity(1001);
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(json::parse(Saved()[0])["claimed"], json::array({1001}));

    // The same times keep the claims; 12 is omitted and goes; 13 is new.
    Merge(1, json::array({Activity(1, 13), Activity(1, 11)}));
    EXPECT_EQ(Ids(), (std::vector<int>{11, 13}));
    // Taken once and read again after later merges, which works because an update changes the
    // stored object in place.
    auto* kept = dynamic_cast<ZarnetIapDiamondsActivity*>(M().activityRecordList[0].get());
    EXPECT_EQ(kept->claimed, std::vector<int>{1001});
    EXPECT_FALSE(kept->CanParticipateActivity(1001));
    EXPECT_TRUE(kept->CanParticipateActivity(1002));
    EXPECT_EQ(kept->times, 2);

    // An empty reply keeps the stored ones.
    Merge(1, json::array());
    EXPECT_EQ(Ids(), (std::vector<int>{11, 13}));
    // Still 2: an empty reply returns before the merge and raises no event.
    EXPECT_EQ(listChanges, 2);

    // A start after the stored end is a new run.
    Merge(1, json::array({Activity(1, 11, Now + 2 * Hour, Now + 3 * Hour), Activity(1, 13)}));
    EXPECT_TRUE(kept->claimed.empty());
    EXPECT_FALSE(kept->IsStart);
    EXPECT_EQ(Saved().size(), 2u);
}

TEST_F(ZarnetActivityManagerTest, AReplyOnlyMergesActivitiesOfItsOwnKind) {
    Merge(4, json::array({WithArgs(Activity(4, 41), R"({"CombinationActivityConfigId":1})")}));
    auto combination = M().CombinationActivityList().at(0);
    // A value set by hand as a marker: a reset or a replaced object would lose it.
    combination->PurchasedProgress = 5;
    // Kind 4 and an unknown kind inside a kind-1 reply: neither is added, the stored one is not reset.
    Merge(1, json::array({WithArgs(Activity(4, 41), "{}"), Activity(9, 91), Activity(1, 11)}));
    EXPECT_EQ(Ids(), (std::vector<int>{41, 11}));
    EXPECT_EQ(combination->PurchasedProgress, 5);
    EXPECT_EQ(combination->ConfigId, 1);
}

TEST_F(ZarnetActivityManagerTest, AReplyThatIsNotAListOfActivitiesChangesNothingStored) {
    Merge(3, json::array({WithArgs(Activity(3, 31), "13;1005;1004")}));
    const std::vector<std::string> before = Saved();
    // Five ways to fail: not a list, not JSON, elements that are not objects, a member of the
    // wrong type, and content with a number in place of a string.
    for (const char* bad : {"{}", "not json", "[1,2]", R"([{"instanceID":"x"}])", R"([{"content":{"args":5}}])"}) {
        SCOPED_TRACE(bad);
        M().GetActivity();
        Deliver(3, true, bad);
        EXPECT_EQ(Ids(), std::vector<int>{31});
        EXPECT_EQ(Saved(), before);
    }
    EXPECT_EQ(LinesWith("is not a list of activities, not merged").size(), 5u);
    // The single change comes from the first merge; none of the refused replies raises the event.
    EXPECT_EQ(listChanges, 1);
}

TEST_F(ZarnetActivityManagerTest, OnlyAReadableSuccessfulReplyDropsItsKindsCache) {
    Merge(1, json::array({Activity(1, 11)}));
    ASSERT_NE(M().IapDiamondsActivity(), nullptr);
    // An ended activity in the cache tells the two outcomes apart: a kept cache still returns 11,
    // while a rebuilt one finds nothing running and gives null.
    Frame(Now + Hour + 1);  // 11 ends, and its cache holds it
    const struct {
        const char* name;
        bool ok;
        const char* text;
        bool kept;
    } replies[] = {
        {"a failure", false, "", true},
        {"success with text that is not a list", true, "not json", true},
        {"success with a list of no activity", true, "[]", false},
    };
    for (const auto& r : replies) {
        SCOPED_TRACE(r.name);
        M().GetActivity();
        Deliver(1, r.ok, r.text);
        EXPECT_EQ(M().IapDiamondsActivity() != nullptr, r.kept);
        // The stored list is the same in all three cases; even the empty list touches the cache
        // alone.
        EXPECT_EQ(Ids(), std::vector<int>{11});
    }
}

TEST_F(ZarnetActivityManagerTest, TheTickSetsEachFlagOnceAndRecordsTheEndedRole) {
    // Marks the row as single-character, without which the end of the activity would record no
    // role.
    SampleRow().OnlyActivity = 1;
    json later = WithArgs(Activity(4, 41, Now + 10, Now + 20), R"({"CombinationActivityConfigId":1})");
    later["previewTime"] = Now + 5;
    Merge(4, json::array({later}));
    const auto& stored = *M().activityRecordList.at(0);
    EXPECT_FALSE(stored.IsPreview);
    Frame(Now + 6);
    EXPECT_TRUE(stored.IsPreview);
    // Reaching the preview time sets its flag without raising an event.
    EXPECT_TRUE(stateChanges.empty());
    Frame(Now + 11);
    // A second frame past the start must add no second event; the pair of frames after the end
    // checks the same there.
    Frame(Now + 12);
    EXPECT_EQ(stateChanges, std::vector<int>{41});
    Frame(Now + 21);
    Frame(Now + 22);
    EXPECT_EQ(stateChanges, (std::vector<int>{41, 41}));
    EXPECT_TRUE(stored.IsEnd);
    EXPECT_EQ(M().LocalData()->charActivityHisRecList, std::vector<int>{1001});

    // Ended, it leaves with the next reply; the role stays recorded, once.
    Merge(4, json::array({WithArgs(Activity(4, 42), R"({"CombinationActivityConfigId":1})")}));
    EXPECT_EQ(Ids(), std::vector<int>{42});
    EXPECT_TRUE(M().HasParticipateCharActivity(1001));
    EXPECT_EQ(M().LocalData()->charActivityHisRecList, std::vector<int>{1001});
}

TEST_F(ZarnetActivityManagerTest, TheListIsAskedAgainOnceMoreThanFiveMinutesHavePassed) {
    // Long past the interval, but without an earlier request there is nothing to measure from.
    Frame(Now + 10'000);
    EXPECT_EQ(Requests(), 0) << "no request before the first";
    M().GetActivity();
    for (int k : {1, 3, 4}) Deliver(k, true, "[]");
    // Present-day stamps: a float clock would step by 128 s here.
    const struct {
        std::int64_t after;
        int requests;
    } frames[] = {{10'000 + 256, 3}, {10'000 + 300, 3}, {10'000 + 301, 6}, {10'000 + 302, 6}};
    for (const auto& f : frames) {
        Frame(Now + f.after);
        EXPECT_EQ(Requests(), f.requests) << f.after;
    }
}

TEST_F(ZarnetActivityManagerTest, LoadingDropsEndedAndUnknownActivitiesAndKeepsUnreadableText) {
    SampleRow().OnlyActivity = 1;
    // Clears the live list but not the save, so the texts put there next are what the second
    // Install loads.
    M().Uninstall();
    auto text = [](json a) { return a.dump(); };
    json ended = Activity(4, 41, Now - 2 * Hour, Now - Hour);
    // Written as a saved member, not as content arguments, because this text is read directly into
    // the activity's own class.
    ended["ConfigId"] = 1;
    Saved() = {text(Activity(1, 11)),
               text(Activity(2, 21)),
               text(ended),
               R"({"activityType":3,"startTime":"soon"})",
               text(WithArgs(Activity(3, 31), "13;1005;1004"))};
    M().Install();
    // The ended 41 and kind 2 are gone, and the text with "soon" as its start has no live object.
    EXPECT_EQ(Ids(), (std::vector<int>{11, 31}));
    EXPECT_EQ(M().LocalData()->charActivityHisRecList, std::vector<int>{1001});
    // Two live activities and the unreadable text, which stood fourth and now comes last with its
    // wording unchanged.
    ASSERT_EQ(Saved().size(), 3u);
    EXPECT_EQ(Saved()[2], R"({"activityType":3,"startTime":"soon"})");
    EXPECT_TRUE(Logged("saved activity unreadable, kept as it is"));
    ASSERT_NE(M().GetDiscountActivity(13), nullptr);
    // From the arguments "13;1005;1004", the first is the id looked up and the third the pack.
    EXPECT_EQ(M().GetDiscountActivity(13)->DiscountPackId(), 1004);

    const struct {
        const char* lastVersion;
        bool cleared;
    } versions[] = {{"15", false}, {"14", true}};
    // 15 has to come before 14, since the clearing cannot be undone within the test. Version 14
    // itself is still cleared.
    for (const auto& v : versions) {
        AccountManager::Instance().LocalData()->lastVersion = v.lastVersion;
        M().UpVersion();
        EXPECT_EQ(Saved().empty(), v.cleared) << v.lastVersion;
    }
    // The role recorded during the load outlives the clearing of the activities.
    EXPECT_EQ(M().LocalData()->charActivityHisRecList, std::vector<int>{1001});
}

TEST_F(ZarnetActivityManagerTest, CachesHoldTheRunningActivitiesUntilTheirKindIsAnsweredAgain) {
    Merge(4, json::array({WithArgs(Activity(4, 41, Now - Hour, Now + 2 * Hour), "{}"),
                          WithArgs(Activity(4, 42, Now - Hour, Now + Hour), "{}"),
                          WithArgs(Activity(4, 43, Now + Hour, Now + 3 * Hour), "{}")}));
    auto ids = [] {
        std::vector<int> out;
        for (const auto& a : M().CombinationActivityList()) out.push_back(a->instanceID);
        return out;
    };
    // 42 ends an hour before 41 and so comes first; 43 has not started and is left out.
    EXPECT_EQ(ids(), (std::vector<int>{42, 41}));
    Frame(Now + Hour + 1);  // 42 ends
    // The ended 42 stays and the cache takes no notice of the clock until the next answer for kind
    // 4.
    EXPECT_EQ(ids(), (std::vector<int>{42, 41}));
    Merge(4, json::array({WithArgs(Activity(4, 41, Now - Hour, Now + 2 * Hour), "{}"),
                          WithArgs(Activity(4, 42, Now - Hour, Now + Hour), "{}"),
                          WithArgs(Activity(4, 43, Now + Hour, Now + 3 * Hour), "{}")}));
    // The clock is now one second past Now + 1 h: 42 has ended, 43 has started, and 41 still ends
    // before it.
    EXPECT_EQ(ids(), (std::vector<int>{41, 43}));

    auto discount = [](int id, const char* args) { return WithArgs(Activity(3, id, Now, Now + 4 * Hour), args); };
    Merge(3, json::array({discount(31, "13;1;2"), discount(32, "13;3;4"), discount(33, "x;5;6")}));
    ASSERT_NE(M().GetDiscountActivity(13), nullptr);
    // 31 and 32 both carry id 13, and the one stored first wins.
    EXPECT_EQ(M().GetDiscountActivity(13)->instanceID, 31);
    ASSERT_NE(M().GetDiscountActivity(-1), nullptr);
    // An id argument that is not a number, here "x", is found under -1.
    EXPECT_EQ(M().GetDiscountActivity(-1)->instanceID, 33);
    EXPECT_EQ(M().GetDiscountActivity(14), nullptr);
}

TEST_F(ZarnetActivityManagerTest, GameInfoJoinsTheRunningActivities) {
    EXPECT_EQ(M().GetActivityTags(), "");
    Merge(1, json::array({WithArgs(Activity(1, 11), "", "a"), Activity(1, 12), WithArgs(Activity(1, 13), "", "b"),
                          WithArgs(Activity(1, 14, Now + Hour, Now + 2 * Hour), "", "later")}));
    Merge(4, json::array({WithArgs(Activity(4, 41), "{}"), WithArgs(Activity(4, 42), "{}")}));
    const StatisticSources& s = StatisticSources::Instance();
    // 12 has no tag and 14 has not started, so neither leaves an empty place between the
    // separators.
    EXPECT_EQ(StatisticSources::Ask(s.ActivityTags), "a|b");
    EXPECT_EQ(StatisticSources::Ask(s.CombinationActivityPassRewardLevels), "0|0");
    EXPECT_EQ(StatisticSources::Ask(s.CombinationActivityPassRewardExps), "0|0");
    // Neither activity has a gacha, so both are left out and the text is "" and not "|".
    EXPECT_EQ(StatisticSources::Ask(s.CombinationActivityGachaCount), "");
}

}  // namespace
