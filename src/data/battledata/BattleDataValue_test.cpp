/*
 * Checks that numbers a member cannot hold are refused, both through a whole buff file and on
 * `InRange` alone. The fixture registers a minimal element kind, points the packaged folder into
 * the test's temporary folder, and writes each JSON text to a file there before loading it by id.
 * The log lines are then counted to show that each refused member is reported once.
 */
#include "data/battledata/BattleDataValue.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/battledata/BattleElementRegistry.h"
#include "data/battledata/BuffEditorDic.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

/// A buff element with only the members every buff element has.
struct PlainBuffElement : BuffElementDataBase {
    std::shared_ptr<BuffActionElementInterface> GetAction() override { return nullptr; }
};

class BattleDataValueTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleElementRegistry::Regist<PlainBuffElement>("PlainBuffElement");
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
    }
    std::shared_ptr<BuffData> LoadBuff(int id, const std::string& text) {
        const std::filesystem::path path = tempDir + "/packaged/Config/BuffData/" + std::to_string(id) + ".bin";
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before `Item` looks for the file.
        std::ofstream(path) << text;
        return BuffEditorDic().Item(id);
    }
};

// A number that the member cannot hold leaves the member at its default with a data error;
// the rest of the file still loads. Whole members cut a fraction toward zero.
TEST_F(BattleDataValueTest, NumbersOutsideTheMembersRangeKeepTheDefaultAndAreLogged) {
    struct Case {
        // Spliced into the JSON as text, so its spelling picks the branch of `InRange`: 2147483647
        // parses as an integer, 3e9 as a floating-point number.
        const char* number;
        bool intFits;
        int asInt;
        bool floatFits;
        float asFloat;
    };
    const Case cases[] = {
        {"1e300", false, 0, false, 0},
        {"-1e300", false, 0, false, 0},
        {"4294967297", false, 0, true, 4294967297.0f},
        {"3e9", false, 0, true, 3e9f},
        {"-3e9", false, 0, true, -3e9f},
        {"2147483647", true, 2147483647, true, 2147483647.0f},
        {"-2147483648", true, -2147483647 - 1, true, -2147483648.0f},
        {"7.9", true, 7, true, 7.9f},
        {"-7.9", true, -7, true, -7.9f},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The count below is for one case, so the lines of the case before must go.
        engine::Console::ClearLines();
        const std::string n = c.number;
        auto buff = LoadBuff(id++, R"({"Des":"ok","BuffID":)" + n + R"(,"LifeTime":)" + n +
                                       R"(,"ElementIniteArray":[{"$type":"PlainBuffElement","CurLevel":)" + n + "}]}");
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->Des, "ok");
        EXPECT_EQ(buff->BuffID, c.asInt);
        EXPECT_FLOAT_EQ(buff->LifeTime, c.asFloat);
        ASSERT_EQ(buff->ElementIniteArray.size(), 1u);
        EXPECT_EQ(buff->ElementIniteArray[0]->CurLevel, c.asInt);
        // Two int members (BuffID, CurLevel) and one float (LifeTime) take the number: 1e300 fits
        // neither type and logs 3 lines, 3e9 logs 2.
        const std::size_t expected = (c.intFits ? 0 : 2) + (c.floatFits ? 0 : 1);
        EXPECT_EQ(LinesWith("超出范围").size(), expected);
        if (!c.intFits) {
            EXPECT_TRUE(Logged("策划数据错误: " + BattleDataFile::FileUri(BuffEditorDic::Folder, id - 1) + " 的 BuffID"));
            // The element's own members are reported under its type name, since its `Read` passes
            // `TypeName` as the source.
            EXPECT_TRUE(Logged("策划数据错误: PlainBuffElement 的 CurLevel"));
        }
    }
}

TEST_F(BattleDataValueTest, WideMembersTakeWhatNarrowOnesCannot) {
    const data::JsonValue big = data::JsonValue::parse("4294967297");
    EXPECT_EQ(BattleDataValue::InRange<std::int64_t>(big), 4294967297LL);
    EXPECT_EQ(BattleDataValue::InRange<int>(big), std::nullopt);
    // A plain cast would turn -1 into 4294967295.
    EXPECT_EQ(BattleDataValue::InRange<std::uint32_t>(data::JsonValue::parse("-1")), std::nullopt);
    EXPECT_EQ(BattleDataValue::InRange<double>(data::JsonValue::parse("1e300")), 1e300);
    EXPECT_EQ(BattleDataValue::InRange<float>(data::JsonValue::parse("1e300")), std::nullopt);
}

}  // namespace
