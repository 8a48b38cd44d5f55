/*
 * Checks the writing half of DocumentAccessor against real files under the fixture's tempDir and
 * the persistent and packaged folders. Input files are laid down with Put and most results are
 * read back with Read, neither of which uses the class under test, so a fault in a writer cannot
 * be hidden by a matching fault in a reader. Failed saves are provoked with File::InjectFault just
 * before the call that should fail. Several tests also compare console lines, so the order of
 * calls matters: a count taken too late would include lines from later steps.
 */
#include <filesystem>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "framework/FirstLoadHelp.h"
#include "framework/Log.h"
#include "resources/DocumentAccessor.h"

namespace {

using engine::File;
using engine::FileFault;
using TextTable = DocumentAccessor::TextTable;

class DocumentAccessorWriteTest : public engine::testing::EngineTest {
protected:
    // Logging is switched on for every test because Logged and LinesWith can only find lines that
    // were really written.
    void SetUp() override {
        EngineTest::SetUp();
        Log::SetEnable(true);
    }
    // Copies the characters of `text` one by one into bytes, so "\r", "\n" and invalid UTF-8 reach
    // the file exactly as the test spells them.
    static void Put(const std::string& path, const std::string& text) {
        FirstLoadHelp::SaveAsset2LocalFile(path, engine::Bytes(text.begin(), text.end()));
    }
    // A read without a result becomes "<missing>", which keeps an absent file apart from an empty
    // one when a test expects "".
    static std::string Read(const std::string& path) { return File::ReadAllText(path).value_or("<missing>"); }
    // Keeps the table's own enumeration order, so comparing the result checks the order of the
    // keys as well as their presence.
    static std::vector<std::string> Keys(const TextTable& t) {
        std::vector<std::string> keys;
        for (auto& [k, v] : t) keys.push_back(k);
        return keys;
    }
};

TEST_F(DocumentAccessorWriteTest, SaveTextCreatesAndReplacesWhole) {
    const std::string path = tempDir + "/PlayerData.dat";
    EXPECT_TRUE(DocumentAccessor::SaveText("a long first record", path));
    EXPECT_EQ(Read(path), "a long first record");
    // The leftover is longer than the next record on purpose: if SaveText wrote over it without
    // cutting it off, the tail would show up after "short".
    Put(path + ".origin", "stale leftover of an earlier failure, longer than the record");
    EXPECT_TRUE(DocumentAccessor::SaveText("short", path));
    EXPECT_EQ(Read(path), "short");
    EXPECT_FALSE(File::Exists(path + ".origin"));
    EXPECT_TRUE(DocumentAccessor::SaveText("", path));
    EXPECT_EQ(Read(path), "");
}

// A save cut short at any step loses neither the old record nor, once written, the new.
TEST_F(DocumentAccessorWriteTest, FailedSaveKeepsTheRecordAndReportsIt) {
    const std::string path = tempDir + "/PlayerData.dat";
    ASSERT_TRUE(DocumentAccessor::SaveText("old", path));
    // One fault hits before the new text is complete, the other after it is written but before it
    // takes the file's place. In both cases the old file still exists, so LoadSaveText must answer
    // "old" and pay no attention to an ".origin" beside it.
    for (FileFault fault : {FileFault::Write, FileFault::Rename}) {
        File::InjectFault(fault);
        EXPECT_FALSE(DocumentAccessor::SaveText("new", path));
        EXPECT_EQ(Read(path), "old");
        EXPECT_EQ(DocumentAccessor::LoadSaveText(path).value_or(""), "old");
    }
    // Both faults end in the same warning, one line each, hence 2. The count stands before the
    // further failing saves below, which would raise it.
    EXPECT_EQ(LinesWith("SaveText: Rename File Failed.cannot ").size(), 2u);
    EXPECT_TRUE(Logged("injected fault"));

    // The first save of a record cut short before its rename: the next load finds it.
    const std::string fresh = tempDir + "/Fresh.dat";
    // With no earlier record the text "first" exists only in Fresh.dat.origin after this failure,
    // which is the one state in which LoadSaveText has to move that file into place.
    File::InjectFault(FileFault::Rename);
    EXPECT_FALSE(DocumentAccessor::SaveText("first", fresh));
    EXPECT_FALSE(File::Exists(fresh));
    EXPECT_EQ(DocumentAccessor::LoadSaveText(fresh).value_or(""), "first");
    EXPECT_TRUE(File::Exists(fresh));
    EXPECT_FALSE(File::Exists(fresh + ".origin"));
    EXPECT_TRUE(Logged("SaveText: recovered " + fresh));
    // With neither the file nor its ".origin" there is nothing to recover, and the answer is
    // nullopt, not an exception.
    EXPECT_FALSE(DocumentAccessor::LoadSaveText(tempDir + "/None.dat"));

    // An unwritable folder is reported, not thrown.
    EXPECT_FALSE(DocumentAccessor::SaveText("x", tempDir + "/no/such/folder/R.dat"));
}

TEST_F(DocumentAccessorWriteTest, TextTableWritesEveryLineAndAnEmptyLast) {
    TextTable table;
    table.Set("1", {"1", "a", "b"});
    table.Set("2", {"2", ""});
    table.Set("1", {"1", "c"});  // a replaced key keeps its place
    const std::string path = tempDir + "/table.txt";
    DocumentAccessor::SaveText(table, path, std::nullopt, ",");
    // Row "2" has an empty second field, so its separator stays at the end of the line. Each row
    // brings its own newline and WriteFile adds one more, which makes the empty last line.
    EXPECT_EQ(Read(path), "1,c\n2,\n\n");
    DocumentAccessor::SaveText(table, path, std::string("head"), "|");
    EXPECT_EQ(Read(path), "head\n1|c\n2|\n\n");
    EXPECT_THROW(DocumentAccessor::WriteFile("x", tempDir + "/no/such/t.txt"), std::runtime_error);
}

TEST_F(DocumentAccessorWriteTest, OpenTextSplitsLinesAndFields) {
    // Text handed in is cut at "\r\n" only, giving "k1,a;b", an empty line that is skipped,
    // "k2,,c\nk3,d" and "k1,e". The default rule lets the last line replace the first, yet "k1"
    // stays ahead of "k2".
    auto content = DocumentAccessor::OpenText("k1,a;b\r\n\r\nk2,,c\nk3,d\r\nk1,e", true, ",;");
    EXPECT_EQ(Keys(content), (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(content.at("k1"), (std::vector<std::string>{"k1", "e"}));
    // "\n" alone does not end a line of a text handed in.
    EXPECT_EQ(content.at("k2"), (std::vector<std::string>{"k2", "", "c\nk3", "d"}));
    // With no separators given, a space and a tab both split the fields.
    EXPECT_EQ(DocumentAccessor::OpenText("a b\tc", true, "").at("a"), (std::vector<std::string>{"a", "b", "c"}));

    const std::string path = tempDir + "/t.txt";
    // A file is cut at "\r\n", "\n" and a lone "\r" alike, so this one holds "k1,first", an empty
    // line, "k2,x" and "k1,second".
    Put(path, "k1,first\r\n\nk2,x\rk1,second\n");
    auto file = DocumentAccessor::OpenText(path, false, ",");
    EXPECT_EQ(Keys(file), (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(file.at("k1"), (std::vector<std::string>{"k1", "second"}));

    std::vector<std::string> asked;
    // Answering false keeps the old line. The rule is asked for repeated keys only, so it runs
    // once, for "k1,second", when the table already holds k1 and k2: "second@2".
    DocumentAccessor::ReadTextAdditionalCondition() = [&](const std::vector<std::string>& fields, const TextTable& soFar) {
        asked.push_back(fields[1] + "@" + std::to_string(soFar.size()));
        return false;
    };
    EXPECT_EQ(DocumentAccessor::OpenText(path, false, ",").at("k1"), (std::vector<std::string>{"k1", "first"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"second@2"}));
    EXPECT_THROW(DocumentAccessor::OpenText(tempDir + "/none.txt", false, ","), std::runtime_error);
}

TEST_F(DocumentAccessorWriteTest, WriteFileFromManyThreadsNeverMixesTwoTexts) {
    const std::string path = tempDir + "/shared.txt";
    std::vector<std::string> texts;
    // All eight texts are in place before the first thread starts, because the writers hold
    // references to the elements and a growing vector would move them.
    for (char c = 'a'; c < 'i'; ++c) texts.push_back(std::string(200000, c));
    std::vector<std::jthread> writers;
    for (const std::string& t : texts)
        writers.emplace_back([&path, &t] {
            for (int i = 0; i < 5; ++i) DocumentAccessor::WriteFile(t, path);
        });
    // Destroying a jthread joins it, so all 40 writes have ended before the file is read.
    writers.clear();
    const std::string got = Read(path);
    // 200000 equal letters and one newline. Which thread wrote last is open, so the next check
    // takes the letter from the text itself; this assertion also guarantees that there is a first
    // character.
    ASSERT_EQ(got.size(), 200001u);
    EXPECT_EQ(got, std::string(200000, got.front()) + "\n");
}

// Every member has a default because reading JSON through `get<T>()` first builds an empty object
// and then fills it.
struct Sample {
    int m_level = 0;
    std::string m_name;
    std::vector<int> m_ids;
    // Uses the member names as JSON keys and requires each of them when reading, so a new member
    // must be added here or it is neither written nor read.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Sample, m_level, m_name, m_ids)
};

TEST_F(DocumentAccessorWriteTest, JsonFilesRoundTripAndBadFilesAreLogged) {
    DocumentAccessor::ToLocalJson(Sample{7, "房子", {1, 2}}, "Sample.json", true);
    auto back = DocumentAccessor::ToObject<Sample>("Sample.json", true);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_level, 7);
    EXPECT_EQ(back->m_name, "房子");
    EXPECT_EQ(back->m_ids, (std::vector<int>{1, 2}));
    auto any = DocumentAccessor::ToObject("Sample.json", true, [](const nlohmann::json& j) { return std::any(j.at("m_level").get<int>()); });
    EXPECT_EQ(std::any_cast<int>(any), 7);

    // Missing: handed no text, so nothing and no line.
    const auto before = engine::Console::Lines().size();
    EXPECT_FALSE(DocumentAccessor::ToObject<Sample>("None.json", true));
    // The converter may be null here because a missing file hands it no text.
    EXPECT_FALSE(DocumentAccessor::ToObject("None.json", true, nullptr).has_value());
    EXPECT_EQ(engine::Console::Lines().size(), before);

    const std::string persistent = engine::Application::persistentDataPath();
    // In turn: JSON that breaks off, a string where a number is needed, an empty file, and bytes
    // that are not UTF-8. Unlike a missing file, the empty one counts as bad and is logged.
    for (const char* bad : {"{\"m_level\": ", "{\"m_level\": \"seven\"}", "", "\xff\xfe"}) {
        Put(persistent + "/Bad.json", bad);
        EXPECT_FALSE(DocumentAccessor::ToObject<Sample>("Bad.json", true)) << bad;
    }
    EXPECT_EQ(LinesWith("ToObject: " + persistent + "/Bad.json cannot be read as JSON").size(), 4u);

    engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
    // ToLocalJson does not create folders, so the packaged one has to exist first; the last check
    // of this test shows the exception otherwise.
    std::filesystem::create_directories(tempDir + "/packaged");
    DocumentAccessor::ToLocalJson(Sample{1, "p", {}}, "P.json", false);
    // The keys come out in alphabetical order, not in the order of the members, since
    // nlohmann::json keeps object keys sorted.
    EXPECT_EQ(Read(tempDir + "/packaged/P.json"), R"({"m_ids":[],"m_level":1,"m_name":"p"})");
    EXPECT_THROW(DocumentAccessor::ToLocalJson(Sample{}, "no/such/P.json", true), std::runtime_error);
}

}  // namespace
