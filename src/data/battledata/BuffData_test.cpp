/*
 * Checks how a buff is read from JSON, levelled, copied and pooled. Two small element kinds,
 * registered in `SetUp`, give the buffs something to level. The tests read a master with `Read`,
 * take copies through `Clone` or `CopyData` and compare their numbers and the texts in
 * `UpDesList`; one test covers the number text alone. Copies given back with `Recovery` wait in a
 * pool kept per `BuffID`, so the order of taking and returning decides which object a test gets
 * next.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/account/BuffManager.h"
#include "data/battledata/BattleElementRegistry.h"
#include "data/battledata/BuffData.h"
#include "data/battledata/BuffEditorDic.h"
#include "engine/testing/EngineTest.h"

namespace {

/// A buff element whose `Value` grows by `UpRota` per level and, with `UpLanguageID`,
/// writes "v=value" into the buff's texts.
struct ValueElement : BuffElementDataBase {
    float Value = 0;
    // The base has to read its part too: levelling below uses `UpRota` and `UpLanguageID` from the
    // file.
    void Read(const data::JsonValue& json) override {
        BuffElementDataBase::Read(json);
        BattleDataValue::Read(json, "Value", Value, TypeName);
    }
    void Write(data::JsonValue& json) const override {
        BuffElementDataBase::Write(json);
        json["Value"] = Value;
    }
    // Starts from the value in `database`, not from its own, so levelling a reused copy again does
    // not add up: with 1 and 0.5, level 2 gives 2 and level 3 then gives 2.5, not 3.5. `CurLevel`
    // and `parent` must be set before the call, and `database` must be of the same kind, as the
    // cast is unchecked.
    void SetDataLevel(const BuffElementDataBase& database) override {
        Value = static_cast<const ValueElement&>(database).Value + UpRota * static_cast<float>(CurLevel);
        if (UpLanguageID >= 1) parent->AddUpDes("v=" + BuffData::OneDecimalText(Value));
    }
    std::shared_ptr<BuffActionElementInterface> GetAction() override { return nullptr; }
};

/// A buff element whose file form is its member list.
struct ListedElement : BattleElementFields<ListedElement, BuffElementDataBase> {
    // A template on `Self` lets one list serve const and non-const elements; the base's members go
    // first.
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Value", self.Value);
    }
    std::shared_ptr<BuffActionElementInterface> GetAction() override { return nullptr; }
    float Value = 0;
};

/// An element kind of another family.
struct OtherElement : BattleElementData {};

class BuffDataTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before any JSON is read, because `$type` is looked up by these names.
        BattleElementRegistry::Regist<ValueElement>("ValueElement");
        BattleElementRegistry::Regist<OtherElement>("OtherElement");
        BattleElementRegistry::Regist<ListedElement>("ListedElement");
    }
    // The preview switch is cleared here as well: a failed ASSERT leaves a test before its own
    // reset, and later tests would then get copies at level 0.
    void TearDown() override {
        BuffData::IsEditorPreview = nullptr;
        EngineTest::TearDown();
    }
    static std::shared_ptr<BuffData> Read(const std::string& json) {
        return BuffData::FromJson(data::JsonValue::parse(json), "buff");
    }
};

// The expected life time is `LifeTime` + coefficient * level, the interval `SpaceTime` / (1 +
// coefficient * level). In the first case 10 + 1.5 * 2 = 13, 3 / (1 + 0.25 * 2) = 2 and the
// element's 1 + 0.5 * 2 = 2.
TEST_F(BuffDataTest, LevellingSetsTheTimingThenWritesLifeIntervalAndElementTexts) {
    struct Case {
        const char* file;
        int level;
        float life, space;
        std::vector<std::string> texts;
    };
    // Joined on after a case's own members, which is why each `file` ends in a comma.
    const std::string element = R"("ElementLoopArray":[{"$type":"ValueElement","Value":1,"UpRota":0.5,"UpLanguageID":1}])";
    // The second case has no life coefficient, so 2.25 stays, and its interval 1 / (1 + 1 * 3) =
    // 0.25 shows as "0.3". The third does not ask to show its life time, so its texts begin with
    // the interval. In the last, 1 + -1 * 1 is the divisor of 0.
    const Case cases[] = {
        {R"("LifeTime":10,"LifeTimeUpCoefficient":1.5,"SpaceTime":3,"SpaceTimeCoefficient":0.25,
            "IsShowLifeTime":true,"IsShowSpaceTime":true,)",
         2, 13, 2, {"13", "2", "v=2"}},
        {R"("LifeTime":2.25,"SpaceTime":1,"SpaceTimeCoefficient":1,"IsShowLifeTime":true,"IsShowSpaceTime":true,)", 3,
         2.25f, 0.25f, {"2.3", "0.3", "v=2.5"}},
        {R"("LifeTime":-1,"SpaceTime":4,"SpaceTimeCoefficient":1,"IsShowSpaceTime":true,)", 1, -1, 2, {"2", "v=1.5"}},
        // A divisor of 0 keeps the interval, with a data error.
        {R"("LifeTime":1,"SpaceTime":4,"SpaceTimeCoefficient":-1,"IsShowSpaceTime":true,)", 1, 1, 4, {"4", "v=1.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto master = Read(std::string("{") + c.file + element + "}");
        auto copy = master->Clone();
        copy->SetCurLevel(c.level);
        copy->SetDataLevel(*master, c.level);
        EXPECT_FLOAT_EQ(copy->LifeTime, c.life);
        EXPECT_FLOAT_EQ(copy->SpaceTime, c.space);
        EXPECT_EQ(copy->UpDesList, c.texts);
        // `ValueElement` writes its text through `parent`; a link still naming the master would
        // put the text there.
        EXPECT_EQ(copy->ElementLoopArray.front()->parent, copy.get());
        EXPECT_EQ(copy->ElementLoopArray.front()->CurLevel, c.level);
    }
    // Caused by the last case alone.
    EXPECT_TRUE(Logged("SpaceTimeCoefficient"));
}

// Ties round away from zero: 2.25 is exact in binary and gives "2.3", where rounding half to even
// would give "2.2". A trailing ".0" is dropped, so 10.96 becomes "11", and -0.04 loses its sign
// with its digits.
TEST_F(BuffDataTest, LevelTextsHaveAtMostOneDecimal) {
    const std::pair<float, const char*> cases[] = {{2, "2"},         {2.25f, "2.3"}, {-1.5f, "-1.5"}, {0.04f, "0"},
                                                   {-0.04f, "0"},    {10.96f, "11"}, {0.15f, "0.2"},  {1234.5f, "1234.5"}};
    for (auto [value, text] : cases) EXPECT_EQ(BuffData::OneDecimalText(value), text) << value;
}

TEST_F(BuffDataTest, CopiesStayAtLevelZeroInPreviewsAndReusedCopiesServeTheNewSource) {
    auto master = Read(R"({"BuffID":90,"LifeTime":1,"LifeTimeUpCoefficient":1,"IsShowLifeTime":true})");
    // Users write into what they are given, so even level 0 is a copy of its own.
    auto atZero = BuffData::CopyData(master, 0, 5);
    ASSERT_NE(atZero, master);
    EXPECT_EQ(atZero->CueLevel(), 0);
    EXPECT_EQ(atZero->LifeTime, 1);
    // The preview switch outranks the requested level: 3 is asked for, yet the life time stays 1
    // instead of 4.
    BuffData::IsEditorPreview = [] { return true; };
    auto preview = BuffData::CopyData(master, 3, 5);
    ASSERT_NE(preview, master);
    EXPECT_EQ(preview->CueLevel(), 0);
    EXPECT_EQ(preview->LifeTime, 1);
    // Has to be off before the next copy, which expects level 3.
    BuffData::IsEditorPreview = nullptr;

    auto copy = BuffData::CopyData(master, 3, 5);
    ASSERT_NE(copy, master);
    EXPECT_EQ(copy->CueLevel(), 3);
    EXPECT_EQ(copy->FromID, 5);
    // 1 + 1 * 3.
    EXPECT_EQ(copy->LifeTime, 4);
    EXPECT_EQ(copy->UpDesList, std::vector<std::string>{"4"});
    EXPECT_EQ(master->LifeTime, 1) << "the shared instance keeps its numbers";

    // A marker that levelling would replace. Finding it after reuse shows that a copy wanted at
    // the level it already has only takes the new `FromID`.
    copy->UpDesList = {"kept"};
    BuffData::Recovery(copy);
    auto again = BuffData::CopyData(master, 3, 6);
    EXPECT_EQ(again, copy);
    EXPECT_EQ(again->FromID, 6);
    EXPECT_EQ(again->UpDesList, std::vector<std::string>{"kept"}) << "the same level is not levelled again";
}

// A copy returned from level 2 holds "3" and "v=2" and must be levelled back to "1" and "v=1". A
// brand new copy is at level 0 already but has no texts yet, so an equal level alone is no reason
// to skip levelling.
TEST_F(BuffDataTest, EveryCopyCarriesItsLevelsTextsWhateverThePoolHeldBefore) {
    const struct {
        const char* name;
        std::vector<int> returned;
    } histories[] = {{"a pool never used", {}}, {"a level 2 copy returned", {2}}, {"a level 0 copy returned", {0}}};
    for (const auto& h : histories) {
        SCOPED_TRACE(h.name);
        // A new master per case starts the id's pool afresh.
        auto master = Read(R"({"BuffID":92,"LifeTime":1,"LifeTimeUpCoefficient":1,"IsShowLifeTime":true,
            "ElementLoopArray":[{"$type":"ValueElement","Value":1,"UpRota":0.5,"UpLanguageID":1}]})");
        // The copy goes straight back, so the request after the loop finds it in the pool.
        for (int level : h.returned) BuffData::Recovery(BuffData::CopyData(master, level, 1));
        auto copy = BuffData::CopyData(master, 0, 1);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->UpDesList, (std::vector<std::string>{"1", "v=1"}));
        BuffData::Recovery(copy);
    }
}

TEST_F(BuffDataTest, EveryNewCopyEqualsTheFileFormOfItsMasterWithElementsOfItsOwn) {
    // The first copy of an id goes through the file form; the later ones do not.
    auto master = Read(R"({"BuffID":91,"LifeTime":2,"LifeTimeUpCoefficient":1,"IsShowLifeTime":true,
        "ElementIniteArray":[{"$type":"ListedElement","Value":1.5,"StartDelayTime":0.25,"UpLanguageID":2}],
        "ElementLoopArray":[{"$type":"ValueElement","Value":1,"UpRota":0.5,"UpLanguageID":1}],
        "ElementEndArray":[{"$type":"ListedElement","Value":-3}]})");
    ASSERT_EQ(master->ElementIniteArray.size(), 1u);
    // Not part of the file: a copy starts without it.
    master->ElementIniteArray[0]->equipValue = 7;
    // Holding every copy keeps the pool from serving one twice and keeps element addresses
    // distinct, which the count at the end relies on.
    std::vector<std::shared_ptr<BuffData>> copies;
    std::set<const BuffElementDataBase*> elements;
    for (int fromId : {5, 6, 7}) copies.push_back(BuffData::CopyData(master, 2, fromId));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& copy = copies[i];
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->IsLevelCopy());
        EXPECT_EQ(copy->FromID, 5 + static_cast<int>(i));
        data::JsonValue form = copy->ToJson();
        // The requests differ in `FromID` only (5, 6, 7); with that evened out the whole dumps can
        // be compared.
        form["FromID"] = 5;
        EXPECT_EQ(form.dump(), copies[0]->ToJson().dump());
        // 2 + 1 * 2 = 4 for the life time and 1 + 0.5 * 2 = 2 for the loop element.
        // `ListedElement` has an `UpLanguageID` but no levelling of its own, so it adds no text.
        EXPECT_EQ(copy->UpDesList, (std::vector<std::string>{"4", "v=2"}));
        for (auto lists : {std::pair{&copy->ElementIniteArray, &master->ElementIniteArray},
                           std::pair{&copy->ElementLoopArray, &master->ElementLoopArray},
                           std::pair{&copy->ElementEndArray, &master->ElementEndArray}}) {
            ASSERT_EQ(lists.first->size(), 1u);
            const BuffElementPtr& element = lists.first->front();
            EXPECT_NE(element, lists.second->front());
            EXPECT_EQ(element->parent, copy.get());
            EXPECT_EQ(element->equipValue, 0);
            EXPECT_EQ(element->CurLevel, 2);
            elements.insert(element.get());
        }
    }
    // Three lists of one element in each of three copies make 9.
    EXPECT_EQ(elements.size(), 3 * copies.size()) << "no two copies share an element";
    EXPECT_EQ(master->ElementIniteArray[0]->equipValue, 7);
}

// A bad value falls back to a default and is logged, while the rest of the file still counts, as
// `Order` shows. `OtherElement` is a registered kind but no buff element, so it is dropped and the
// `ValueElement` moves up to the front.
TEST_F(BuffDataTest, ValuesNamingNoMemberAndForeignElementsAreDataErrors) {
    auto d = Read(R"({"BuffID":91,"_level":4,"State":12,"IDEqualTP":9,"OrderEqualTP":-1,"Order":2,
        "ElementIniteArray":[{"$type":"OtherElement"},{"$type":"ValueElement","Value":3,"StartDelayTime":0.5}]})");
    EXPECT_EQ(d->State, 0);
    EXPECT_EQ(d->IDEqualTP, BuffAddIDEqualTP::AloneAdd);
    EXPECT_EQ(d->OrderEqualTP, BuffAddOrderEqualTP::LineUpAdd);
    EXPECT_EQ(d->Order, 2);
    EXPECT_EQ(d->CueLevel(), 0) << "a file cannot make the shared instance a copy";
    ASSERT_EQ(d->ElementIniteArray.size(), 1u);
    EXPECT_EQ(d->ElementIniteArray.front()->StartDelayTime, 0.5f);
    for (const char* key : {"State", "IDEqualTP", "OrderEqualTP", "OtherElement"}) EXPECT_TRUE(Logged(key)) << key;
    EXPECT_TRUE(Logged("策划"));

    // The corrected buff must come through its own file form unchanged.
    auto copy = Read(d->ToJson().dump());
    EXPECT_EQ(copy->ToJson(), d->ToJson());
}

}  // namespace
