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
    /// Designers' errors (list lengths that do not match, an unknown operator, a position
    /// the event does not carry) are logged with the row id and count as false at their
    /// position; the rest of the row is still evaluated.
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
