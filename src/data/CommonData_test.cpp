/*
 * Loads the tuning file through the GameDriver from a temporary packaged directory and checks
 * which values change. The tests put a file in place or leave it out, run the load to its end and
 * compare the resulting object with the constructor values.
 */
#include "data/CommonData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/SampleData.h"
#include "framework/GameDriver.h"

namespace {

class CommonDataTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
    }
    void Put(const std::string& text) {
        std::filesystem::create_directories(tempDir + "/packaged/ConfigData");
        engine::File::WriteAllBytes(tempDir + "/packaged/ConfigData/CommonData.bin", engine::Bytes(text.begin(), text.end()));
    }
    // The reference points into the current Instance, so it is good only until another load
    // succeeds.
    const CommonData& Load() {
        bool done = false;
        GameDriver::Instance()->StartRoutine([](bool& d) -> engine::Routine {
            co_await CommonData::LoadConfig();
            d = true;
        }(done));
        EXPECT_TRUE(engine::testing::StepUntil([&] { return done; }));
        return *CommonData::Instance;
    }
    // Leaves out HouseInitHP, which the callers check themselves: 300 when the file sets it, 200
    // when the load failed. The size is asserted first, so an empty map ends the helper before the
    // lookup.
    static void ExpectDefaultsBesideHp(const CommonData& c) {
        ASSERT_EQ(c.DefuatItem.size(), 1u);
        EXPECT_EQ(c.DefuatItem.at(100), 500);
        EXPECT_FLOAT_EQ(c.UIMaskAphle, 0.78f);
        EXPECT_EQ(c.GameAddSpeedArr, (std::vector<float>{1, 1.5f, 2.5f}));
        EXPECT_EQ(c.MonthlyCardDailyReward, "101|500");
        EXPECT_TRUE(c.IsShowDebug);
        EXPECT_EQ(c.StarColor.size(), 4u);
    }
};

TEST_F(CommonDataTest, FileSetsOnlyWhatItListsAndIgnoresUnknownMembers) {
    Put(R"({"HouseInitHP":300,"NoSuchTuning":7})");
    const CommonData& c = Load();
    EXPECT_EQ(c.HouseInitHP, 300);
    ExpectDefaultsBesideHp(c);
}

TEST_F(CommonDataTest, MissingOrBrokenFileKeepsTheConstructorValues) {
    const CommonData& missing = Load();
    EXPECT_EQ(missing.HouseInitHP, 200);
    ExpectDefaultsBesideHp(missing);
    EXPECT_TRUE(Logged("CommonData: ConfigData/CommonData.bin cannot be read"));

    // The first load failed for want of a file, so this one also starts from the constructor
    // values.
    Put(R"({"HouseInitHP":"three hundred"})");
    const CommonData& broken = Load();
    EXPECT_EQ(broken.HouseInitHP, 200);
    EXPECT_TRUE(Logged("CommonData: ConfigData/CommonData.bin is unreadable"));
}

TEST_F(CommonDataTest, PackagedSampleOverridesAFewValues) {
    // Replaces the directory chosen in SetUp, so it has to come before Load.
    engine::Application::SetStreamingAssetsPath(engine::testing::SampleDataDir());
    const CommonData& c = Load();
    EXPECT_EQ(c.HouseInitHP, 300);
    EXPECT_FALSE(c.IsShowDebug);
    // Key 101 is not among the constructor values, so finding it proves that the sample was read.
    EXPECT_EQ(c.DefuatItem.at(101), 100);
    EXPECT_EQ(c.HouseAddHpVfxPos.x, 0);
    EXPECT_EQ(c.SweepsNum, 10);
}

}  // namespace
