/*
 * Loads three tutorial steps from text and checks how list and delay cells are read, then looks up
 * an id that does not exist.
 */
#include "config/GuideConfig.h"

#include <gtest/gtest.h>

#include "config/Configs.h"
#include "engine/testing/EngineTest.h"
#include "framework/Formula.h"

namespace {

class GuideConfigTest : public engine::testing::EngineTest {};

TEST_F(GuideConfigTest, ParameterListsAndDelaysReadTheWayTheStepsNeedThem) {
    struct Case {
        const char* params;
        const char* delay;
        config::StringList list;
        float seconds;
    };
    // An empty list cell gives no elements rather than one empty string; an empty or non-numeric
    // delay gives 0.
    const Case cases[] = {
        {"a;b", "0.5", {"a", "b"}, 0.5f},
        {"", "", {}, 0},
        {"2", "soon", {"2"}, 0},
    };
    // The three header lines are placeholders, so the cells have to land by position, not by
    // column name.
    std::string rows = "h\nh\nh\n";
    for (int i = 0; i < 3; ++i)
        rows += std::to_string(i + 1) + ",1,0,3,0," + cases[i].params + ",Cls,1,0,0,1," + cases[i].delay + ",0\n";
    GuideConfig::SetString(rows);
    for (int i = 0; i < 3; ++i) {
        const GuideConfig* g = Formula::GetConfig(Configs::GuideConfigDict(), i + 1);
        // ASSERT ends the test here on null, before the row is dereferenced below.
        ASSERT_NE(g, nullptr) << i;
        EXPECT_EQ(g->CustomParam, cases[i].list) << i;
        EXPECT_EQ(g->Delay, cases[i].seconds) << i;
        EXPECT_EQ(g->UnlockID, 0) << i;  // the last column still lands in its own field
    }
    // A missing id gives null and also logs the table name with the id.
    EXPECT_EQ(Formula::GetConfig(Configs::GuideConfigDict(), 42), nullptr);
    EXPECT_TRUE(Logged("策划策划策划检查！！！配置GuideConfig不存在ID:42"));
}

}  // namespace
