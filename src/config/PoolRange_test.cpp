/*
 * Tests how PoolRange expands, replaces and cuts id ranges, and how the day tabs of a task pool
 * share out the resulting ids.
 */
#include "config/PoolRange.h"

#include <gtest/gtest.h>

#include "config/TaskByPoolConfig.h"
#include "engine/testing/EngineTest.h"

namespace {

class PoolRangeTest : public engine::testing::EngineTest {};

using Ints = std::vector<int>;

TEST_F(PoolRangeTest, CustomIdsReplaceTheInclusiveRange) {
    EXPECT_EQ(PoolRange::Ids(5001, 5004, {}, "T", 1), (Ints{5001, 5002, 5003, 5004}));
    EXPECT_EQ(PoolRange::Ids(5001, 5004, {5004, 5002}, "T", 1), (Ints{5004, 5002}));
    EXPECT_EQ(PoolRange::Ids(7, 7, {}, "T", 1), (Ints{7}));
    EXPECT_TRUE(PoolRange::Ids(5004, 5001, {}, "T", 1).empty());
}

TEST_F(PoolRangeTest, AnOverwideRangeIsCutAndLogged) {
    auto ids = PoolRange::Ids(1, 2147483647, {}, "TaskByPoolConfig", 3);
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(PoolRange::MaxRangeSize));
    // The range starts at 1, so the last id kept equals the limit.
    EXPECT_EQ(ids.back(), PoolRange::MaxRangeSize);
    EXPECT_TRUE(Logged("TaskByPoolConfig 3 池ID范围过大"));
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(PoolRange::Ids(-2147483647 - 1, -2147483647 - 1, {}, "T", 1).size(), 1u);
}

TEST_F(PoolRangeTest, DayTabsTakeConsecutiveTasks) {
    // Three header lines come before the rows, and the last cell holds the tab sizes.
    TaskByPoolConfig::SetString("h\nh\nh\n1,5001,5005,,2;1\n2,5001,5002,,1;3;2\n3,5001,5003,,\n");
    auto* pool = TaskByPoolConfig::GetConfigByID(1);
    EXPECT_EQ(pool->DayTabs(), (std::vector<Ints>{{5001, 5002}, {5003}}));  // 5004 and 5005 are in no tab
    EXPECT_EQ(pool->PoolIds().size(), 5u);
    // Sizes 1, 3 and 2 meet only two ids: the second tab gets the one left and the third stays
    // empty.
    EXPECT_EQ(TaskByPoolConfig::GetConfigByID(2)->DayTabs(), (std::vector<Ints>{{5001}, {5002}, {}}));
    EXPECT_TRUE(TaskByPoolConfig::GetConfigByID(3)->DayTabs().empty());
}

}  // namespace
