#include "data/tasks/TaskDesc.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineTest.h"
#include "data/tasks/TaskTestTexts.h"

namespace {

using TaskDescTest = engine::testing::EngineTest;

TEST_F(TaskDescTest, CellsBecomeNamesByTypeAndBadCellsBecomeEmpty) {
    // Text id n takes n cells and the target.
    SetTaskTexts({{1, "{0}|{1}"}, {2, "{0}|{1}|{2}"}, {3, "{0}|{1}|{2}|{3}"}, {610100, "coin"}, {610101, "gem"},
                  {700101, "hero"}, {700002, "green"}, {600602, "bank"}, {701001, "axe"}, {511007, "lv2"}});
    const struct {
        int type;
        config::StringList args;
        bool poolRow;
        const char* text;
    } cases[] = {
        {3, {"1", "-1"}, false, "1||5"},                 // a negative cell
        {3, {"x", "2.5"}, true, "||5"},                  // cells that are not whole numbers
        {10, {"100", "101"}, false, "coin|gem|5"},       // items in every cell
        {1, {"1001", "2", "7"}, false, "hero|green|7|5"},
        {11, {"1001", "2", "7"}, true, "hero|green|7|5"},
        {1, {"0", "0", "7"}, false, "||7|5"},            // any role of any quality
        {9, {"11000", "3"}, false, "bank|3|5"},
        {12, {"501", "2"}, false, "axe|lv2|5"},
        {2, {"1", "100002"}, true, "1|1-2|5"},           // a pool row shows the stage
        {2, {"1", "100002"}, false, "1|100002|5"},       // an achievement does not
        {2, {"1", "7"}, true, "1|7|5"},                  // not a stage
        {2, {"100002", "1"}, true, "100002|1|5"},        // only cell 1 is a stage
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskDesc::Of(static_cast<int>(c.args.size()), c.type, c.args, 5, c.poolRow), c.text) << c.type << " " << c.args[0];
    EXPECT_EQ(TaskDesc::Of(99, 3, {"1"}, 5, false), "");  // no text
    EXPECT_FALSE(Logged("没有ID:0")) << "0 is no row to look up";
}

}  // namespace
