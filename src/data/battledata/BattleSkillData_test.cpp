/*
 * Checks that pooled skill copies match a reference levelled directly from the master, both when
 * several are held at once and when one copy is given back and taken again. Equality is judged on
 * the dumped `ToJson` text, which covers values, levels and level texts but no pointers, so the
 * back links are checked separately. Two small element kinds stand in for real ones, one with its
 * own `Read` and `Write`, the other with a `Fields` list.
 */
#include "data/battledata/BattleSkillData.h"

#include <gtest/gtest.h>

#include <set>

#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleElementRegistry.h"
#include "data/battledata/LevelDataPool.h"
#include "engine/testing/EngineTest.h"

namespace {

/// A skill element read and written by hand, whose `Damage` grows with the level.
struct HandWrittenElement : BattleSkillElementBase {
    float Damage = 1;
    void Read(const data::JsonValue& json) override {
        // The base part comes first, so that shared members such as `UpRota` and `NextMsgIndex`
        // are taken as well.
        BattleSkillElementBase::Read(json);
        BattleDataValue::Read(json, "Damage", Damage, TypeName);
    }
    void Write(data::JsonValue& json) const override {
        BattleSkillElementBase::Write(json);
        json["Damage"] = Damage;
    }
    void SetDataLevel(const BattleElementData& master) override {
        // Starts from the master's `Damage`, so repeated levelling does not add up: 2 + 1.5 * 3 =
        // 6.5 at level 3, then 2 + 1.5 * 5 = 9.5 at level 5. The cast relies on both lists holding
        // the same kind at the same index.
        Damage = static_cast<const HandWrittenElement&>(master).Damage + UpRota * static_cast<float>(CurLevel);
        if (UpLanguageID >= 1) AddUpDes("d" + std::to_string(Damage));
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override { return nullptr; }
};

/// A skill element whose file form is its member list.
struct ListedElement : BattleElementFields<ListedElement, BattleSkillElementBase> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        // Without this call the list would hold `Range` alone, and `Idx` or `StartDelayTime` would
        // be missing from it.
        BattleSkillElementBase::Fields(self, io);
        io("Range", self.Range);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override { return nullptr; }
    float Range = 0;
};

class BattleSkillDataTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The names must equal the "$type" values in the JSON of the tests, and be registered
        // before that JSON is read.
        BattleElementRegistry::Regist<HandWrittenElement>("HandWrittenElement");
        BattleElementRegistry::Regist<ListedElement>("ListedElement");
    }
};

TEST_F(BattleSkillDataTest, EveryPooledCopyEqualsTheFileFormOfItsMasterAndLinksInsideItself) {
    auto master = BattleSkillData::FromJson(data::JsonValue::parse(R"({"ConfigId":41,"Des":"bolt",
        "SkillSpceTime":6,"SkillSpceTimeRota":0.5,"IsDestroyFloorFromDie":false,
        "LauncherData":{"BulletNum":3,"LauncherAngleRange":30,"LauncherSpaceTime":0.2,"DestroyTime":4,
        "SkillBullet":{"SkillElements":[
            {"$type":"HandWrittenElement","Damage":2,"UpRota":1.5,"UpLanguageID":1,"NextMsgIndex":1},
            {"$type":"ListedElement","Idx":1,"Range":2.5,"StartDelayTime":0.25}]}}})"),
                                           "skill");
    ASSERT_EQ(master->LauncherData.SkillBullet.SkillElements.size(), 2u);

    auto reference = master->Clone();
    // `ToJson` writes `FromID`, so the reference needs the same source id as the copies or the
    // texts would differ.
    reference->FromID = 9;
    // The cool-down becomes 6 / (0.5 * 3 + 1) = 2.4, which adds the text "3"; the first element
    // then adds "d6.500000".
    reference->SetDataLevel(*master, 3);
    const std::string expected = reference->ToJson().dump();

    // Held at once, so that each is a new copy.
    std::vector<std::shared_ptr<BattleSkillData>> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(LevelCopies<BattleSkillData>::CopyData(master, 3, 9));
    std::set<const BattleSkillElementBase*> elements;
    for (const auto& copy : copies) {
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->IsLevelCopy());
        EXPECT_EQ(copy->levelMaster.lock(), master);
        EXPECT_EQ(copy->ToJson().dump(), expected);
        EXPECT_EQ(copy->LauncherData.OfSkill, copy.get());
        const BattleSkillBulletData& bullet = copy->LauncherData.SkillBullet;
        EXPECT_EQ(bullet.OfLauncherData, &copy->LauncherData);
        for (std::size_t i = 0; i < bullet.SkillElements.size(); ++i) {
            const BattleSkillElementPtr& element = bullet.SkillElements[i];
            EXPECT_NE(element, master->LauncherData.SkillBullet.SkillElements[i]);
            EXPECT_EQ(element->BulletData, &bullet);
            // Follows the whole chain from element to bullet, launcher and skill, so a link still
            // pointing into another copy or the master fails here.
            EXPECT_EQ(element->OwnerSkill(), copy.get());
            elements.insert(element.get());
        }
    }
    // Three copies of two elements must give six distinct addresses; a shared element would be
    // counted once.
    EXPECT_EQ(elements.size(), 2 * copies.size()) << "no two copies share an element";
    // Levelling the copies must leave the shared master at its initial level.
    EXPECT_EQ(master->CurLevel(), 0);
}

TEST_F(BattleSkillDataTest, ACopyGivenBackIsHandedOutAgainEqualToAFreshOneAtAnyLevel) {
    auto master = BattleSkillData::FromJson(data::JsonValue::parse(R"({"ConfigId":42,"SkillSpceTime":6,
        "SkillSpceTimeRota":0.5,"LauncherData":{"BulletNum":2,"SkillBullet":{"SkillElements":[
            {"$type":"HandWrittenElement","Damage":2,"UpRota":1.5,"UpLanguageID":1},
            {"$type":"ListedElement","Range":2.5}]}}})"),
                                           "skill");
    // Builds the expected text from a new clone at each step, so nothing left over from an earlier
    // level can hide in it.
    const auto fresh = [&](int level, int fromId) {
        auto reference = master->Clone();
        reference->FromID = fromId;
        reference->SetCurLevel(level);
        reference->SetDataLevel(*master, level);
        return reference->ToJson().dump();
    };
    struct Step {
        int level;
        int fromId;
    };
    // The same level again (handed out without levelling), another level, back to none.
    const Step steps[] = {{3, 9}, {3, 4}, {5, 4}, {0, 1}, {5, 2}};
    // Kept for comparing addresses only; it is never dereferenced and owns nothing.
    const BattleSkillData* only = nullptr;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.level) + "/" + std::to_string(step.fromId));
        std::shared_ptr<BattleSkillData> copy = LevelCopies<BattleSkillData>::CopyData(master, step.level, step.fromId);
        ASSERT_TRUE(copy);
        if (!only) only = copy.get();
        EXPECT_EQ(copy.get(), only) << "the copy given back is the one taken";
        EXPECT_EQ(copy->ToJson().dump(), fresh(step.level, step.fromId));
        LevelCopies<BattleSkillData>::Recovery(copy);
    }
    // Five rounds of taking and giving back must leave a single spare under this `ConfigId`, which
    // is the pool key.
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(42), 1u);
}

}  // namespace
