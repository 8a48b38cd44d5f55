#include "data/battledata/BattleSkillData.h"

#include <gtest/gtest.h>

#include <set>

#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleElementRegistry.h"
#include "engine/testing/EngineTest.h"

namespace {

/// A skill element read and written by hand, whose `Damage` grows with the level.
struct HandWrittenElement : BattleSkillElementBase {
    float Damage = 1;
    void Read(const data::JsonValue& json) override {
        BattleSkillElementBase::Read(json);
        BattleDataValue::Read(json, "Damage", Damage, TypeName);
    }
    void Write(data::JsonValue& json) const override {
        BattleSkillElementBase::Write(json);
        json["Damage"] = Damage;
    }
    void SetDataLevel(const BattleElementData& master) override {
        Damage = static_cast<const HandWrittenElement&>(master).Damage + UpRota * static_cast<float>(CurLevel);
        if (UpLanguageID >= 1) AddUpDes("d" + std::to_string(Damage));
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override { return nullptr; }
};

/// A skill element whose file form is its member list.
struct ListedElement : BattleElementFields<ListedElement, BattleSkillElementBase> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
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
    reference->FromID = 9;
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
            EXPECT_EQ(element->OwnerSkill(), copy.get());
            elements.insert(element.get());
        }
    }
    EXPECT_EQ(elements.size(), 2 * copies.size()) << "no two copies share an element";
    EXPECT_EQ(master->CurLevel(), 0);
}

}  // namespace
