/*
 * Tests Formula's config-row lookup, by id in a map and by position in a vector, with the
 * ConfigHooks overrides set in front of the local tables. The fixture's two callbacks answer from
 * its own members and count each question, so a test prepares a server row by filling byId and
 * learns which source answered by comparing pointers. Both callbacks capture the fixture, so
 * TearDown has to remove them before it is destroyed.
 */
#include <map>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/Formula.h"

// A row class of the game's own kind (global namespace), so the messages name it plainly.
struct ItemConfig {
    int ID = 0;
};
struct OtherConfig {
    int ID = 0;
};

namespace {

class FormulaConfigTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConfigHooks::SetOverrides(
            [this](const std::string& table, int id) {
                ++asked;
                auto it = byId.find({table, id});
                // An empty OverrideRow means "no override"; the lookup then goes on to the local
                // table.
                return it == byId.end() ? ConfigHooks::OverrideRow{} : it->second;
            },
            [this](const std::string& table, int index) {
                ++asked;
                return table == "ItemConfig" && index == 0 ? ConfigHooks::OverrideRow{&server, &typeid(ItemConfig)}
                                                           : ConfigHooks::OverrideRow{};
            });
    }
    void TearDown() override {
        ConfigHooks::ClearOverrides();
        EngineTest::TearDown();
    }
    // local and server share ID 1, so only their addresses tell them apart.
    ItemConfig local{1}, server{1}, serverOnly{500};
    OtherConfig wrong{1};
    std::map<std::pair<std::string, int>, ConfigHooks::OverrideRow> byId;
    std::map<int, ItemConfig*> dic{{1, &local}};
    std::vector<ItemConfig*> list{&local};
    int asked = 0;
};

TEST_F(FormulaConfigTest, OverrideWinsEvenForAnIdTheTableLacks) {
    byId[{"ItemConfig", 500}] = {&serverOnly, &typeid(ItemConfig)};
    byId[{"ItemConfig", 1}] = {&server, &typeid(ItemConfig)};
    EXPECT_EQ(Formula::GetConfig(dic, 500), &serverOnly);
    EXPECT_EQ(Formula::GetConfig(dic, 1), &server);
    EXPECT_TRUE(engine::Console::Lines().empty()) << "no error line";
}

TEST_F(FormulaConfigTest, AnIdInNeitherIsLoggedOnceForTheRunAndNull) {
    EXPECT_EQ(Formula::GetConfig(dic, 1), &local);
    // A screen asks every frame: the designer needs the line once, not a full log.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(Formula::GetConfig(dic, 77), nullptr);
        EXPECT_EQ(Formula::GetConfig(dic, 78), nullptr);
    }
    auto lines = LinesWith("策划策划策划检查！！！配置ItemConfig不存在ID:77");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, engine::LogType::Error);
    EXPECT_EQ(LinesWith("配置ItemConfig不存在ID:78").size(), 1u) << "each id has its line";
}

TEST_F(FormulaConfigTest, ByPositionChecksTheRangeBeforeAskingTheOverrides) {
    EXPECT_EQ(Formula::GetConfig(list, 0), &server);
    // The lookup at 0 has already asked the override, so the count restarts here. With one row in
    // the list, -1 and 1 are the nearest positions outside it.
    asked = 0;
    EXPECT_EQ(Formula::GetConfig(list, -1), nullptr);
    EXPECT_EQ(Formula::GetConfig(list, 1), nullptr);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(Logged("配置ItemConfig索引越界-1"));
    EXPECT_TRUE(Logged("配置ItemConfig索引越界1"));
}

TEST_F(FormulaConfigTest, AnOverrideOfAnotherClassIsAProgrammingError) {
    // The type_info names OtherConfig while dic holds ItemConfig; the mismatch throws instead of
    // returning a pointer of the wrong type.
    byId[{"ItemConfig", 1}] = {&wrong, &typeid(OtherConfig)};
    EXPECT_THROW(Formula::GetConfig(dic, 1), std::logic_error);
}

TEST_F(FormulaConfigTest, WithoutHooksTheLocalTableAnswers) {
    ConfigHooks::ClearOverrides();
    EXPECT_EQ(Formula::GetConfig(dic, 1), &local);
    EXPECT_EQ(Formula::GetConfig(list, 0), &local);
    EXPECT_EQ(Formula::GetLanguage(59), "") << "no language table: no text";
}

}  // namespace
