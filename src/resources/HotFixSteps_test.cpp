/*
 * Plays complete starts of the bundle and data-file steps and checks what ends up in the
 * persistent folder. Most tests run a first start with remote update off to put a known state on
 * disk, then change the server's files and start again. A list is saved last, so an unchanged list
 * after a failure is the sign that the next start will try again. Events, log lines and request
 * counts show how a result came about, beyond the files themselves.
 */
#include "resources/HotFixStepsFixture.h"
#include "resources/ZipManager.h"

namespace {

using namespace hotfix_testing;
namespace fs = std::filesystem;

TEST_F(HotFixStepsTest, FirstRunCopiesOnlyMissingFilesAndForceCopiesTheListsAgain) {
    Sample();
    // A file that exists before the first copy; it must survive although the list has another
    // digest for it.
    Persistent("ABPackages/a", "mine");
    Configure(false);
    Start();
    EXPECT_EQ(Read("ABPackages/a"), "mine");
    EXPECT_EQ(Read("ABPackages/b"), "bundle b");
    EXPECT_EQ(Read("ABPackages/ABVersion.csv"), bundleList);
    EXPECT_EQ(Read("ABPackages/ABPath.csv"), "AssetPath,BundleName\nX/Y,a\n");
    EXPECT_EQ(Read("Config/x.json"), "x1");
    EXPECT_EQ(Read("DebugConfig/y.dat"), "y1");
    EXPECT_EQ(Read("FileABVersion.txt"), fileList);
    for (const char* line : {"Start LoadAB", "End LoadAB", "Start MoveOther", "End MoveOther", "Config/x.json"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_TRUE(errors.empty());

    // Changes on the packaged side and a local edit, made while both lists are already in the
    // persistent folder.
    Packaged("ABPackages/ABPath.csv", "AssetPath,BundleName\nX/Z,b\n");
    Packaged("ABPackages/b", "bundle b2");
    Persistent("Config/x.json", "x-mine");
    Start();
    EXPECT_EQ(Read("ABPackages/ABPath.csv"), "AssetPath,BundleName\nX/Y,a\n") << "lists present: nothing copied";
    // Force brings the lists over again but still leaves present files alone, so "b" keeps its
    // first content although the package now has "bundle b2".
    Configure(false, true);
    Start();
    EXPECT_EQ(Read("ABPackages/ABPath.csv"), "AssetPath,BundleName\nX/Z,b\n");
    EXPECT_EQ(Read("ABPackages/b"), "bundle b") << "present files stay";
    EXPECT_EQ(Read("Config/x.json"), "x-mine");
}

TEST_F(HotFixStepsTest, AnInterruptedFirstCopyIsCompletedAtTheNextStart) {
    Sample();
    // One listed file per step is absent, which stands for a copy that was cut short.
    fs::remove(tempDir + "/packaged/ABPackages/b");
    fs::remove(tempDir + "/packaged/Config/x.json");
    Configure(false);
    Start();
    EXPECT_EQ(Read("ABPackages/a"), "bundle a");
    // The files that could be copied are there, but neither list is. A missing list is what makes
    // the next start copy again.
    EXPECT_EQ(Read("ABPackages/ABVersion.csv"), "<missing>");
    EXPECT_EQ(Read("FileABVersion.txt"), "<missing>");

    Packaged("ABPackages/b", "bundle b");
    Packaged("Config/x.json", "x1");
    Start();
    EXPECT_EQ(Read("ABPackages/b"), "bundle b");
    EXPECT_EQ(Read("Config/x.json"), "x1");
    EXPECT_EQ(Read("ABPackages/ABVersion.csv"), bundleList);
    EXPECT_EQ(Read("FileABVersion.txt"), fileList);
}

TEST_F(HotFixStepsTest, RemoteFirstCopyThenEqualListsFetchNothingMore) {
    Sample();
    fs::remove_all(tempDir + "/packaged");
    // The packaged data list still says which folders data files may go to.
    Packaged("FileABVersion.txt", fileList);
    // With remote update on, the first copy takes its files from the server, so the bundles arrive
    // although none are packaged.
    Configure(true);
    Start();
    EXPECT_EQ(Read("ABPackages/a"), "bundle a");
    EXPECT_EQ(Read("DebugConfig/y.dat"), "y1");
    EXPECT_EQ(Requests("ABPackages/a"), 1);
    // One request for the first copy and one for the update check that follows in the same start.
    // The bundle itself was requested once, because the second list equals the first.
    EXPECT_EQ(Requests("ABPackages/ABVersion.csv"), 2);
    EXPECT_EQ(Read("ABPackages/ABVersion.csv"), bundleList);
    EXPECT_TRUE(Logged("检测更新完成：ABPackages/ABVersion.csv"));
    EXPECT_TRUE(Logged("检测更新完成：ABPackages/ABPath.csv"));
    EXPECT_TRUE(Logged("检测更新完成：FileABVersion.txt"));
    // One event for each list that was checked: versions, paths, then data files.
    ASSERT_EQ(handling.size(), 3u);
    EXPECT_EQ(std::any_cast<std::string>(handling[0][0]), "ABPackages/ABVersion.csv");
    EXPECT_EQ(std::any_cast<RemoteStatus>(handling[0][1]), RemoteStatus::Download);
    EXPECT_TRUE(errors.empty());
}

TEST_F(HotFixStepsTest, RemoteUpdateFetchesChangedFilesDropsStaleOnesAndSkipsUnsafeLocalNames) {
    Sample();
    Persistent("evil", "outside");
    Configure(false);
    Start();
    // Written after the first start, so the local list now names a file that the server's list
    // lacks, and a name that is not a plain relative path.
    Persistent("Config/z.txt", "stale data");
    Persistent("FileABVersion.txt", fileList + "Config/z.txt,1,00\r\n../evil,1,00\r\n");

    // a: a lower version but another digest is fetched all the same; b goes; c comes.
    const std::string newBundles = List({{"a", 0, "bundle a2"}, {"c", 1, "bundle c"}});
    Remote("ABPackages/ABVersion.csv", newBundles);
    Remote("ABPackages/a", "bundle a2");
    Remote("ABPackages/c", "bundle c");
    Remote("ABPackages/ABPath.csv", "AssetPath,BundleName\nX/C,c\n");
    // x.json has a new version; y.dat only another digest, which does not count.
    const std::string newFiles = List({{"Config/x.json", 2, "x2"}, {"DebugConfig/y.dat", 1, "y2"}});
    Remote("FileABVersion.txt", newFiles);
    Remote("Config/x.json", "x2");
    Remote("DebugConfig/y.dat", "y2");
    Configure(true);
    Start();

    // For bundles a different digest is enough, even when the version goes down from 1 to 0.
    EXPECT_EQ(Read("ABPackages/a"), "bundle a2");
    EXPECT_EQ(Read("ABPackages/b"), "<missing>");
    EXPECT_EQ(Read("ABPackages/c"), "bundle c");
    EXPECT_EQ(Read("ABPackages/ABVersion.csv"), newBundles);
    EXPECT_EQ(Read("ABPackages/ABPath.csv"), "AssetPath,BundleName\nX/C,c\n");
    EXPECT_TRUE(Logged(">>>Delete b"));
    EXPECT_TRUE(Logged("Remote update...ABPackages/a访问完成"));
    // A bad name in the local list is logged and passed over, and the rest of the update goes on.
    // A bad name in a remote list stops that list altogether.
    EXPECT_TRUE(Logged("unsafe file name skipped: ../evil"));
    EXPECT_EQ(engine::File::ReadAllText(tempDir + "/persistent/evil"), "outside");

    EXPECT_EQ(Read("Config/x.json"), "x2");
    EXPECT_EQ(Read("DebugConfig/y.dat"), "y1");
    // Data files go by version only: the row stays at version 1, so the file is never requested
    // and "y1" remains.
    EXPECT_EQ(Requests("DebugConfig/y.dat"), 0);
    EXPECT_EQ(Read("Config/z.txt"), "<missing>");
    // The data-file step deletes stale files without the log line that the bundle step writes.
    EXPECT_FALSE(Logged(">>>Delete Config/z.txt"));
    EXPECT_EQ(Read("FileABVersion.txt"), newFiles);
    EXPECT_TRUE(errors.empty());
}

// A list that names one file it may not write is refused whole, in the first copy and in
// the remote update alike: a save record or a file outside the game's folders never
// comes from a list, and neither does the list itself.
TEST_F(HotFixStepsTest, AListNamingAFileItMayNotWriteIsRefusedWhole) {
    // One name that a list may not contain, and which of the two lists carries it.
    struct Case {
        const char* what;
        bool bundles;  // else the data-file list
        std::string name;
    };
    const Case cases[] = {
        {"a bundle climbing out", true, "../LocalData/AccountLocalData.bin"},
        {"a bundle by an absolute path", true, "/evil"},
        {"a bundle with a back slash", true, "sub\\..\\..\\evil"},
        {"a data file under the save records", false, "LocalData/AccountLocalData.bin"},
        {"a data file under the cloud copy", false, "CloudData/CloudSave.bin"},
        {"the stored settings", false, "StoredSettings.json"},
        {"a data file outside the packaged folders", false, "Other/x.json"},
        {"a data file climbing out of a packaged folder", false, "Config/../LocalData/x.bin"},
        {"a data file by an absolute path", false, "/Config/x.json"},
    };
    // Indexed by Case::bundles: false picks the data list, true the bundle list.
    const std::string listPath[] = {"FileABVersion.txt", "ABPackages/ABVersion.csv"};
    for (bool remoteUpdate : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (remoteUpdate ? ", remote update" : ", first copy"));
            // All cases share one fixture, so folders, events and requests are reset to keep one
            // case from showing up in the next.
            fs::remove_all(tempDir + "/persistent");
            fs::remove_all(tempDir + "/packaged");
            errors.clear();
            {
                std::lock_guard lock(mutex);
                requested.clear();
            }
            Sample();
            // A valid, changed row stands before the refused one. It must not be fetched either,
            // which shows that the list is judged before any download starts.
            const std::string list = c.bundles
                                         ? List({{"a", 2, "bundle a2"}, {c.name, 1, "evil"}})
                                         : List({{"Config/x.json", 2, "x2"}, {c.name, 1, "evil"}});
            const std::string path = listPath[c.bundles];
            // Set after Sample, which would otherwise put the original content back on the server.
            Remote(c.bundles ? "ABPackages/a" : "Config/x.json", c.bundles ? "bundle a2" : "x2");
            Remote(path, list);
            // A start without remote puts the lists in place, so the next start goes through the
            // update. Without it that start is a first copy, which reads the server's list.
            if (remoteUpdate) {
                Configure(false);
                Start();
            }
            Configure(true);
            Start();
            // A refused update leaves the old list, and a refused first copy leaves none.
            const std::string kept = remoteUpdate ? (c.bundles ? bundleList : fileList) : "<missing>";
            EXPECT_EQ(Read(path), kept) << "the list is not saved";
            EXPECT_EQ(Requests(c.bundles ? "ABPackages/a" : "Config/x.json"), 0) << "nothing is fetched";
            EXPECT_EQ(Read(c.bundles ? "ABPackages/a" : "Config/x.json"), remoteUpdate ? (c.bundles ? "bundle a" : "x1")
                                                                                     : "<missing>");
            EXPECT_TRUE(Logged(path + " names a file it may not write, the whole list is refused: " + c.name));
            if (remoteUpdate) {
                // The event names the list and then the refused file.
                ASSERT_EQ(errors.size(), 1u);
                EXPECT_EQ(std::any_cast<std::string>(errors[0][1]), path);
                EXPECT_EQ(std::any_cast<std::string>(errors[0][2]), c.name);
            }
            for (const char* own : {"LocalData", "CloudData", "StoredSettings.json", "Other"})
                EXPECT_FALSE(fs::exists(tempDir + "/persistent/" + own)) << own;
        }
    }
}

// The packaged list is read again at each step: one rewritten at once with the same
// length moves the folders a remote list may write.
TEST_F(HotFixStepsTest, TheFoldersAListMayWriteFollowItsPackagedList) {
    Sample();
    Configure(false);
    Start();
    // "Confiz" is as long as "Config", so the file size can't give the change away.
    const std::string moved = List({{"Confiz/x.json", 1, "x1"}, {"DebugConfig/y.dat", 1, "y1"}});
    ASSERT_EQ(moved.size(), fileList.size());
    Packaged("FileABVersion.txt", moved);
    struct Case {
        std::string file;
        bool taken;
    };
    for (const Case& c : {Case{"Config/x.json", false}, Case{"Confiz/x.json", true}}) {
        SCOPED_TRACE(c.file);
        // Puts version 1 back, so that version 2 counts as new in both rounds.
        Persistent("FileABVersion.txt", fileList);
        const std::string list = List({{c.file, 2, "x2"}, {"DebugConfig/y.dat", 1, "y1"}});
        Remote("FileABVersion.txt", list);
        Remote(c.file, "x2");
        Configure(true);
        // Runs the update alone, without a first copy. The temporary step lives until Run returns,
        // so it is still there while its routine runs.
        Run(HotFixOther().HotFixExecute());
        // "Config" is no longer a folder of the packaged list, so its list is refused and the file
        // stays at "x1". "Confiz" is, so the file is fetched and the list saved.
        EXPECT_EQ(Read("FileABVersion.txt"), c.taken ? list : fileList);
        EXPECT_EQ(Read(c.file), c.taken ? "x2" : "x1");
    }
}

TEST_F(HotFixStepsTest, ADigestMismatchKeepsTheOldFileAndTheOldList) {
    Sample();
    Configure(false);
    Start();
    // The new list drops "b" and changes "a", but the content served for "a" has another digest.
    Remote("ABPackages/ABVersion.csv", List({{"a", 2, "bundle a2"}}));
    Remote("ABPackages/a", "tampered");
    Remote("FileABVersion.txt", List({{"Config/x.json", 2, "x2"}, {"DebugConfig/y.dat", 1, "y1"}}));
    Remote("Config/x.json", "not x2");
    Configure(true);
    Start();

    EXPECT_EQ(Read("ABPackages/a"), "bundle a");
    // Stale files are deleted only after every download has succeeded, so the old list still
    // describes what is on disk.
    EXPECT_EQ(Read("ABPackages/b"), "bundle b") << "stale files stay until the update succeeded";
    EXPECT_EQ(Read("ABPackages/ABVersion.csv"), bundleList);
    EXPECT_EQ(Read("Config/x.json"), "x1");
    EXPECT_EQ(Read("FileABVersion.txt"), fileList);
    EXPECT_TRUE(Logged("MD5 mismatch, old file kept: ABPackages/a"));
    EXPECT_TRUE(Logged("Remote Update Abort...ABPackages/a : ABPackages/ABVersion.csv"));
    EXPECT_TRUE(Logged("Remote Update Abort...Config/x.json : FileABVersion.txt"));
    // The path list is not even checked once the version list has failed, so it can't point to
    // bundles that did not arrive.
    EXPECT_FALSE(Logged("开始检测更新：ABPackages/ABPath.csv"));
    ASSERT_EQ(errors.size(), 2u);
    // For a failed file the event carries the text of the new list, the list's path and the file's
    // name.
    ASSERT_EQ(errors[0].size(), 3u);
    EXPECT_EQ(std::any_cast<std::string>(errors[0][0]), List({{"a", 2, "bundle a2"}}));
    EXPECT_EQ(std::any_cast<std::string>(errors[0][1]), "ABPackages/ABVersion.csv");
    EXPECT_EQ(std::any_cast<std::string>(errors[0][2]), "ABPackages/a");
    EXPECT_EQ(std::any_cast<std::string>(errors[1][2]), "Config/x.json");
}

TEST_F(HotFixStepsTest, AFailedListRequestIsReportedAndRetriedAtTheNextStart) {
    Sample();
    Configure(false);
    Start();
    {
        std::lock_guard lock(mutex);
        // With an empty map the server answers 404 to every request.
        remote.clear();
    }
    Configure(true);
    Start();
    ASSERT_EQ(errors.size(), 2u);
    // A failed list request has no list text, so the first argument is empty and there is no file
    // name: two arguments instead of three.
    ASSERT_EQ(errors[0].size(), 2u);
    EXPECT_FALSE(errors[0][0].has_value());
    EXPECT_EQ(std::any_cast<std::string>(errors[0][1]), "ABPackages/ABVersion.csv");
    EXPECT_EQ(std::any_cast<std::string>(errors[1][1]), "FileABVersion.txt");
    // The bundle step logs the relative path, the data-file step the full address.
    EXPECT_TRUE(Logged("Remote Error...HTTP/1.1 404 Not Found: ABPackages/ABVersion.csv"));
    EXPECT_TRUE(Logged("Remote Error...HTTP/1.1 404 Not Found: " + server.base() + "/remote/FileABVersion.txt"));
    EXPECT_FALSE(Logged("开始检测更新：ABPackages/ABPath.csv"));
    EXPECT_EQ(Read("ABPackages/a"), "bundle a");

    errors.clear();
    const std::string newBundles = List({{"a", 2, "bundle a2"}, {"b", 1, "bundle b"}});
    Remote("ABPackages/ABVersion.csv", newBundles);
    Remote("ABPackages/a", "bundle a2");
    Remote("ABPackages/ABPath.csv", "AssetPath,BundleName\nX/Y,a\n");
    Remote("FileABVersion.txt", fileList);
    // No new configuration is needed; the old lists are still on disk, so this start compares them
    // with the server's again.
    Start();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Read("ABPackages/a"), "bundle a2");
    EXPECT_EQ(Read("ABPackages/ABVersion.csv"), newBundles);
}

