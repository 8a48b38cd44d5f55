#pragma once
#include <vector>

#include "config/FieldValue.h"

struct TaskGameState;

/// Synthetic progress events built from the game state, that give an achievement or a
/// pool task its starting progress: each is an event array as the senders raise them
/// (element 0 the increment, then the condition arguments), to be checked against the
/// row's condition like any event.
class TaskStateEvents {
public:
    /// Which consumer asks: some level counts exist for achievements only.
    enum class Consumer { Achievement, Pool };

    /// The events for a row of type `taskTP` (an achievement or pool-task type) with
    /// condition cells `args`. A cell that is missing or not an integer reads as -1 (no
    /// threshold). Types without a state rule give none.
    static std::vector<std::vector<int>> Build(Consumer consumer, int taskTP, const config::StringList& args,
                                               const TaskGameState& state);
};
