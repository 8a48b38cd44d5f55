#include "config/TaskCondition.h"

#include <gtest/gtest.h>

#include "config/AchievementTaskConfig.h"
#include "config/TaskPoolConfig.h"
#include "engine/testing/EngineTest.h"

namespace {

class TaskConditionTest : public engine::testing::EngineTest {};

using Dialect = TaskCondition::Dialect;
using config::StringList;

bool Eval(Dialect d, StringList args, StringList rel, StringList log, std::vector<int> event) {
    return TaskCondition::Evaluate(d, args, rel, log, event, "AchievementTaskConfig", 9);
}

TEST_F(TaskConditionTest, OperatorsCompareTheArgumentWithTheOperand) {
    struct Case {
        const char* op;
        int argument;
        bool expected;
    };
    const Case cases[] = {{"E", 5, true},  {"E", 6, false},  {"G", 6, true},   {"G", 5, false},
                          {"L", 4, true},  {"L", 5, false},  {"GE", 5, true},  {"GE", 4, false},
                          {"LE", 5, true}, {"LE", 6, false}, {"NE", 6, false}, {"e", 5, false}};
    for (Dialect d : {Dialect::Achievement, Dialect::Pool})
        for (const auto& c : cases) EXPECT_EQ(Eval(d, {"5"}, {c.op}, {}, {c.argument}), c.expected) << c.op;
}

TEST_F(TaskConditionTest, ContainsMatchesAnyListedValueInBothDialects) {
    for (Dialect d : {Dialect::Achievement, Dialect::Pool}) {
        EXPECT_TRUE(Eval(d, {"101|102"}, {"C"}, {}, {101}));
        EXPECT_TRUE(Eval(d, {"101|102"}, {"C"}, {}, {102}));
        EXPECT_FALSE(Eval(d, {"101|102"}, {"C"}, {}, {103}));
        EXPECT_FALSE(Eval(d, {"101|102"}, {"C"}, {}, {10}));
    }
}

TEST_F(TaskConditionTest, DialectsDifferOnNegativeAndNonIntegerOperands) {
    // Pool tasks: a negative operand matches anything; achievements compare it.
    EXPECT_TRUE(Eval(Dialect::Pool, {"-1"}, {"E"}, {}, {42}));
    EXPECT_TRUE(Eval(Dialect::Pool, {"-1"}, {"L"}, {}, {42}));
    EXPECT_FALSE(Eval(Dialect::Achievement, {"-1"}, {"E"}, {}, {42}));
    EXPECT_TRUE(Eval(Dialect::Achievement, {"-1"}, {"E"}, {}, {-1}));
    // A non-integer operand: 0 for achievements, false for pool tasks.
    EXPECT_TRUE(Eval(Dialect::Achievement, {"x"}, {"E"}, {}, {0}));
    EXPECT_TRUE(Eval(Dialect::Achievement, {""}, {"G"}, {}, {1}));
    EXPECT_FALSE(Eval(Dialect::Pool, {"x"}, {"E"}, {}, {0}));
    EXPECT_FALSE(Eval(Dialect::Pool, {"101|102"}, {"E"}, {}, {101}));
}

TEST_F(TaskConditionTest, LogicalOperatorsCombineLeftToRightWithoutPrecedence) {
    const StringList args{"1", "2", "3"}, rel{"E", "E", "E"};
    const std::vector<int> fft{0, 0, 3}, tft{1, 0, 3}, tff{1, 0, 0}, ttf{1, 2, 0};
    const StringList andOr{"AND", "OR"}, orAnd{"OR", "AND"};
    EXPECT_TRUE(Eval(Dialect::Pool, args, rel, andOr, fft));   // (F AND F) OR T
    EXPECT_FALSE(Eval(Dialect::Pool, args, rel, orAnd, tff));  // (T OR F) AND F
    EXPECT_TRUE(Eval(Dialect::Pool, args, rel, orAnd, tft));   // (T OR F) AND T
    // Missing entries combine as AND; other text skips its position.
    EXPECT_FALSE(Eval(Dialect::Pool, args, rel, {"AND"}, ttf));
    EXPECT_TRUE(Eval(Dialect::Pool, args, rel, {"AND", "XOR"}, ttf));
    EXPECT_TRUE(Eval(Dialect::Pool, {}, {}, {}, {}));
}

TEST_F(TaskConditionTest, MalformedRowsAreLoggedWithTheirIdAndNeverCrash) {
    EXPECT_FALSE(Eval(Dialect::Achievement, {"1", "2"}, {"E"}, {"AND"}, {1, 2}));
    EXPECT_TRUE(Logged("AchievementTaskConfig 9 任务条件配置错误: Args 2 RelOps 1 LogOps 1"));
    EXPECT_FALSE(Eval(Dialect::Achievement, {"1"}, {"EQ"}, {}, {1}));
    EXPECT_TRUE(Logged("AchievementTaskConfig 9 任务条件配置错误: RelOps EQ"));
    EXPECT_FALSE(Eval(Dialect::Achievement, {"1", "2"}, {"E", "E"}, {"AND"}, {1}));
    EXPECT_TRUE(Logged("AchievementTaskConfig 9 任务条件配置错误: 事件参数只有1个"));
}

TEST_F(TaskConditionTest, RowsEvaluateInTheirOwnDialect) {
    AchievementTaskConfig::SetString("h\nh\nh\n4001,1,1,1,0,2,1;-1,E;E,AND,5,101,50,1\n");
    TaskPoolConfig::SetString("h\nh\nh\n5002,0,0,2,0,0,2,1;-1,E;E,AND,3,100,1000,2,10,1,,0\n");
    EXPECT_FALSE(AchievementTaskConfig::GetConfigByID(4001)->Passes({1, 100003}));
    EXPECT_TRUE(TaskPoolConfig::GetConfigByID(5002)->Passes({1, 100003}));
    EXPECT_FALSE(TaskPoolConfig::GetConfigByID(5002)->Passes({3, 100003}));
}

TEST_F(TaskConditionTest, ProgressStaysWithinZeroAndTarget) {
    EXPECT_EQ(TaskCondition::AddProgress(3, 4, 10), 7);
    EXPECT_EQ(TaskCondition::AddProgress(8, 4, 10), 10);
    EXPECT_EQ(TaskCondition::AddProgress(2, -5, 10), 0);
    EXPECT_EQ(TaskCondition::AddProgress(2, 2147483647, 10), 10);
}

}  // namespace
