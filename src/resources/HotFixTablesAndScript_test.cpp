#include "framework/ProjectStreamConfig.h"
#include "resources/HotFixCSVList.h"
#include "resources/HotFixFiles.h"
#include "resources/HotFixStepsFixture.h"
#include "resources/HotfixLogic.h"

namespace {

using namespace hotfix_testing;
using NuvoFramework::FrameworkConfig;

constexpr const char* kList = "csv/CSVVersion.txt";
constexpr const char* kVersion = "ScriptHot/dllverion.bin";
constexpr const char* kDll = "ScriptHot/LHotfixProject.dll";
constexpr const char* kPdb = "ScriptHot/LHotfixProject.pdb";

std::string VersionFile(const std::string& version, const std::string& assembly) {
    return "version=" + version + "=" + Md5(assembly);
}

using HotFixCSVListTest = HotFixStepsTest;
using HotfixLogicTest = HotFixStepsTest;

TEST(HotFixFilesTest, JoinAddressPutsExactlyOneSlash) {
    for (const auto& [base, path] : std::vector<std::pair<std::string, std::string>>{
             {"http://h/r", "a/b"}, {"http://h/r/", "a/b"}, {"http://h/r//", "/a/b"}, {"http://h/r", "//a/b"}})
        EXPECT_EQ(HotFixFiles::JoinAddress(base, path), "http://h/r/a/b") << base << " + " << path;
}

TEST_F(HotFixCSVListTest, FirstCopyFetchesMissingTablesAndAForcedCopyFetchesThemAll) {
    const std::string list = List({{"csv/A.csv", 1, "a1"}, {"csv/B.csv", 1, "b1"}});
    Packaged(kList, list);
    Packaged("csv/A.csv", "a1");
    Packaged("csv/B.csv", "b1");
    Persistent("csv/A.csv", "mine");
    Configure(false);
    StartOne(std::make_shared<HotFixCSVList>());
    EXPECT_EQ(Read("csv/A.csv"), "mine");
    EXPECT_EQ(Read("csv/B.csv"), "b1");
    EXPECT_EQ(Read(kList), list);
    EXPECT_TRUE(Logged("Start LoadCSV"));
    EXPECT_TRUE(Logged("End LoadCSV"));

    Configure(false, true);
    StartOne(std::make_shared<HotFixCSVList>());
    EXPECT_EQ(Read("csv/A.csv"), "a1") << "forced: present tables are copied again";
}

TEST_F(HotFixCSVListTest, RemoteUpdateComparesVersionsOnlyAndKeepsTheListUntilEveryTableArrived) {
    Packaged(kList, List({{"csv/A.csv", 1, "a1"}}));
    Persistent(kList, List({{"csv/A.csv", 1, "a1"}, {"csv/B.csv", 1, "b1"}, {"csv/C.csv", 1, "c1"}}));
    Persistent("csv/A.csv", "a1");
    Persistent("csv/B.csv", "b1");
    Persistent("csv/C.csv", "c1");
    // A has a new version, B only another digest, C is gone, D is new but not served yet.
    const std::string remoteList = List({{"csv/A.csv", 2, "a2"}, {"csv/B.csv", 1, "b2"}, {"csv/D.csv", 1, "d1"}});
    Remote(kList, remoteList);
    Remote("csv/A.csv", "a2");
    Remote("csv/B.csv", "b2");
    Configure(true);
    StartOne(std::make_shared<HotFixCSVList>());

    EXPECT_EQ(Read("csv/A.csv"), "a2");
    EXPECT_EQ(Requests("csv/B.csv"), 0);
    EXPECT_EQ(Read("csv/C.csv"), "c1") << "stale tables go only after a whole run";
    EXPECT_TRUE(Logged("Remote Error...HTTP/1.1 404 Not Found: csv/CSVVersion.txt"));
    EXPECT_TRUE(Logged("Remote Update Abort...csv/D.csv : csv/CSVVersion.txt"));
    ASSERT_EQ(errors.size(), 1u);
    ASSERT_EQ(errors[0].size(), 3u);
    EXPECT_EQ(std::any_cast<std::string>(errors[0][0]), remoteList);
    EXPECT_EQ(std::any_cast<std::string>(errors[0][1]), kList);
    EXPECT_EQ(std::any_cast<std::string>(errors[0][2]), "csv/D.csv");
    EXPECT_EQ(std::any_cast<std::string>(handling.at(0).at(0)), kList);

    Remote("csv/D.csv", "tampered");
    StartOne(std::make_shared<HotFixCSVList>());
    EXPECT_EQ(Read("csv/D.csv"), "<missing>");
    EXPECT_TRUE(Logged("MD5 mismatch, old file kept: csv/D.csv"));

    errors.clear();
    Remote("csv/D.csv", "d1");
    StartOne(std::make_shared<HotFixCSVList>());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Read("csv/D.csv"), "d1");
    EXPECT_EQ(Read("csv/C.csv"), "<missing>");
    EXPECT_EQ(Read(kList), remoteList);
    EXPECT_TRUE(Logged("检测更新完成：csv/CSVVersion.txt"));
}

