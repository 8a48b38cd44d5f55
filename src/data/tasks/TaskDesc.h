#pragma once
#include <string>

#include "config/FieldValue.h"

/// The texts of achievement and pool-task rows.
class TaskDesc {
public:
    /// The progress, "/" and the target.
    static std::string ProTargetStr(int progress, int target) { return std::to_string(progress) + "/" + std::to_string(target); }
    /// Progress over target; 0 without a target.
    static float ProTarget(int progress, int target) {
        return target != 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f;
    }
    /// A main stage as the player reads it: its chapter, "-" and the stage id mod 100.
    static std::string StageLabel(int stageId);
    /// The `Des` text formatted with one argument per `Args` cell, in order, then `target`.
    /// A cell that is not a whole number, or is negative, gives an empty argument; others
    /// give names where the type names a role, quality, building, item or equipment.
    /// `poolRow`: a pool task's level event shows a stage id in cell 1 as its label.
    static std::string Of(int desId, int taskTP, const config::StringList& args, int target, bool poolRow);

    // The same for an achievement or pool-task row, which may be missing (null).
    template <class Row>
    static int TypeOf(const Row* row) { return row ? row->TaskTP : 0; }
    template <class Row>
    static std::string ProTargetStrOf(int progress, const Row* row) { return ProTargetStr(progress, row ? row->Target : 0); }
    template <class Row>
    static float ProTargetOf(int progress, const Row* row) { return ProTarget(progress, row ? row->Target : 0); }
    template <class Row>
    static std::string DescOf(const Row* row, bool poolRow) {
        return row ? Of(row->Des, row->TaskTP, row->Args, row->Target, poolRow) : std::string();
    }
};
