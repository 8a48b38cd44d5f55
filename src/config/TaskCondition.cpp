/*
 * Decides whether an event's integer arguments satisfy the condition of a config row, and advances
 * progress counters. Evaluate first reports list lengths that do not fit, then folds one truth per
 * operand from left to right. Truth settles what the dialect makes of the operand text before it
 * turns to Contains or Compare. No state is kept between calls.
 */
#include "config/TaskCondition.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/CellParser.h"
#include "framework/Log.h"

namespace {

void ReportMissingArgument(std::string_view table, int rowId, std::size_t eventSize) {
    Log::Error(std::string(table) + " " + std::to_string(rowId) + " 任务条件配置错误: 事件参数只有" +
                   std::to_string(eventSize) + "个",
               LogColor::red);
}

// The designers' two list-length messages, in each row kind's own words.
void ReportListLengths(TaskCondition::Dialect dialect, std::size_t args, std::size_t relOps, std::size_t logOps,
                       int rowId) {
    const bool pool = dialect == TaskCondition::Dialect::Pool;
    if (args != relOps)
        Log::ErrorF(pool ? "task.Config.Args.Count != task.Config.RelOps.Count . ID:{0}"
                         : "achieve.Config.Args.Count != achieve.Config.RelOps.Count . ID:{0}",
                    rowId);
    if (args != logOps + 1)
        Log::ErrorF(pool ? "task.Config.Args.Count != task.Config.LogOps.Count + 1 , ID:{0}"
                         : "achieve.Config.Args.Count != achieve.Config.LogOps.Count + 1 , ID:{0}",
                    rowId);
}

// True when `argument` in decimal is one of the "|"-separated pieces of `operand`.
bool Contains(std::string_view operand, int argument) {
    const std::string text = std::to_string(argument);
    std::size_t start = 0;
    while (true) {
        std::size_t bar = operand.find('|', start);
        std::string_view piece =
            operand.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        int value = 0;
        // Whole pieces are compared, so 10 does not match "101|102". The parsed comparison also
        // accepts a piece that is spelt differently but reads as the same integer.
        if (piece == text || (config::ParseCell(piece, value) && value == argument)) return true;
        // Tested after the piece, so the last piece, or an operand without any bar, is still
        // compared.
        if (bar == std::string_view::npos) return false;
        start = bar + 1;
    }
}

bool Compare(std::string_view op, int operand, int argument) {
    if (op == "E") return argument == operand;
    if (op == "G") return argument > operand;
    if (op == "L") return argument < operand;
    if (op == "GE") return argument >= operand;
    if (op == "LE") return argument <= operand;
    return false;
}

bool Truth(TaskCondition::Dialect dialect, std::string_view operandText, std::string_view op, int argument) {
    int operand = 0;
    bool isInteger = config::ParseCell(operandText, operand);
    if (dialect == TaskCondition::Dialect::Pool) {
        // Stands before the operator is looked at, so in a pool row "-1" passes with "C" or an
        // unknown operator too.
        if (isInteger && operand < 0) return true;
        if (op == "C") return Contains(operandText, argument);
        return isInteger && Compare(op, operand, argument);
    }
    if (op == "C") return Contains(operandText, argument);
    // Ignores isInteger on purpose of the dialect: operand is still 0 when the text is no integer.
    return Compare(op, operand, argument);
}

}  // namespace

bool TaskCondition::Evaluate(Dialect dialect, const config::StringList& args, const config::StringList& relOps,
                             const config::StringList& logOps, const std::vector<int>& eventArgs,
                             std::string_view table, int rowId) {
    // Returns ahead of the length report, so a row without operands passes silently.
    if (args.empty()) return true;
    ReportListLengths(dialect, args.size(), relOps.size(), logOps.size(), rowId);
    auto truthAt = [&](std::size_t i) {
        // Checked before the event's length, so a position without an operator does not log a
        // missing argument.
        if (i >= relOps.size()) return false;
        if (i >= eventArgs.size()) {
            ReportMissingArgument(table, rowId, eventArgs.size());
            return false;
        }
        return Truth(dialect, args[i], relOps[i], eventArgs[i]);
    };
    bool result = truthAt(0);
    for (std::size_t i = 1; i < args.size(); ++i) {
        // logOps[i - 1] joins the result so far with position i.
        std::string_view op = i - 1 < logOps.size() ? std::string_view(logOps[i - 1]) : "AND";
        if (op == "AND") {
            // Position i is evaluated only when it can change the result; a skipped position logs
            // no missing argument.
            if (result) result = truthAt(i);
        } else if (op == "OR") {
            if (!result) result = truthAt(i);
        }
    }
    return result;
}

int TaskCondition::AddProgress(int progress, int amount, int target) {
    // Summed in 64 bits because progress + amount may exceed int. A negative target is raised to 0
    // below, as clamp needs its lower bound not above its upper one.
    std::int64_t next = std::int64_t{progress} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(next, 0, std::max(target, 0)));
}
