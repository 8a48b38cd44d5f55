/*
 * Feeds small JSON documents to `Filter` and checks both what is left and what is logged. The
 * fixture sets a screen hook that knows two paths before each test and clears it afterwards,
 * because the hook is static and would carry over into later tests. `Kept` turns the content into
 * text and parses the filtered text back, so the tests compare JSON values and not formatting.
 */
#include "data/activities/ActivityServerRows.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/testing/EngineTest.h"

namespace {

using nlohmann::json;

class ActivityServerRowsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ActivityServerRows::IsRegisteredScreen = [](const std::string& path) {
            return path == "Prefabs/UI/Activity/CombinationActivityUI" || path == "Prefabs/UI/Activity/Canvas_Tool";
        };
    }
    void TearDown() override {
        ActivityServerRows::IsRegisteredScreen = nullptr;
        EngineTest::TearDown();
    }
    // Only for content that is an object: `Filter` answers "" for anything else, and parsing ""
    // throws.
    static json Kept(const json& content) { return json::parse(ActivityServerRows::Filter(content.dump())); }
};

TEST_F(ActivityServerRowsTest, OnlyTheActivityTablesColumnsAndScreensPass) {
    const struct {
        const char* name;
        json row;      // of CombinationActivityConfig
        json kept;     // what is left of it
        // Null means the case makes no check of the log.
        const char* log;
    } cases[] = {
        {"plain columns", {{"ID", 1}, {"TaskRewardTimes", 2}, {"Unlock", {100105}}}, {{"ID", 1}, {"TaskRewardTimes", 2}, {"Unlock", {100105}}}, nullptr},
        {"a registered activity screen", {{"ID", 1}, {"UI", "Prefabs/UI/Activity/CombinationActivityUI"}}, {{"ID", 1}, {"UI", "Prefabs/UI/Activity/CombinationActivityUI"}}, nullptr},
        {"a screen of another folder", {{"ID", 1}, {"UI", "Prefabs/UI/Shop/Canvas_Shop"}}, {{"ID", 1}}, "column UI (value out of range)"},
        {"an unregistered screen", {{"ID", 1}, {"EntryPop", "Prefabs/UI/Activity/Canvas_Nope"}}, {{"ID", 1}}, "column EntryPop (value out of range)"},
        {"a path out of the data", {{"ID", 1}, {"Banner", "../../etc/passwd"}}, {{"ID", 1}}, "column Banner (value out of range)"},
        {"an unknown column", {{"ID", 1}, {"Price", 1}}, {{"ID", 1}}, "column Price (no such column)"},
        {"a number out of range", {{"ID", 1}, {"Unlock", {-5}}}, {{"ID", 1}}, "column Unlock (value out of range)"},
    };
    // The number case puts -5, below the lowest whole number -1, inside a list, and the whole
    // `Unlock` column goes with it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const json kept = Kept({{"CombinationActivityConfigId", 1}, {"CombinationActivityConfig", {c.row}}});
        EXPECT_EQ(kept["CombinationActivityConfigId"], 1);
        EXPECT_EQ(kept["CombinationActivityConfig"], json::array({c.kept}));
        if (c.log) {
            EXPECT_TRUE(Logged(std::string("服务器表配置错误,表CombinationActivityConfig: ID 1 ") + c.log));
        }
    }
}

TEST_F(ActivityServerRowsTest, OtherTablesAndRowsWithoutAnIdAreDropped) {
    // Of the three task rows one has no ID and one has ID 0, below the lowest valid 1, which gives
    // the two log lines counted below; only 5001 stays.
    const json kept = Kept({{"IapConfig", {{{"ID", 1001}, {"Price", 0.01}}}},
                            {"TaskPoolConfig", {{{"Target", 1}}, {{"ID", 0}}, {{"ID", 5001}, {"Target", 2}}}}});
    EXPECT_FALSE(kept.contains("IapConfig"));
    EXPECT_TRUE(Logged("服务器表配置错误,表IapConfig: a table no activity feature uses dropped"));
    EXPECT_EQ(kept["TaskPoolConfig"], json::array({{{"ID", 5001}, {"Target", 2}}}));
    EXPECT_EQ(LinesWith("a row without a valid ID").size(), 2u);

    // Valid JSON that is no object and text that is no JSON end the same way.
    EXPECT_EQ(ActivityServerRows::Filter("[1,2]"), "");
    EXPECT_EQ(ActivityServerRows::Filter("not json"), "");
    // The same path passes in the first test, so the missing hook alone makes the difference here.
    ActivityServerRows::IsRegisteredScreen = nullptr;
    EXPECT_FALSE(Kept({{"CombinationActivityConfig", {{{"ID", 1}, {"UI", "Prefabs/UI/Activity/CombinationActivityUI"}}}}})
                     ["CombinationActivityConfig"][0]
                         .contains("UI"))
        << "without the screen manager no screen passes";
}

}  // namespace
