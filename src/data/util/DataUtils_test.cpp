/*
 * Checks which calls on the nested dictionary add keys, and how the sample row parses and rejects
 * its list text.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/util/MultiKeyDictionary.h"
#include "data/util/PlayerDataExample.h"
#include "engine/testing/EngineTest.h"

namespace {

class DataUtilsTest : public engine::testing::EngineTest {};

TEST_F(DataUtilsTest, ReadingANewOuterKeyAddsItWithAnEmptyInnerMap) {
    MultiKeyDictionary<int, std::string, int> d;
    // `operator[]` inserts 7 here, while `ContainsKey` uses `find`, so asking for 8 below adds
    // nothing.
    EXPECT_TRUE(d[7].empty());
    EXPECT_TRUE(d.contains(7));
    EXPECT_FALSE(d.ContainsKey(7, "a"));
    d[7]["a"] = 1;
    EXPECT_TRUE(d.ContainsKey(7, "a"));
    EXPECT_FALSE(d.ContainsKey(8, "a"));
    EXPECT_FALSE(d.contains(8));
}

TEST_F(DataUtilsTest, ItemsTextAppendsAndBadPartsChangeNothing) {
    PlayerDataExample row;
    EXPECT_EQ(row.Items(), "");
    // Empty text returns before the list is created, so it stays absent rather than empty.
    row.SetItems("");
    EXPECT_FALSE(row._Items.has_value());
    row.SetItems("1;2");
    row.SetItems("3");
    EXPECT_EQ(row._Items, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(row.Items(), "1;2;3");
    // The 4 parses, but it is dropped together with the bad part, so the list does not become
    // "1;2;3;4".
    row.SetItems("4;x");
    EXPECT_EQ(row.Items(), "1;2;3");
    EXPECT_TRUE(Logged("not an integer: x"));
}

}  // namespace
