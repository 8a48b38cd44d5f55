#include "data/battledata/BattleElementFields.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "data/battledata/BattleConBaseData.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "data/battledata/BuffData.h"
#include "data/battledata/CharacterElementDataBase.h"
#include "engine/testing/EngineTest.h"

namespace {

struct SkillElement : BattleSkillElementBase {
    std::shared_ptr<BattleSkillActionInterface> GetAction() override { return nullptr; }
};
struct CharacterElement : CharacterElementDataBase {
    std::shared_ptr<CharacterActionElementInterface> GetAction() override { return nullptr; }
};
struct BuffElement : BuffElementDataBase {
    std::shared_ptr<BuffActionElementInterface> GetAction() override { return nullptr; }
};

/// A kind with a list of its own on top of its base's, as the battle's kinds have.
struct ListedSkillElement : BattleElementFields<ListedSkillElement, SkillElement> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("Name", self.Name);
        io("Speed", self.Speed);
    }
    std::string Name;
    float Speed = 0;
};

using BattleElementFieldsTest = engine::testing::EngineTest;

// Each class, given every member away from its default, writes back the very object it
// read: the same keys, in the file's order, with the same values. A member read but not
// written, written under another key or narrowed on the way would break the round trip.
TEST_F(BattleElementFieldsTest, EveryMemberSurvivesWriteAndReadInTheFilesOrder) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<BattleElementData>()> make;
        data::JsonValue file;
    };
    const Case cases[] = {
        {"condition", [] { return std::make_unique<BattleConBaseData>(); },
         {{"CurLevel", 3}, {"isUp", true}}},
        {"skill element", [] { return std::make_unique<SkillElement>(); },
         {{"CurLevel", 3}, {"Idx", 4}, {"IsAtionOne", false}, {"StartMsg", 2}, {"StarMsgIndex", 5},
          {"NextMsgIndex", 6}, {"UpLanguageID", 7}, {"StartDelayTime", 0.5}, {"EndDelayTime", 1.25},
          {"UpRota", -2.5}, {"equipValue", 0.75}}},
        {"character element", [] { return std::make_unique<CharacterElement>(); },
         {{"CurLevel", 3}, {"IsAtionOne", false}, {"StartTP", 2}, {"StarActionMsg", 8}, {"NextActionMsg", 9},
          {"StartDelayTime", 0.5}, {"UpRota", 1.5}}},
        {"buff element", [] { return std::make_unique<BuffElement>(); },
         {{"CurLevel", 3}, {"StartDelayTime", 0.5}, {"NextDelayTime", 2.25}, {"UpRota", 1.5}, {"UpLanguageID", 1}}},
        {"kind with its own list", [] { return std::make_unique<ListedSkillElement>(); },
         {{"CurLevel", 3}, {"Idx", 4}, {"IsAtionOne", false}, {"StartMsg", 2}, {"StarMsgIndex", 5},
          {"NextMsgIndex", 6}, {"UpLanguageID", 7}, {"StartDelayTime", 0.5}, {"EndDelayTime", 1.25},
          {"UpRota", -2.5}, {"equipValue", 0.75}, {"Name", "arc"}, {"Speed", 12.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = c.make();
        element->Read(c.file);
        data::JsonValue written = data::JsonValue::object();
        element->Write(written);
        EXPECT_EQ(written, c.file);

        auto again = c.make();
        again->Read(written);
        data::JsonValue rewritten = data::JsonValue::object();
        again->Write(rewritten);
        EXPECT_EQ(rewritten, c.file);
    }
}

// A kind's own members and its base's go through the same range check: a number out of
// range is a designer error and keeps the default; the other members still load.
TEST_F(BattleElementFieldsTest, AKindsOwnListReadsThroughTheRangeCheck) {
    ListedSkillElement element;
    element.TypeName = "ListedSkillElement";
    element.Read({{"Speed", 1e300}, {"Idx", 1e300}, {"Name", "arc"}});
    EXPECT_EQ(element.Speed, 0);
    EXPECT_EQ(element.Idx, 0);
    EXPECT_EQ(element.Name, "arc");
    EXPECT_TRUE(element.IsAtionOne);
    EXPECT_EQ(element.NextMsgIndex, -1);
    EXPECT_EQ(LinesWith("超出范围").size(), 2u);
    EXPECT_TRUE(Logged("策划数据错误: ListedSkillElement 的 Speed"));
    EXPECT_TRUE(Logged("策划数据错误: ListedSkillElement 的 Idx"));
}

}  // namespace
