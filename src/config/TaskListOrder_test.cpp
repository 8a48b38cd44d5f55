/*
 * Sorts small task lists with TaskListOrder's Key and Before and compares the resulting ids with
 * the expected listing.
 */
#include "config/TaskListOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Task {
    int id;
    // Set independently, so a record may be claimed without being complete.
    bool complete, claimed;
    int order;
};

// Takes the list by value, as sorting reorders it. Each comparison works out both keys afresh and
// passes the order along for ties.
std::vector<int> Listed(std::vector<Task> tasks) {
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) {
        return TaskListOrder::Before(TaskListOrder::Key(a.complete, a.claimed, a.order), a.order,
                                     TaskListOrder::Key(b.complete, b.claimed, b.order), b.order);
    });
    std::vector<int> ids;
    for (const Task& t : tasks) ids.push_back(t.id);
    return ids;
}

TEST(TaskListOrder, CompleteFirstThenByOrderClaimedLast) {
    struct Case {
        const char* what;
        std::vector<Task> tasks;
        std::vector<int> listed;
    };
    // Keys are -1 for complete, the order for open and 10000 for claimed. In the second case they
    // are 10000, 9999 and -1, which lists 3, 2, 1.
    const Case cases[] = {
        {"complete before open, whatever the order", {{1, false, false, 1}, {2, true, false, 9}}, {2, 1}},
        {"claimed after everything, even a complete one",
         {{1, true, true, 1}, {2, false, false, 9999}, {3, true, false, 5}},
         {3, 2, 1}},
        {"ties among complete and among claimed by order",
         {{1, true, false, 7}, {2, true, true, 3}, {3, true, false, 2}, {4, true, true, 1}},
         {3, 1, 4, 2}},
        {"open tasks by order", {{1, false, false, 30}, {2, false, false, 10}, {3, false, false, 20}}, {2, 3, 1}},
        {"a claimed-but-incomplete record still goes last", {{1, false, true, 0}, {2, false, false, 50}}, {2, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Listed(c.tasks), c.listed) << c.what;
}

}  // namespace
