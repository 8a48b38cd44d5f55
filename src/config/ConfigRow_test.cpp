/*
 * Drives the config row templates from text to lookups: a table's text comes from a CSV file under
 * the test's temporary directory or through SetString, and the cases check the list, the
 * dictionary and the log lines that result. The tables sit in static storage, so the cases count
 * on each test starting with them unloaded. A load happens on the first access or on an explicit
 * SetValue; text given to a loaded table changes nothing until SetValue runs.
 */
#include "config/ConfigRow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

// The simple class name is also the file name and the start of the log lines, so a rename breaks
// the paths and messages expected below.
struct SpawnConfig : ConfigRow<SpawnConfig> {
    int ID = 0;
    std::string Name;
    int Count = 0;
    static const config::Fields<Self>& ConfigColumns() {
        // Cells are matched by position, never by header text: cell 0 goes to ID, cell 1 to Name,
        // cell 2 to Count.
        static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Name), HD_FIELD(Count)};
        return fields;
    }
};

// One column of every kind.
struct KindsConfig : ConfigRow<KindsConfig> {
    int ID = 0;
    std::int64_t Big = 0;
    float Scale = 0;
    double Exact = 0;
    std::string Text;
    config::IntList Ids;
    config::FloatList Steps;
    config::StringList Words;
    config::IntIntMap Counts;
    config::IntFloatMap Weights;
    config::StringIntMap Named;
    static const config::Fields<Self>& ConfigColumns() {
        // The row texts of the KindsConfig cases list their cells in exactly this order; a column
        // inserted here shifts every value after it.
        static const config::Fields<Self> fields{HD_FIELD(ID),     HD_FIELD(Big),     HD_FIELD(Scale), HD_FIELD(Exact),
                                                 HD_FIELD(Text),   HD_FIELD(Ids),     HD_FIELD(Steps), HD_FIELD(Words),
                                                 HD_FIELD(Counts), HD_FIELD(Weights), HD_FIELD(Named)};
        return fields;
    }
};

// Derives from the parser template, which holds no table: the caller owns the dictionary it gets
// back.
struct UpgradeConfig : ConfigRowParser<UpgradeConfig> {
    int ID = 0;
    int Level = 0;
    static const config::Fields<Self>& ConfigColumns() {
        static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Level)};
        return fields;
    }
};

// Three lines, so text appended to them starts at row 3, the first data row. The first line's
// three cells set the width below which a data row is skipped as short.
constexpr const char* kHeaders = "ID,Name,Count\nint,string,int\nid,name,count\n";

class ConfigRowTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetStreamingAssetsPath(tempDir + "/data");
        // An ofstream does not create directories, and its failure to open would pass silently in
        // WriteTable.
        std::filesystem::create_directories(tempDir + "/data/csv");
    }
    void WriteTable(const std::string& name, const std::string& text) {
        // Binary mode keeps the line endings as given, which the carriage return cases depend on.
        // The temporary stream closes at the end of the statement, so a load that follows sees the
        // whole text.
        std::ofstream(tempDir + "/data/csv/" + name + ".csv", std::ios::binary) << text;
    }
    std::vector<int> ListIds() {
        std::vector<int> ids;
        // ConfigList loads the table if nothing has yet, so the first call in a case may be the
        // load itself.
        for (auto* r : SpawnConfig::ConfigList()) ids.push_back(r->ID);
        return ids;
    }
};

