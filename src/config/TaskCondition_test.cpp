/*
 * Checks the condition language through both entry points: the list-based Evaluate, reached by the
 * Eval helper, and the Passes methods of parsed rows. Many cases run in both dialects, so a rule
 * that holds for one alone shows up. The tests also read the log, since a badly formed row is
 * reported and still yields a result.
 */
#include "config/TaskCondition.h"

#include <gtest/gtest.h>

#include "config/AchievementTaskConfig.h"
#include "config/TaskPoolConfig.h"
#include "engine/testing/EngineTest.h"

namespace {

class TaskConditionTest : public engine::testing::EngineTest {};

using Dialect = TaskCondition::Dialect;
using config::StringList;

// Fixes the table name and row id 9, which the expected log lines below contain.
bool Eval(Dialect d, StringList args, StringList rel, StringList log, std::vector<int> event) {
    return TaskCondition::Evaluate(d, args, rel, log, event, "AchievementTaskConfig", 9);
}

TEST_F(TaskConditionTest, OperatorsCompareTheArgumentWithTheOperand) {
    struct Case {
        const char* op;
        int argument;
        bool expected;
    };
    // The last two entries are unknown operators: "NE" fails although 6 differs from 5, and "e"
    // fails although the values are equal, so matching is case-sensitive.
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
        // 10 is a prefix of 101 but not a whole piece.
        EXPECT_FALSE(Eval(d, {"101|102"}, {"C"}, {}, {10}));
    }
}

TEST_F(TaskConditionTest, DialectsDifferOnNegativeAndNonIntegerOperands) {
    // Pool tasks: a negative operand matches anything; achievements compare it.
    EXPECT_TRUE(Eval(Dialect::Pool, {"-1"}, {"E"}, {}, {42}));
    // 42 < -1 is false, so only the rule for negative operands can make this pass.
    EXPECT_TRUE(Eval(Dialect::Pool, {"-1"}, {"L"}, {}, {42}));
    EXPECT_FALSE(Eval(Dialect::Achievement, {"-1"}, {"E"}, {}, {42}));
    EXPECT_TRUE(Eval(Dialect::Achievement, {"-1"}, {"E"}, {}, {-1}));
    // A non-integer operand: 0 for achievements, false for pool tasks.
    EXPECT_TRUE(Eval(Dialect::Achievement, {"x"}, {"E"}, {}, {0}));
    EXPECT_TRUE(Eval(Dialect::Achievement, {""}, {"G"}, {}, {1}));
    EXPECT_FALSE(Eval(Dialect::Pool, {"x"}, {"E"}, {}, {0}));
    // Only "C" splits on bars. Under "E" the list is a non-integer operand, so listing 101 does
    // not help.
    EXPECT_FALSE(Eval(Dialect::Pool, {"101|102"}, {"E"}, {}, {101}));
}

TEST_F(TaskConditionTest, LogicalOperatorsCombineLeftToRightWithoutPrecedence) {
    const StringList args{"1", "2", "3"}, rel{"E", "E", "E"};
    // Each name spells the truths of the three positions against operands 1, 2, 3: fft is 0, 0, 3,
    // where only the last is equal.
    const std::vector<int> fft{0, 0, 3}, tft{1, 0, 3}, tff{1, 0, 0}, ttf{1, 2, 0};
    const StringList andOr{"AND", "OR"}, orAnd{"OR", "AND"};
    EXPECT_TRUE(Eval(Dialect::Pool, args, rel, andOr, fft));   // (F AND F) OR T
    // If AND bound tighter, this would be T OR (F AND F) and pass; failing shows the left-to-right
    // fold.
    EXPECT_FALSE(Eval(Dialect::Pool, args, rel, orAnd, tff));  // (T OR F) AND F
    EXPECT_TRUE(Eval(Dialect::Pool, args, rel, orAnd, tft));   // (T OR F) AND T
    // Missing entries combine as AND; other text skips its position.
    EXPECT_FALSE(Eval(Dialect::Pool, args, rel, {"AND"}, ttf));
    // The first two positions give true, and the third, 0 against 3, is never compared because
    // "XOR" is neither AND nor OR.
    EXPECT_TRUE(Eval(Dialect::Pool, args, rel, {"AND", "XOR"}, ttf));
    // A condition without operands passes even for an event without arguments.
    EXPECT_TRUE(Eval(Dialect::Pool, {}, {}, {}, {}));
}