// Calls the update phase directly, because a full start would first copy the lists it needs to be
// missing.
TEST_F(HotFixStepsTest, MissingLocalListsSkipTheirRemoteUpdate) {
    Configure(true);
    Persistent("ABPackages/ABPath.csv", "old");
    Remote("ABPackages/ABPath.csv", "new");
    Remote("FileABVersion.txt", fileList);
    Run(HotFixAB().HotFixExecute());
    EXPECT_TRUE(Logged("文件不存在，不执行远程下载：ABPackages/ABVersion.csv"));
    // The path list is updated on its own, even though the version list was skipped.
    EXPECT_EQ(Read("ABPackages/ABPath.csv"), "new");
    Run(HotFixOther().HotFixExecute());
    // The data-file step skips without a log line, and the server sees no request.
    EXPECT_FALSE(Logged("文件不存在，不执行远程下载：FileABVersion.txt"));
    EXPECT_EQ(Requests("FileABVersion.txt"), 0);
}

// A list with a header and no rows is a valid, empty list and not a failure: every file of the old
// list is stale, and the empty list is saved.
TEST_F(HotFixStepsTest, AHeaderOnlyRemoteDataListDeletesEveryListedFile) {
    Sample();
    Configure(false);
    Start();
    Remote("FileABVersion.txt", "AbName,Version,MD5\r\n");
    Configure(true);
    Run(HotFixOther().HotFixExecute());
    EXPECT_EQ(Read("Config/x.json"), "<missing>");
    EXPECT_EQ(Read("DebugConfig/y.dat"), "<missing>");
    EXPECT_EQ(Read("FileABVersion.txt"), "AbName,Version,MD5\r\n");
}