// The table list may write only where the packaged table list does.
TEST_F(HotFixCSVListTest, ATableListNamingAFileElsewhereIsRefusedWhole) {
    Packaged(kList, List({{"csv/A.csv", 1, "a1"}}));
    Persistent(kList, List({{"csv/A.csv", 1, "a1"}}));
    Persistent("csv/A.csv", "a1");
    for (const char* name : {"../evil", "LocalData/AccountLocalData.bin", "ScriptHot/x.dll"}) {
        SCOPED_TRACE(name);
        errors.clear();
        Remote(kList, List({{"csv/A.csv", 2, "a2"}, {name, 1, "x"}}));
        Remote("csv/A.csv", "a2");
        Configure(true);
        StartOne(std::make_shared<HotFixCSVList>());
        EXPECT_EQ(Read("csv/A.csv"), "a1");
        EXPECT_EQ(Read(kList), List({{"csv/A.csv", 1, "a1"}}));
        EXPECT_EQ(Requests("csv/A.csv"), 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(std::any_cast<std::string>(errors[0][2]), name);
    }
}

TEST_F(HotFixCSVListTest, TheSampleTablesCopyWhole) {
    engine::Application::SetStreamingAssetsPath(sampleData);
    Configure(false);
    StartOne(std::make_shared<HotFixCSVList>());
    EXPECT_NE(Read("csv/ItemConfig.csv"), "<missing>");
    EXPECT_NE(Read(kList), "<missing>");
    EXPECT_TRUE(LinesWith("MD5 mismatch").empty());
}

TEST_F(HotfixLogicTest, FirstCopyTakesTheSymbolsTooAndTheVersionFileOnlyWithItsAssembly) {
    Packaged(kVersion, VersionFile("1", "dll1"));
    Packaged(kDll, "tampered");
    Packaged(kPdb, "pdb1");
    Configure(false);
    StartOne(std::make_shared<HotfixLogic>());
    EXPECT_EQ(Read(kDll), "<missing>");
    EXPECT_EQ(Read(kVersion), "<missing>");
    EXPECT_EQ(Read(kPdb), "pdb1") << "copied whatever showLog says";
    EXPECT_TRUE(Logged("MD5 mismatch, old file kept: ScriptHot/LHotfixProject.dll"));
    EXPECT_TRUE(Logged("Start LoadDll"));
    EXPECT_TRUE(Logged("End LoadDll"));

    Packaged(kDll, "dll1");
    StartOne(std::make_shared<HotfixLogic>());
    EXPECT_EQ(Read(kDll), "dll1");
    EXPECT_EQ(Read(kVersion), VersionFile("1", "dll1"));
}

class HotfixLogicRemoteTest : public HotFixStepsTest {
protected:
    void SetUp() override {
        HotFixStepsTest::SetUp();
        Persistent(kVersion, VersionFile("1", "dll1"));
        Persistent(kDll, "dll1");
        Persistent(kPdb, "pdb1");
        ConfigureWithSlash();
    }
    // A trailing "/" on the base address must not double the separator.
    void ConfigureWithSlash() {
        Configure(true);
        auto config = std::make_shared<FrameworkConfig>(FrameworkConfig::Instance());
        config->RemoteUrlConfig += "/";
        FrameworkConfig::SetInstance(config);
    }
    void SwitchShowLogOn() {
        Configure(true);
        Remote("DebugConfig/ProjectStreamConfig.bin", "showLog:true\n");
        Run(ProjectStreamConfig::LoadProjectStreamConfig());
        ASSERT_TRUE(ProjectStreamConfig::projectStreamData().showLog);
        ConfigureWithSlash();
    }
    void Serve(const std::string& version, const std::string& dll, const std::string& pdb) {
        Remote(kVersion, VersionFile(version, dll));
        Remote(kDll, dll);
        Remote(kPdb, pdb);
    }
    void Update() { StartOne(std::make_shared<HotfixLogic>()); }
};

TEST_F(HotfixLogicRemoteTest, EqualVersionsFetchNothingMoreAndANewOneReplacesTheAssemblyBeforeTheVersionFile) {
    Serve("1", "dll1", "pdb1");
    Update();
    EXPECT_EQ(Requests(kVersion), 1);
    EXPECT_EQ(Requests(kDll), 0);
    EXPECT_TRUE(Logged("Remote update..." + server.base() + "/remote/ScriptHot/dllverion.bin 开始读取"));

    Serve("2", "dll2", "pdb2");
    Update();
    EXPECT_EQ(Read(kDll), "dll2");
    EXPECT_EQ(Read(kVersion), VersionFile("2", "dll2"));
    EXPECT_EQ(Read(kPdb), "pdb1");
    EXPECT_EQ(Requests(kPdb), 0) << "symbols only while showLog is set";
    EXPECT_TRUE(Logged("Remote update...ScriptHot/LHotfixProject.dll读取完成"));
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(handling.size(), 3u);
    EXPECT_EQ(std::any_cast<std::string>(handling[2][0]), kDll);

    SwitchShowLogOn();
    Serve("3", "dll3", "pdb3");
    Update();
    EXPECT_EQ(Read(kPdb), "pdb3");
    EXPECT_EQ(Read(kVersion), VersionFile("3", "dll3"));
}

TEST_F(HotfixLogicRemoteTest, AFailedOrWrongAssemblyLeavesTheOldVersionFileSoTheNextStartRetries) {
    Remote(kVersion, VersionFile("2", "dll2"));
    Update();
    EXPECT_EQ(Read(kVersion), VersionFile("1", "dll1"));
    EXPECT_TRUE(Logged("Remote Error...HTTP/1.1 404 Not Found: ScriptHot/LHotfixProject.dll"));
    EXPECT_TRUE(Logged("Remote Update Abort... : ScriptHot/LHotfixProject.dll"));
    ASSERT_EQ(errors.size(), 1u);
    ASSERT_EQ(errors[0].size(), 3u);
    EXPECT_EQ(std::any_cast<std::string>(errors[0][1]), kDll);
    EXPECT_EQ(std::any_cast<std::string>(errors[0][2]), "");

    Remote(kDll, "tampered");
    Update();
    EXPECT_EQ(Read(kDll), "dll1");
    EXPECT_EQ(Read(kVersion), VersionFile("1", "dll1"));
    EXPECT_TRUE(Logged("MD5 mismatch, old file kept: ScriptHot/LHotfixProject.dll"));

    Remote(kDll, "dll2");
    Update();
    EXPECT_EQ(Read(kDll), "dll2");
    EXPECT_EQ(Read(kVersion), VersionFile("2", "dll2"));
}

TEST_F(HotfixLogicRemoteTest, AMissingAssemblyIsFetchedEvenWithEqualVersions) {
    fs::remove(tempDir + "/persistent/" + kDll);
    Serve("1", "dll1", "pdb1");
    Update();
    EXPECT_EQ(Read(kDll), "dll1");
}

TEST_F(HotfixLogicRemoteTest, AFailedVersionFetchReportsThreeElements) {
    Update();
    EXPECT_TRUE(Logged("Remote Update Abort... : ScriptHot/dllverion.bin"));
    ASSERT_EQ(errors.size(), 1u);
    ASSERT_EQ(errors[0].size(), 3u);
    EXPECT_FALSE(errors[0][0].has_value());
    EXPECT_EQ(std::any_cast<std::string>(errors[0][2]), "");
    EXPECT_EQ(Requests(kDll), 0);
}

}  // namespace