TEST_F(TaskConditionTest, ListLengthMismatchesAreLoggedInEachRowKindsWordsAndEvaluationGoesOn) {
    struct Case {
        Dialect dialect;
        StringList args, rel, log;
        std::vector<int> event;
        bool expected;
        const char* relMessage;  // null: no such line
        const char* logMessage;
    };
    const Case cases[] = {
        // One operator short: the second position is false, so AND fails.
        {Dialect::Achievement, {"1", "2"}, {"E"}, {"AND"}, {1, 2}, false,
         "achieve.Config.Args.Count != achieve.Config.RelOps.Count . ID:9", nullptr},
        {Dialect::Pool, {"1", "2"}, {"E"}, {"OR"}, {1, 2}, true, "task.Config.Args.Count != task.Config.RelOps.Count . ID:9",
         nullptr},
        // No logical operator: still evaluated, the missing one combines as AND.
        {Dialect::Achievement, {"1", "2"}, {"E", "E"}, {}, {1, 2}, true, nullptr,
         "achieve.Config.Args.Count != achieve.Config.LogOps.Count + 1 , ID:9"},
        {Dialect::Pool, {"1"}, {"E"}, {"AND"}, {1}, true, nullptr,
         "task.Config.Args.Count != task.Config.LogOps.Count + 1 , ID:9"},
        // Both at once.
        {Dialect::Pool, {"1", "2"}, {"E"}, {}, {1, 2}, false, "task.Config.Args.Count != task.Config.RelOps.Count . ID:9",
         "task.Config.Args.Count != task.Config.LogOps.Count + 1 , ID:9"},
    };
    for (const auto& c : cases) {
        // Drops the lines of the previous case, which would otherwise satisfy the searches below.
        engine::Console::ClearLines();
        EXPECT_EQ(Eval(c.dialect, c.args, c.rel, c.log, c.event), c.expected) << c.args.size() << c.rel.size();
        // Searches for the part both dialects share, so a null relMessage means the line is absent
        // in either wording; the full text is checked next.
        EXPECT_EQ(Logged("RelOps.Count"), c.relMessage != nullptr);
        if (c.relMessage) {
            EXPECT_TRUE(Logged(c.relMessage));
        }
        // The same pair of checks for the logical operators, whose expected count is one less than
        // the operands'.
        EXPECT_EQ(Logged("LogOps.Count + 1"), c.logMessage != nullptr);
        if (c.logMessage) {
            EXPECT_TRUE(Logged(c.logMessage));
        }
    }
}

TEST_F(TaskConditionTest, WellFormedRowsLogNothingAndNeverReadPastTheEvent) {
    EXPECT_TRUE(Eval(Dialect::Achievement, {"1", "2"}, {"E", "E"}, {"AND"}, {1, 2}));
    // Both length messages contain "Count", so one search rules out both.
    EXPECT_FALSE(Logged("Count"));
    // An unknown relational operator is simply false.
    EXPECT_FALSE(Eval(Dialect::Achievement, {"1"}, {"EQ"}, {}, {1}));
    EXPECT_FALSE(Logged("Count"));
    // A position the event lacks is false there, logged with the row id.
    EXPECT_FALSE(Eval(Dialect::Achievement, {"1", "2"}, {"E", "E"}, {"AND"}, {1}));
    // The number in the line is how many arguments the event had, here 1, not the position that
    // was missing.
    EXPECT_TRUE(Logged("AchievementTaskConfig 9 任务条件配置错误: 事件参数只有1个"));
    // The first position is already true, so OR never asks for the second argument the event
    // lacks.
    EXPECT_TRUE(Eval(Dialect::Pool, {"1", "2"}, {"E", "E"}, {"OR"}, {1}));
}

TEST_F(TaskConditionTest, RowsEvaluateInTheirOwnDialect) {
    // Three heading lines come before the data row. Both tables get the same condition, operands 1
    // and -1 with "E" joined by AND, so differing results can come only from the dialect.
    AchievementTaskConfig::SetString("h\nh\nh\n4001,1,1,1,0,2,1;-1,E;E,AND,5,101,50,1\n");
    TaskPoolConfig::SetString("h\nh\nh\n5002,0,0,2,0,0,2,1;-1,E;E,AND,3,100,1000,2,10,1,,0\n");
    // The achievement compares 100003 with -1 and fails.
    EXPECT_FALSE(AchievementTaskConfig::GetConfigByID(4001)->Passes({1, 100003}));
    // The pool task takes -1 as matching anything, which leaves 1 against 1 to decide.
    EXPECT_TRUE(TaskPoolConfig::GetConfigByID(5002)->Passes({1, 100003}));
    // The first operand still counts: 3 is not 1.
    EXPECT_FALSE(TaskPoolConfig::GetConfigByID(5002)->Passes({3, 100003}));
}

TEST_F(TaskConditionTest, ProgressStaysWithinZeroAndTarget) {
    EXPECT_EQ(TaskCondition::AddProgress(3, 4, 10), 7);
    EXPECT_EQ(TaskCondition::AddProgress(8, 4, 10), 10);
    EXPECT_EQ(TaskCondition::AddProgress(2, -5, 10), 0);
    // 2 + 2147483647 does not fit an int, so this holds only if the sum is formed in a wider type
    // before clamping.
    EXPECT_EQ(TaskCondition::AddProgress(2, 2147483647, 10), 10);
}

}  // namespace
