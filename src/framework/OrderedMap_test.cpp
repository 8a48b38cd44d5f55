#include "framework/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Map = NuvoFramework::OrderedMap<int, std::string>;

std::vector<int> Keys(const Map& m) {
    std::vector<int> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

TEST(OrderedMap, IndexingAddsAMissingKeyAtTheEndAndAListKeepsTheFirstOfARepeatedKey) {
    Map m{{3, "c"}, {1, "a"}, {3, "x"}};
    EXPECT_EQ(Keys(m), (std::vector<int>{3, 1}));
    EXPECT_EQ(m.at(3), "c");
    m[1] += "b";
    m[2] = "new";
    EXPECT_EQ(Keys(m), (std::vector<int>{3, 1, 2})) << "a present key keeps its place";
    EXPECT_EQ(m.at(1), "ab");
    EXPECT_TRUE(m.contains(2));
    EXPECT_EQ(m[7], "") << "a missing key reads the default";
    EXPECT_EQ(m.size(), 4u);
}

}  // namespace
