/*
 * Loads one-row tables and checks the amount that results and the error logged for it. The cases
 * cover a normal value, both bounds and a value beyond each.
 */
#include "config/SpawnConfig.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace {

class SpawnConfigTest : public engine::testing::EngineTest {};

TEST_F(SpawnConfigTest, APreloadAmountOutsideItsBoundIsLoggedWithItsRowAndBounded) {
    const struct {
        const char* cell;
        int amount;
        const char* error;  // null: none
    } cases[] = {
        {"8", 8, nullptr},
        {"0", 0, nullptr},
        {"1000", SpawnConfig::MaxPreloadAmount, nullptr},
        {"100000000", SpawnConfig::MaxPreloadAmount,
         "SpawnConfig ID:3 Battle/Zombie 的PreloadAmount 100000000 超出0到1000，按1000预先生成"},
        {"-5", 0, "SpawnConfig ID:3 Battle/Zombie 的PreloadAmount -5 超出0到1000，按0预先生成"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // Log lines add up over the cases, so each case counts only the lines it adds.
        const std::size_t before = LinesWith("PreloadAmount").size();
        // Three header lines precede the data and their text does not matter; the cells of the
        // fourth line fill the fields in `ConfigColumns` order.
        SpawnConfig::SetString(std::string("h\nh\nh\n3,Enemy,Battle/Zombie,") + c.cell + "\n");
        // Parsing the table also runs `CheckRow`, so the test never calls it directly.
        SpawnConfig::SetValue();
        const SpawnConfig* row = SpawnConfig::GetConfigByID(3);
        // Stops the test here when the row is missing, since the next line reads through the
        // pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->PreloadAmount, c.amount);
        EXPECT_EQ(LinesWith("PreloadAmount").size() - before, c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(Logged(c.error));
        }
    }
}

}  // namespace
