#include "config/CSVReader.h"

#include <gtest/gtest.h>

#include "framework/GameException.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows AllRows(const CSVReader& reader) {
    Rows rows;
    for (int r = 0; r < reader.Row(); ++r) rows.push_back(reader.GetRow(r));
    return rows;
}

TEST(CSVReader, SplitsLinesAndCellsAsTableFilesAreWritten) {
    struct Case {
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"a,b,\r\nc", {{"a", "b", ""}, {"c"}}},
        {"x\n\n\ny\n", {{"x"}, {"y"}}},
        {"a\r\nb\nc", {{"a"}, {"b\nc"}}},
        {"a\nb\rc", {{"a"}, {"b\rc"}}},
        {"h\r,x\ny\n", {{"h\r", "x"}, {"y"}}},
        {"\n\r\na", {{"\n"}, {"a"}}},
        {"a\r\r\nb\r\n", {{"a\r"}, {"b"}}},
        {"\r\n\r\nx", {{"x"}}},
        {"\"1,2\",3", {{"1,2", "3"}}},
        {"\"say\"\"hi\"\"\",x", {{"say\"hi\"", "x"}}},
        {"\"\"", {{""}}},
        {"\"a\"\",b\"", {{"a\"", "b\""}}},
        {"ab\"c,d", {{"ab\"c", "d"}}},
        {" 5 ", {{" 5 "}}},
        {",,", {{"", "", ""}}},
        {"   ", {{"   "}}},
        {"\"open,x", {{"\"open,x"}}},
        {"a,\"", {{"a", "\""}}},
        {"\"open\nb", {{"\"open"}, {"b"}}},
    };
    for (const auto& c : cases) {
        CSVReader reader(c.text);
        EXPECT_EQ(AllRows(reader), c.rows) << "text: " << c.text;
    }
}

TEST(CSVReader, CountsRowsAndTheFirstRowsCells) {
    CSVReader reader(std::string_view("a,b\n1,2,3,4,5\n"));
    EXPECT_EQ(reader.Row(), 2);
    EXPECT_EQ(reader.Colume(), 2);

    for (std::optional<std::string_view> empty :
         {std::optional<std::string_view>(""), std::optional<std::string_view>()}) {
        CSVReader none(empty);
        EXPECT_EQ(none.Row(), 0);
        EXPECT_EQ(none.Colume(), 0);
    }
}

TEST(CSVReader, GetDataOutsideTheRowsRaisesTheTableError) {
    CSVReader reader(std::string_view("a,b\nc"));
    EXPECT_EQ(reader.GetData(1, 0), "b");
    EXPECT_EQ(reader.GetData(1, 1), "");  // a short row reads its missing cells as empty
    struct Case {
        int col, row;
        const char* message;
    };
    for (const Case& c : {Case{0, 2, "表数据csvData运行时数据转换错误: 行 2 - 列 0"},
                          Case{0, -1, "表数据csvData运行时数据转换错误: 行 -1 - 列 0"},
                          Case{-1, 0, "表数据csvData运行时数据转换错误: 行 0 - 列 -1"}}) {
        try {
            reader.GetData(c.col, c.row);
            ADD_FAILURE() << "no error for " << c.col << "," << c.row;
        } catch (const GameException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(reader.GetRow(2), std::out_of_range);
    EXPECT_THROW(reader.GetRow(-1), std::out_of_range);
}

}  // namespace
