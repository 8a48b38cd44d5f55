#pragma once
#include <string_view>
#include <vector>

#include "config/FieldValue.h"

/// The condition language of achievements and pool tasks: one operand (`Args`) and one
/// relational operator (`RelOps`) per event argument, combined left to right by `LogOps`.
class TaskCondition {
public:
    /// Achievements read a non-integer operand as 0; pool tasks take a negative operand as
    /// always true and a non-integer one as false.
    enum class Dialect { Achievement, Pool };

    /// Whether an event with `eventArgs` passes the condition of row `rowId` of `table`.
    /// List lengths that do not match are logged with the row id in the row kind's words
    /// and the row is still evaluated; a position without an operator or without an event
    /// argument is false (the latter logged), an unknown operator is false.
    static bool Evaluate(Dialect dialect, const config::StringList& args, const config::StringList& relOps,
                         const config::StringList& logOps, const std::vector<int>& eventArgs, std::string_view table,
                         int rowId);

    /// The progress after a passing event: `progress` + `amount`, within 0 and `target`.
    static int AddProgress(int progress, int amount, int target);

    template <class Row>
    static bool Evaluate(Dialect dialect, const Row& row, const std::vector<int>& eventArgs) {
        return Evaluate(dialect, row.Args, row.RelOps, row.LogOps, eventArgs, Row::ConfigName(), row.ID);
    }
};
