#include "config/CellParser.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>

namespace config {
namespace {

TEST(CellParser, IntegersTakeBlanksAndSignButNoPointOrExponent) {
    struct Case {
        std::string_view cell;
        int value;
        bool ok;
    };
    for (const Case& c :
         {Case{" 7 ", 7, true}, Case{"7.5", 0, false}, Case{"1e3", 0, false}, Case{"+5", 5, true},
          Case{"-12", -12, true}, Case{"\t3\r", 3, true}, Case{"2147483647", 2147483647, true},
          Case{"2147483648", 0, false}, Case{"-2147483649", 0, false}, Case{"", 0, false}, Case{" ", 0, false},
          Case{"1,000", 0, false}, Case{"+-1", 0, false}, Case{"12a", 0, false}, Case{"- 1", 0, false},
          Case{"-999999999", -999999999, true}, Case{"0042", 42, true}, Case{"-", 0, false}, Case{"-0", 0, true},
          Case{"1234567890", 1234567890, true}, Case{"-2147483648", -2147483648, true}, Case{"1-", 0, false}}) {
        int v = -99;
        EXPECT_EQ(ParseCell(c.cell, v), c.ok) << c.cell;
        EXPECT_EQ(v, c.value) << c.cell;
    }
    std::int64_t big = 0;
    EXPECT_TRUE(ParseCell(" 9000000000 ", big));
    EXPECT_EQ(big, 9000000000LL);
}

TEST(CellParser, FloatsTakeExponentPointAndGroupSeparators) {
    struct Case {
        std::string_view cell;
        double value;
        bool ok;
    };
    for (const Case& c :
         {Case{"1e3", 1000, true}, Case{"1,000.5", 1000.5, true}, Case{" -2.25 ", -2.25, true}, Case{"+.5", 0.5, true},
          Case{"5.", 5, true}, Case{"1.5E-1", 0.15, true}, Case{"1,2,3", 123, true}, Case{",5", 0, false},
          Case{"1.0,5", 0, false}, Case{"", 0, false}, Case{".", 0, false}, Case{"1e", 0, false}, Case{"inf", 0, false},
          Case{"nan", 0, false}, Case{"1e400", 0, false}, Case{"0x10", 0, false}, Case{"1e+2", 100, true},
          Case{"-1,000.5e+1", -10005, true}, Case{"+-1", 0, false}, Case{"1,", 1, true}, Case{"-", 0, false}}) {
        double d = -99;
        EXPECT_EQ(ParseCell(c.cell, d), c.ok) << c.cell;
        EXPECT_DOUBLE_EQ(d, c.value) << c.cell;
    }
    float f = -1;
    EXPECT_FALSE(ParseCell("1e39", f));  // beyond single precision
    EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(ParseCell("0.1", f));
    EXPECT_EQ(f, 0.1f);
}

// Plain decimals take a shorter way than the other shapes; they must round as the full
// conversion does, in double and in single precision.
TEST(CellParser, PlainDecimalsReadExactlyAsTheFullConversion) {
    std::uint64_t seed = 12345;
    auto next = [&] { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; };
    for (int i = 0; i < 20000; ++i) {
        const std::size_t length = 1 + (next() >> 33) % 17;
        std::string cell = (next() >> 40) % 4 == 0 ? "-" : "";
        for (std::size_t d = 0; d < length; ++d) cell += static_cast<char>('0' + (next() >> 35) % 10);
        const std::size_t point = (next() >> 36) % (length + 2);
        if (point <= length) cell.insert(cell.size() - point, ".");
        double expected = 0;
        std::from_chars(cell.data(), cell.data() + cell.size(), expected);
        double d = -99;
        float f = -99;
        ASSERT_TRUE(ParseCell(cell, d)) << cell;
        ASSERT_TRUE(ParseCell(cell, f)) << cell;
        EXPECT_EQ(d, expected) << cell;
        EXPECT_EQ(f, static_cast<float>(expected)) << cell;
    }
}

TEST(CellParser, ListsKeepEveryPieceAndAnEmptyCellIsAnEmptyList) {
    struct Case {
        std::string_view cell;
        IntList value;
    };
    for (const Case& c : {Case{"1;;3", {1, 0, 3}}, Case{"1;2;", {1, 2, 0}}, Case{"", {}}, Case{" ", {0}},
                          Case{"4", {4}}, Case{";", {0, 0}}}) {
        IntList v{42};
        ParseCell(c.cell, v);
        EXPECT_EQ(v, c.value) << c.cell;
    }
    FloatList floats;
    ParseCell("0.1;-0.25;x", floats);
    EXPECT_EQ(floats, (FloatList{0.1f, -0.25f, 0.0f}));
    StringList texts;
    ParseCell("a;;b", texts);
    EXPECT_EQ(texts, (StringList{"a", "", "b"}));
    ParseCell("", texts);
    EXPECT_TRUE(texts.empty());
}

TEST(CellParser, MapsTakeKeyAndValueOfEachPair) {
    IntIntMap m;
    EXPECT_TRUE(ParseCell("1|2;3|4", m));
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at(1), 2);
    EXPECT_EQ(m.at(3), 4);
    EXPECT_TRUE(ParseCell("1|2|9", m));
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(m.at(1), 2);
    // Insertion order, not key order.
    ParseCell("9|1;2|1", m);
    EXPECT_EQ(m.begin()->first, 9);

    // Broken pairs: the pair without "|" (also the final ";") is skipped, a repeated key keeps its last value.
    EXPECT_FALSE(ParseCell("1|2;", m));
    EXPECT_EQ(m.size(), 1u);
    EXPECT_FALSE(ParseCell("5|1;5|7", m));
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(m.at(5), 7);
    EXPECT_TRUE(ParseCell("", m));
    EXPECT_TRUE(m.empty());

    IntFloatMap f;
    ParseCell("2|0.5;3|x", f);
    EXPECT_EQ(f.at(2), 0.5f);
    EXPECT_EQ(f.at(3), 0.0f);
    StringIntMap s;
    ParseCell(" a |3", s);
    EXPECT_EQ(s.at(" a "), 3);
}

TEST(CellParser, Vector3NeedsThreeNumbers) {
    engine::Vector3 v = ParseVector3Text("(1, 2, 3)");
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 2);
    EXPECT_EQ(v.z, 3);
    v = ParseVector3Text("(-0.5,1e1,2,9)");
    EXPECT_EQ(v.x, -0.5f);
    EXPECT_EQ(v.y, 10);
    for (std::string_view bad : {"(1, 2)", "", "()", "(1, x, 3)", "(1,,3)"})
        EXPECT_THROW(ParseVector3Text(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace config
