#include "config/CharacterActionConfig.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace {

class CharacterActionConfigTest : public engine::testing::EngineTest {};

TEST_F(CharacterActionConfigTest, ANegativeMoveSpeedIsLoggedWithItsRowAndTakenAsItsSize) {
    const struct {
        const char* speeds;
        float min, max;
        std::size_t errors;
    } cases[] = {
        {"2,3", 2, 3, 0},
        {"0,0", 0, 0, 0},
        {"-2,3", 2, 3, 1},
        {"-2,-4", 2, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speeds);
        const std::size_t before = LinesWith("CharacterActionConfig ID:7101").size();
        CharacterActionConfig::SetString(std::string("h\nh\nh\n7101,1,0,0,") + c.speeds +
                                         ",0,0,1,0.5,1.2,1,6,0.5,0,0\n");
        CharacterActionConfig::SetValue();
        const CharacterActionConfig* row = CharacterActionConfig::GetConfigByID(7101);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->MoveSpeedMin, c.min);
        EXPECT_EQ(row->MoveSpeedMax, c.max);
        EXPECT_EQ(LinesWith("CharacterActionConfig ID:7101").size() - before, c.errors);
    }
    EXPECT_TRUE(Logged("CharacterActionConfig ID:7101 的MoveSpeedMin -2 小于0，按2移动"));
}

}  // namespace