TEST_F(ConfigRowTest, LoadsRowsFromRowThreeInFileOrderOnce) {
    // The ids are out of numeric order so that sorting would show, and the empty line before id 3
    // must add nothing to the list.
    WriteTable("SpawnConfig",
               "ID,Name,Count\r\nint,string,int\r\nid,name,count\r\n5,five,50\r\n1,one,10\r\n\r\n3,three,30\r\n");
    EXPECT_FALSE(SpawnConfig::ConfigIsLoaded());
    EXPECT_EQ(ListIds(), (std::vector<int>{5, 1, 3}));
    auto& dic = SpawnConfig::ConfigDic();
    ASSERT_EQ(dic.size(), 3u);
    EXPECT_EQ(dic.begin()->first, 5);  // the dictionary enumerates in file order too
    // List and dictionary must point at the same row objects, not at equal copies.
    for (auto* row : SpawnConfig::ConfigList()) EXPECT_EQ(*dic.TryGet(row->ID), row);
    EXPECT_EQ(SpawnConfig::GetConfigByID(1)->Name, "one");
    EXPECT_EQ(SpawnConfig::GetConfigByIdx(2)->Count, 30);

    // Loaded once: a changed file is not read again.
    WriteTable("SpawnConfig", std::string(kHeaders) + "9,nine,90\n");
    EXPECT_EQ(ListIds(), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(&SpawnConfig::ConfigList(), &SpawnConfig::ConfigList());
}

TEST_F(ConfigRowTest, HeaderOnlyFileIsAnEmptyTable) {
    WriteTable("SpawnConfig", kHeaders);
    EXPECT_TRUE(SpawnConfig::ConfigList().empty());
    EXPECT_TRUE(SpawnConfig::ConfigDic().empty());
    // The file exists, so a table without rows must not be reported as a missing file.
    EXPECT_FALSE(Logged("配置表文件缺失"));
}

TEST_F(ConfigRowTest, MissingFileIsAnEmptyTableReportedOnceAndNotRetried) {
    EXPECT_TRUE(SpawnConfig::ConfigList().empty());
    // With no text the row loop returns at once and adds no line of its own, so the path is logged
    // only by the failed read.
    EXPECT_EQ(LinesWith("csv/SpawnConfig.csv").size(), 1u);
    WriteTable("SpawnConfig", std::string(kHeaders) + "1,one,10\n");
    // The failed load still stored an empty dictionary and list. Their presence is what marks the
    // table as loaded, so the file written since is not read.
    EXPECT_EQ(SpawnConfig::GetConfigByID(1), nullptr);
    EXPECT_EQ(LinesWith("csv/SpawnConfig.csv").size(), 1u);
    EXPECT_TRUE(Logged("SpawnConfig 没有ID:1"));
}

TEST_F(ConfigRowTest, TextHandedInBeforeFirstUseReplacesTheFile) {
    WriteTable("SpawnConfig", std::string(kHeaders) + "1,file,10\n");
    SpawnConfig::SetString(std::string(kHeaders) + "2,handed,20\n");
    EXPECT_EQ(ListIds(), (std::vector<int>{2}));

    // After the load a handed-in text waits for the next SetValue.
    SpawnConfig::SetString(std::string(kHeaders) + "3,later,30\n");
    EXPECT_EQ(ListIds(), (std::vector<int>{2}));
    SpawnConfig* kept = SpawnConfig::GetConfigByID(2);
    SpawnConfig::SetValue();
    EXPECT_EQ(ListIds(), (std::vector<int>{3}));
    // Each load keeps its block of rows, and moving a vector does not move its elements, so the
    // old pointer stays valid.
    EXPECT_EQ(kept->Name, "handed");  // rows of the earlier load stay alive
    SpawnConfig::SetValue();          // no text held: the file
    // The previous SetValue dropped the text after parsing it, so this one falls back to the file
    // with id 1.
    EXPECT_EQ(ListIds(), (std::vector<int>{1}));
}

TEST_F(ConfigRowTest, LookupsReportMissingIdsAndPositionsPastTheEnd) {
    std::string text = kHeaders;
    for (int id = 1; id <= 10; ++id) text += std::to_string(id) + ",n,0\n";
    SpawnConfig::SetString(text);

    EXPECT_EQ(SpawnConfig::GetConfigByID(7)->ID, 7);
    EXPECT_EQ(SpawnConfig::GetConfigByID(77), nullptr);
    EXPECT_EQ(SpawnConfig::GetConfigByID(77), nullptr);
    EXPECT_EQ(LinesWith("<color=green>SpawnConfig 没有ID:77").size(), 1u) << "once per id for the run";

    EXPECT_EQ(SpawnConfig::GetConfigByIdx(9)->ID, 10);
    EXPECT_EQ(SpawnConfig::GetConfigByIdx(10), nullptr);
    // Ten rows have positions 0 to 9, so 10 is the first one past the end; the message gives the
    // row count, then the position asked for.
    EXPECT_TRUE(Logged("<color=green>SpawnConfig 最大行为10 行10超出最大行"));
    // Taken after the table has loaded, so a line from the load cannot blur the check that a
    // negative position logs nothing.
    auto before = engine::Console::Lines().size();
    EXPECT_EQ(SpawnConfig::GetConfigByIdx(-1), nullptr);
    EXPECT_EQ(engine::Console::Lines().size(), before);
}

TEST_F(ConfigRowTest, RepeatedIdKeepsTheFirstRowAndSaysSo) {
    SpawnConfig::SetString(std::string(kHeaders) + "4,first,1\n4,second,2\n6,other,3\n");
    // The second row with id 4 is refused by the dictionary and skipped before it reaches the
    // list, so both hold the same two ids.
    EXPECT_EQ(ListIds(), (std::vector<int>{4, 6}));
    EXPECT_EQ(SpawnConfig::GetConfigByID(4)->Name, "first");
    EXPECT_TRUE(Logged("SpawnConfig 重复ID:4"));
}

TEST_F(ConfigRowTest, EveryCellKindIsConvertedAndEmptyCellsGiveEmptyValues) {
    // The header is one cell wide, so no row here counts as short, and id 9 loads with two of its
    // eleven cells. In the first row the quotes keep "1,000.5" in one cell, read as 1000.5; the
    // empty middle element of "1;;3" reads as 0, and that of "x;;y" as an empty string.
    KindsConfig::SetString(
        "h\nh\nh\n"
        " 7 ,9000000000,\"1,000.5\",0.125,\"a,b\",1;;3,0.5;-1,x;;y,1|2;3|4,5|0.25,k|6\n"
        "8,,,,,,,,,,\n"
        "9,1\n");
    auto* full = KindsConfig::GetConfigByID(7);
    ASSERT_NE(full, nullptr);
    // The value does not fit in 32 bits, so a conversion by way of int would fail here.
    EXPECT_EQ(full->Big, 9000000000LL);
    EXPECT_EQ(full->Scale, 1000.5f);
    EXPECT_EQ(full->Exact, 0.125);
    EXPECT_EQ(full->Text, "a,b");
    EXPECT_EQ(full->Ids, (config::IntList{1, 0, 3}));
    EXPECT_EQ(full->Steps, (config::FloatList{0.5f, -1.0f}));
    EXPECT_EQ(full->Words, (config::StringList{"x", "", "y"}));
    EXPECT_EQ(full->Counts.at(3), 4);
    EXPECT_EQ(full->Weights.at(5), 0.25f);
    EXPECT_EQ(full->Named.at("k"), 6);

    for (int id : {8, 9}) {  // empty cells, and a row cut short after its second cell
        auto* empty = KindsConfig::GetConfigByID(id);
        ASSERT_NE(empty, nullptr) << id;
        EXPECT_EQ(empty->Scale, 0);
        EXPECT_EQ(empty->Text, "");
        EXPECT_TRUE(empty->Ids.empty());
        EXPECT_TRUE(empty->Words.empty());
        EXPECT_TRUE(empty->Counts.empty());
    }
    EXPECT_EQ(KindsConfig::GetConfigByID(9)->Big, 1);
}

// A broken file loads what is whole and names itself in a line; each fault writes a few
// lines however often it repeats.
TEST_F(ConfigRowTest, BrokenTablesLoadTheirWholeRowsAndNameTheirFile) {
    std::string tenBadCounts = kHeaders;
    for (int id = 1; id <= 10; ++id) tenBadCounts += std::to_string(id) + ",n,x" + std::to_string(id) + "\n";
    // The total defaults to the number of listed lines, so it must be declared after them. Ten bad
    // counts write three lines and one for the other 7: the total is 4, though only three are
    // listed. In the header run together, only "\r\n" ends a row, so the three "\n" lines merge
    // into one header of 3 + 2 + 2 = 7 cells; the data row needs its four extra cells to be wide
    // enough to load.
    struct Case {
        const char* fault;
        std::string text;
        std::vector<int> ids;
        std::vector<std::string> lines;  // each logged exactly once
        std::size_t total = lines.size();
    } cases[] = {
        {"a stray carriage return in a cell", std::string(kHeaders) + "1,on\re,10\n2,two,20\n", {1, 2}, {}},
        {"a stray carriage return ending a line",
         "ID,Name,Count\nint,string,int\nid,name,count\n1,one,10\r\n2,two,20\n",
         {},
         {"csv/SpawnConfig.csv 的行连在了一起: 文件里既有\\r\\n也有单独的\\n换行, 表为空"}},
        {"a header run together over rows that still load",
         "ID,Name,Count\nint,string,int\nid,name,count\r\nh\r\nh\r\n1,one,10,x,x,x,x\r\n",
         {1},
         {"csv/SpawnConfig.csv 的行连在了一起: 文件里既有\\r\\n也有单独的\\n换行"}},
        {"carriage returns throughout", "ID,Name,Count\r\ni,s,i\r\nid,n,c\r\n1,one,10\r\n", {1}, {}},
        {"a file cut off in a row",
         std::string(kHeaders) + "1,one,10\n2,tw",
         {1},
         {"csv/SpawnConfig.csv 行 4 只有2格, 表头有3格, 这一行不读"}},
        {"an empty file", "", {}, {"csv/SpawnConfig.csv 没有数据行, 表为空"}},
        {"headers only", kHeaders, {}, {"csv/SpawnConfig.csv 没有数据行, 表为空"}},
        {"a column of wrong types",
         tenBadCounts,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {"SpawnConfig ID:1 列 Count 的值 \"x1\" 读不出", "SpawnConfig ID:3 列 Count 的值 \"x3\" 读不出",
          "csv/SpawnConfig.csv 另有7处同样的错误: 列 Count 的值读不出"},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Clearing the log per case lets the total below catch an unexpected line as well as a
        // missing one.
        engine::Console::ClearLines();
        SpawnConfig::SetString(c.text);
        // From the second case on the table is already loaded, so only an explicit load takes in
        // the new text. The load's fault counter ends with it, so the line counting the rest is
        // already written when the checks run.
        SpawnConfig::SetValue();
        EXPECT_EQ(ListIds(), c.ids);
        for (const std::string& line : c.lines) EXPECT_EQ(LinesWith(line).size(), 1u) << line;
        EXPECT_EQ(engine::Console::Lines().size(), c.total);
    }
}

// The game reads a broken cell as 0; the designer gets one line per such cell, naming it.
TEST_F(ConfigRowTest, CellsThatDoNotReadAreLoggedOnceWithTheirRowAndColumn) {
    // Row 8 holds only empty or blank cells after its id and must log nothing. In the last row the
    // id itself does not read, so it becomes 0 and the fault is reported under ID:0.
    KindsConfig::SetString(
        "h\nh\nh\n"
        "7,12x,1.2.3,0.125,text,1;x;3,0.5,a,1|2,5|w,k|6\n"
        "8, , ,,,,,,, ,\n"
        "x9,1\n");
    auto* row = KindsConfig::GetConfigByID(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Big, 0);
    EXPECT_EQ(row->Scale, 0);
    EXPECT_EQ(row->Exact, 0.125);
    // One bad element costs only itself: "1;x;3" keeps 1 and 3 around a 0, and the cell is logged
    // once as a whole.
    EXPECT_EQ(row->Ids, (config::IntList{1, 0, 3}));
    struct Bad {
        const char* line;
    };
    const Bad bad[] = {
        {"KindsConfig ID:7 列 Big 的值 \"12x\" 读不出"},
        {"KindsConfig ID:7 列 Scale 的值 \"1.2.3\" 读不出"},
        {"KindsConfig ID:7 列 Ids 的值 \"1;x;3\" 读不出"},
        {"KindsConfig ID:7 列 Weights 的值 \"5|w\" 读不出"},
        {"KindsConfig ID:0 列 ID 的值 \"x9\" 读不出"},
    };
    for (const Bad& b : bad) EXPECT_EQ(LinesWith(b.line).size(), 1u) << b.line;
    // The five bad cells lie in five different columns, and lines are limited per column, so none
    // is folded into a count.
    EXPECT_EQ(LinesWith("读不出").size(), std::size(bad)) << "blank and missing cells are no error";
}

TEST_F(ConfigRowTest, ColumnsAreReachedByName) {
    const auto& fields = SpawnConfig::ConfigColumns();
    // A plain local row is enough: access by name goes through the column list and loads no table.
    SpawnConfig row;
    EXPECT_TRUE(fields.Write(row, "Name", std::string("wolf")));
    EXPECT_TRUE(fields.Write(row, "Count", 3));
    EXPECT_FALSE(fields.Write(row, "Count", std::string("3")));  // another kind leaves it unchanged
    EXPECT_FALSE(fields.Write(row, "Missing", 1));
    EXPECT_EQ(row.Name, "wolf");
    EXPECT_EQ(row.Count, 3);
    EXPECT_EQ(std::get<std::string>(*fields.Read(row, "Name")), "wolf");
    EXPECT_FALSE(fields.Read(row, "name").has_value());  // names are case-sensitive
    EXPECT_EQ(*fields.Find("Name")->As<std::string>(row), "wolf");
    // Asking for a column as another type gives null instead of a converted value.
    EXPECT_EQ(fields.Find("Name")->As<int>(row), nullptr);
}

TEST_F(ConfigRowTest, ReturnDictionaryParsesFromRowThreeAndKeepsNothing) {
    auto first = UpgradeConfig::ReturnDictionary("h\nh\nh\n2,20\n1,10\n");
    auto second = UpgradeConfig::ReturnDictionary("h\nh\nh\n2,99\n");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first.begin()->first, 2);
    EXPECT_EQ(first.at(1)->Level, 10);
    // The second parse gave id 2 the level 99; the first result still has 20, so the calls share
    // no rows.
    EXPECT_EQ(first.at(2)->Level, 20);
    EXPECT_EQ(second.at(2)->Level, 99);
}

TEST_F(ConfigRowTest, ParseVector3ReadsBracketedTriples) {
    engine::Vector3 v = SpawnConfig::ParseVector3("(1, 2, 3)");
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.z, 3);
    // Two components are malformed and throw, unlike a bad table cell, which is logged while the
    // load goes on.
    EXPECT_THROW(SpawnConfig::ParseVector3("(1, 2)"), std::invalid_argument);
}

}  // namespace
