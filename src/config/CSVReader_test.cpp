/*
 * Pins down how CSVReader cuts text into rows and cells, including line ends, quotes and blank
 * lines, and how it answers indexes outside them. Tables of cases compare whole results through
 * AllRows. A second sweep moves each kind of cut across the 64-byte blocks, where the vector and
 * byte loops must agree. The reader keeps views, so the tests hold the text in a variable or
 * literal while it is read.
 */
#include "config/CSVReader.h"

#include <gtest/gtest.h>

#include "framework/GameException.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// GetRow copies the cells into strings, so the result stays valid after the reader and its text
// are gone.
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
    // One "\r\n" anywhere turns lone feeds into cell text, so "a\r\nb\nc" has two rows. A quoted
    // cell ends at the first piece closing with a quote: in "a"",b" that piece is "a"", which
    // leaves a" as the first cell and b" as the second. A quote still open at the line's end is
    // kept as written.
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

TEST(CSVReader, SplitsTheSameWhereverACutFallsInTheText) {
    // The cuts are found a block of 64 bytes at a time, the text's last part block on its
    // own: each kind of cut at every place of two whole blocks and a part one.
    using Text = std::string (*)(const std::string& a, const std::string& b);
    using Expected = Rows (*)(const std::string& a, const std::string& b);
    struct Kind {
        const char* name;
        Text text;
        Expected rows;
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // of Kind.
    const Kind kinds[] = {
        {"comma", [](auto& a, auto& b) { return a + "," + b; }, [](auto& a, auto& b) { return Rows{{a, b}}; }},
        {"line feed", [](auto& a, auto& b) { return a + "\n" + b; }, [](auto& a, auto& b) { return Rows{{a}, {b}}; }},
        {"blank line", [](auto& a, auto& b) { return a + "\n\n" + b; }, [](auto& a, auto& b) { return Rows{{a}, {b}}; }},
        {"crlf", [](auto& a, auto& b) { return a + "\r\n" + b; }, [](auto& a, auto& b) { return Rows{{a}, {b}}; }},
        {"lone feed of a crlf file", [](auto& a, auto& b) { return a + "\n" + b + "\r\nz"; },
         [](auto& a, auto& b) { return Rows{{a + "\n" + b}, {"z"}}; }},
        {"comma in quotes", [](auto& a, auto& b) { return "\"" + a + "," + b + "\",z"; },
         [](auto& a, auto& b) { return Rows{{a + "," + b, "z"}}; }},
    };
    constexpr std::size_t size = 150;
    for (const Kind& kind : kinds)
        for (std::size_t at = 1; at + 8 < size; ++at) {
            // The two parts always total 142 bytes, so with the separators each text has 143 to
            // 147: two blocks of 64 and a rest. Neither part is ever empty, which would change the
            // expected rows. At 63 the "\r" of a crlf is the last byte of one block and its "\n"
            // the first of the next.
            const std::string a(at, 'a'), b(size - at - 8, 'b');
            const std::string text = kind.text(a, b);
            EXPECT_EQ(AllRows(CSVReader(text)), kind.rows(a, b)) << kind.name << " after " << at << " bytes";
        }
}

TEST(CSVReader, CountsRowsAndTheFirstRowsCells) {
    // The second row is longer on purpose: Colume must answer 2 from the first row, not 5.
    CSVReader reader(std::string_view("a,b\n1,2,3,4,5\n"));
    EXPECT_EQ(reader.Row(), 2);
    EXPECT_EQ(reader.Colume(), 2);

    // An empty text and no text at all must look the same to a caller.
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
    // The cases give the column first, as GetData takes it, while the message names the row first.
    // Row 2 is the first index past the two rows.
    for (const Case& c : {Case{0, 2, "表数据csvData运行时数据转换错误: 行 2 - 列 0"},
                          Case{0, -1, "表数据csvData运行时数据转换错误: 行 -1 - 列 0"},
                          Case{-1, 0, "表数据csvData运行时数据转换错误: 行 0 - 列 -1"}}) {
        try {
            reader.GetData(c.col, c.row);
            // Reached only when GetData returns; without it a call that throws nothing would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << c.col << "," << c.row;
        } catch (const GameException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // GetRow reports a bad row with the standard exception, not the GameException that GetData
    // raises.
    EXPECT_THROW(reader.GetRow(2), std::out_of_range);
    EXPECT_THROW(reader.GetRow(-1), std::out_of_range);
}

}  // namespace