TEST_F(HotFixStepsTest, TheSampleDataCopiesWhole) {
    // Replaces the test's own packaged folder by the sample data that SetUp remembered.
    engine::Application::SetStreamingAssetsPath(sampleData);
    Configure(false);
    Start();
    for (const char* list : {"ABPackages/ABVersion.csv", "ABPackages/ABPath.csv", "FileABVersion.txt"})
        EXPECT_NE(Read(list), "<missing>") << list;
    EXPECT_NE(Read("ABPackages/first.ab"), "<missing>");
    EXPECT_NE(Read("DebugConfig/ProjectStreamConfig.bin"), "<missing>");
    // Shows that the digests in the sample lists agree with the sample files.
    EXPECT_TRUE(LinesWith("MD5 mismatch").empty());
}

TEST_F(HotFixStepsTest, ZippedBundlesArriveAsArchivesAndTheListFollowsTheirCheck) {
    // Packs `content` as an entry named "a" and returns the archive's bytes, ready to be served as
    // "a.zip".
    auto zipped = [this](const std::string& content) {
        Write(tempDir + "/src/a", content);
        ZipManager::CompressFileWithPassword({tempDir + "/src/a"}, tempDir + "/a.zip", ZipManager::Password());
        return *engine::File::ReadAllText(tempDir + "/a.zip");
    };
    const std::string list = List({{"a", 1, "bundle a"}, {"a.manifest", 1, "m"}});
    Remote("ABPackages/ABVersion.csv", list);
    // The archive opens, but its content does not have the digest listed for "bundle a".
    Remote("ABPackages/a.zip", zipped("tampered"));
    Remote("ABPackages/ABPath.csv", "AssetPath,BundleName\nX/Y,a\n");
    Remote("FileABVersion.txt", "AbName,Version,MD5\r\n");
    Configure(true, false, true);
    Start();
    EXPECT_EQ(Read("ABPackages/a"), "<missing>");
    EXPECT_EQ(Read("ABPackages/ABVersion.csv"), "<missing>") << "saved only once its bundles check out";
    // Manifest rows are not requested in either form while archives are on.
    EXPECT_EQ(Requests("ABPackages/a.manifest"), 0);
    EXPECT_EQ(Requests("ABPackages/a.manifest.zip"), 0);

    Remote("ABPackages/a.zip", zipped("bundle a"));
    // The list was not saved, so this start fetches the archive again. Now the digest agrees: the
    // bundle stays, its archive is deleted and the list is written.
    Start();
    EXPECT_EQ(Read("ABPackages/a"), "bundle a");
    EXPECT_EQ(Read("ABPackages/a.zip"), "<missing>");
    EXPECT_EQ(Read("ABPackages/ABVersion.csv"), list);
}

}  // namespace
