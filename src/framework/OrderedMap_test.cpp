/*
 * Checks that OrderedMap keeps insertion order and finds its keys both by searching the items in
 * order and through the hashed index. Small literal maps cover single operations, a sweep over key
 * steps and counts crosses the sizes where the index is built or grown, and text keys add copying
 * and comparison.
 */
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
    // The third pair repeats key 3, so "x" is ignored and two keys remain.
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

TEST(OrderedMap, FindsEveryKeyInOrderAcrossTheSizeWhereTheIndexStarts) {
    // Small maps are searched in order, larger ones through an index that is built at
    // the ninth key (or at once when reserved) and rebuilt as it fills.
    for (int step : {1, 7, 1000, 1 << 20, -3})
        for (int count : {0, 1, 7, 8, 9, 10, 16, 17, 33, 1000})
            for (bool reserved : {false, true}) {
                const std::string where = "step " + std::to_string(step) + ", " + std::to_string(count) + " keys" +
                                          (reserved ? ", reserved" : "");
                // Unreserved, the ninth key builds 32 slots; at most half may be taken, so the
                // 17th key doubles them to 64 and the 33rd to 128. Several of the counts end right
                // at these keys.
                NuvoFramework::OrderedMap<int, int> m;
                if (reserved) m.Reserve(static_cast<std::size_t>(count));
                std::vector<int> keys;
                for (int i = 0; i < count; ++i) {
                    EXPECT_TRUE(m.Add(i * step, i)) << where;
                    EXPECT_FALSE(m.Add(i * step, -1)) << where << ": a repeated key keeps its first value";
                    keys.push_back(i * step);
                }
                std::vector<int> order;
                for (const auto& [k, v] : m) order.push_back(k);
                EXPECT_EQ(order, keys) << where;
                for (int i = 0; i < count; ++i) {
                    const int* v = m.TryGet(i * step);
                    ASSERT_NE(v, nullptr) << where << ": key " << i * step;
                    EXPECT_EQ(*v, i) << where;
                }
                // The next key of the sequence, not added yet; with step 1 << 20 and 1000 keys it
                // is 1048576000, still within a 32-bit int.
                EXPECT_FALSE(m.ContainsKey(count * step)) << where;
                // The keys are zero or have the step's sign, so this one lies on the other side of
                // zero.
                EXPECT_FALSE(m.ContainsKey(step > 0 ? -1 : 1)) << where;
                // With 8 unreserved keys, this insertion is the ninth and builds the index.
                m.Set(count * step, 5);
                m[count * step + step] = 6;
                EXPECT_EQ(m.size(), static_cast<std::size_t>(count) + 2) << where;
                EXPECT_EQ(m.at(count * step), 5) << where;
                EXPECT_EQ(m.at(count * step + step), 6) << where;
            }
}

TEST(OrderedMap, TextKeysPastTheSmallSizeKeepTheirValuesAndOrder) {
    NuvoFramework::OrderedMap<std::string, int> m, reversed;
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back("key" + std::to_string(i));
    for (int i = 0; i < 20; ++i) m.Add(keys[static_cast<std::size_t>(i)], i);
    for (int i = 19; i >= 0; --i) reversed.Add(keys[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(m.Add("key3", 99));
    m.Set("key12", 120);
    m["key5"] += 50;
    std::vector<std::string> order;
    for (const auto& [k, v] : m) order.push_back(k);
    EXPECT_EQ(order, keys) << "a present key keeps its place";
    EXPECT_EQ(m.at("key3"), 3);
    EXPECT_EQ(m.at("key12"), 120);
    EXPECT_EQ(m.at("key5"), 55);
    EXPECT_THROW(m.at("key20"), std::out_of_range);

    auto copy = m;
    EXPECT_EQ(copy, m);
    // The index stores positions and not addresses, so a copied one is valid for the copied items.
    EXPECT_EQ(copy.at("key19"), 19) << "a copy finds its keys";
    // Brings the values level with `m`, so that order alone tells the two apart.
    reversed.Set("key12", 120);
    reversed.Set("key5", 55);
    EXPECT_FALSE(reversed == m) << "the same pairs in another order are another map";
}

}  // namespace
