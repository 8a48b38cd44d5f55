#pragma once

/// The listing order of achievements and pool tasks: complete unclaimed first, then the
/// rest by `Order`, claimed last; ties by `Order`.
class TaskListOrder {
public:
    static constexpr int Key(bool complete, bool claimed, int order) {
        if (claimed) return 10000;
        return complete ? -1 : order;
    }
    /// Whether the task (keyA, orderA) lists before (keyB, orderB).
    static constexpr bool Before(int keyA, int orderA, int keyB, int orderB) {
        return keyA != keyB ? keyA < keyB : orderA < orderB;
    }
};
