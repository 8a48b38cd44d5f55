/*
 * Runs the table load from end to end over files in a temporary packaged directory, with a bridge
 * that records what it is handed, and checks apart from that how StageAutoConfig parses rows. The
 * bridge tests write their files first, then step the engine until the load routine ends, and only
 * then read the recorded calls.
 */
#include "data/CSVConfigData.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "data/persistence/LocalDataManager.h"
#include "data/StageAutoConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/GameDriver.h"

namespace {

// Three header lines without a data row. The last one ends in a line break, so a test can append a
// row directly.
constexpr const char* StageHeader =
    "ID,HouseLevel,Roles,Levels\r\nint,int,int list,int list\r\nID,房屋等级,角色,等级\r\n";

class CSVConfigDataTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
        // The bridge is shared state, so each SetUp overwrites its callbacks with ones that record
        // into the current fixture.
        CSVConfigData::Bridge().CallStatic = [this](const std::string& cls, const std::string& method,
                                                    const std::string& text) { calls.push_back({cls + "." + method, text}); };
        CSVConfigData::Bridge().AllTablesLoaded = [this] { ++allLoaded; };
    }
    void Put(const std::string& relative, const std::string& text) {
        const std::string full = tempDir + "/packaged/" + relative;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        engine::File::WriteAllBytes(full, engine::Bytes(text.begin(), text.end()));
    }
    void Load() {
        auto csv = LocalDataManager::Instance().Create<CSVConfigData>();
        bool done = false;
        // The routine takes its values as parameters, which live in the coroutine frame. Captures
        // would be lost with the temporary lambda at the first suspension.
        GameDriver::Instance()->StartRoutine([](std::shared_ptr<CSVConfigData> c, bool& d) -> engine::Routine {
            co_await c->Load();
            d = true;
        }(csv, done));
        ASSERT_TRUE(engine::testing::StepUntil([&] { return done; }));
    }
    std::vector<std::pair<std::string, std::string>> calls;
    int allLoaded = 0;
};

TEST_F(CSVConfigDataTest, HeaderOnlyListHandsNoTableButStillEnds) {
    Put(CSVConfigData::CONFIG_NAME, "Path,Version,MD5\r\n");
    Load();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(allLoaded, 1);
    EXPECT_TRUE(Logged("CSV配置表读取结束"));
}

TEST_F(CSVConfigDataTest, EveryListedTableGoesToTheBridgeUnderItsClassName) {
    // The list mixes "\r\n" and "\n" line ends. "Other.table.csv" is cut at its first ".", so its
    // class name is "Other".
    Put(CSVConfigData::CONFIG_NAME, "Path,Version,MD5\r\ncsv/StageAutoConfig.csv,3,abc\ncsv/Other.table.csv,1,def\r\n");
    Put("csv/StageAutoConfig.csv", StageHeader);
    Put("csv/Other.table.csv", "ID\r\n");
    Load();
    // The reads run side by side, so the tables arrive in either order.
    ASSERT_EQ(calls.size(), 2u);
    // Sorting puts "Other" before "StageAutoConfig", which makes the indexes below fixed.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls[0].first, "Other.ReturnDictionary");
    EXPECT_EQ(calls[1], (std::pair<std::string, std::string>{"StageAutoConfig.ReturnDictionary", StageHeader}));
    EXPECT_EQ(allLoaded, 1);
}

TEST(StageAutoConfigRows, HeaderRowsGiveNoRowAndABadIntegerCellGivesZero) {
    EXPECT_TRUE(StageAutoConfig::ReturnDictionary(StageHeader).empty());
    // In "7,high,1;2,3;4" the key is 7, "high" is no integer and gives 0, and each list cell
    // splits at ";".
    auto dic = StageAutoConfig::ReturnDictionary(std::string(StageHeader) + "7,high,1;2,3;4\r\n");
    ASSERT_TRUE(dic.ContainsKey(7));
    const StageAutoConfig& row = *dic.at(7);
    EXPECT_EQ(row.HouseLevel, 0);
    EXPECT_EQ(row.Roles, (std::vector<int>{1, 2}));
    EXPECT_EQ(row.Levels, (std::vector<int>{3, 4}));
}

}  // namespace
