#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/EquipmentManager.h"
#include "data/SkillManager.h"
#include "data/battledata/BattleElementRegistry.h"
#include "data/battledata/BuffEditorDic.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

/// A stand-in for a skill element kind: one value that grows with the level.
struct FakeDamageElement : BattleElementData {
    float Damage = 1;
    void Read(const data::JsonValue& json) override {
        BattleElementData::Read(json);
        Damage = json.value("Damage", Damage);
    }
    void Write(data::JsonValue& json) const override {
        BattleElementData::Write(json);
        json["Damage"] = Damage;
    }
    void SetDataLevel(const BattleElementData& master) override {
        Damage = static_cast<const FakeDamageElement&>(master).Damage * static_cast<float>(CurLevel + 1);
    }
};

class BattleDataTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleElementRegistry::Regist<FakeDamageElement>("FakeDamageElement");
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
    }
    void WriteFile(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = tempDir + "/packaged/" + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void RemoveFile(const std::string& relative) { std::filesystem::remove(tempDir + "/packaged/" + relative); }
};

const char* SkillFile = R"({"ConfigId":7,"SkillSpceTime":10,"SkillSpceTimeRota":1,"LauncherData":{"SkillBullet":
    {"SkillElements":[{"$type":"FakeDamageElement","Damage":2},{"$type":"NotAnElement"},{"Damage":3}]}}})";

}  // namespace

TEST_F(BattleDataTest, FileIsReadOnceAndAMissOrBadFileIsTriedAgain) {
    SkillEditorDic dic;
    EXPECT_EQ(dic.Item(0), nullptr);  // "0.bin"
    EXPECT_TRUE(Logged("Config/BattleSkillData/0.bin"));
    WriteFile("Config/BattleSkillData/0.bin", "not json");
    EXPECT_EQ(dic.Item(0), nullptr);
    EXPECT_TRUE(Logged("策划数据错误"));
    WriteFile("Config/BattleSkillData/0.bin", SkillFile);
    auto first = dic.Item(0);
    ASSERT_NE(first, nullptr);
    RemoveFile("Config/BattleSkillData/0.bin");
    EXPECT_EQ(dic.Item(0), first);
    EXPECT_EQ(BattleDataFile::FileUri(SkillEditorDic::Folder, 12).substr(0, 7), "file://");
    dic.Dispose();
    EXPECT_TRUE(dic.item.empty());
}

TEST_F(BattleDataTest, OnlyRegisteredTypeNamesBuildElements) {
    WriteFile("Config/BattleSkillData/7.bin", SkillFile);
    auto skill = SkillEditorDic().Item(7);
    ASSERT_NE(skill, nullptr);
    const auto& elements = skill->LauncherData.SkillBullet.SkillElements;
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(static_cast<FakeDamageElement&>(*elements[0]).Damage, 2);
    EXPECT_EQ(LinesWith("策划数据错误").size(), 2u);  // the unknown name and the nameless entry
    EXPECT_TRUE(Logged("NotAnElement"));

    WriteFile("Config/BuffData/5.bin", R"({"BuffID":"five"})");
    EXPECT_EQ(BuffEditorDic().Item(5), nullptr);  // a member of the wrong type is a data error too
}

TEST_F(BattleDataTest, SkillManagerHandsOutTheTemplateAtStarZeroAndPoolsStarCopies) {
    WriteFile("Config/BattleSkillData/7.bin", SkillFile);
    SkillManager& skills = SkillManager::Instance();
    auto master = skills.GetBattleSkillData(7);
    EXPECT_EQ(skills.GetBattleSkillData(7), master);
    EXPECT_EQ(skills.GetBattleSkillData(7, 0, 1), master);
    skills.RecoveryBattleSkillData(master);
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(7), 0u);

    auto copy = skills.GetBattleSkillData(7, 2, 42);
    ASSERT_NE(copy, master);
    EXPECT_EQ(copy->CurLevel(), 2);
    EXPECT_EQ(copy->FromID, 42);
    EXPECT_FLOAT_EQ(copy->SkillSpceTime, 10.0f / 3);
    EXPECT_EQ(copy->UpDesList, std::vector<std::string>{"4"});
    EXPECT_EQ(static_cast<FakeDamageElement&>(*copy->LauncherData.SkillBullet.SkillElements[0]).Damage, 6);
    EXPECT_EQ(master->SkillSpceTime, 10);  // the template is untouched
    skills.RecoveryBattleSkillData(copy);
    EXPECT_EQ(skills.GetBattleSkillData(7, 2, 9), copy);
    EXPECT_EQ(copy->FromID, 42);  // handed out as it was
}

TEST_F(BattleDataTest, PassiveAndEquipmentDataLoadThroughTheirManagers) {
    WriteFile("Config/PassiveConData/3.bin",
              R"({"ConfigId":3,"ConBaseAndList":[{"$type":"FakeDamageElement"}],"ConBaseOrList":null})");
    WriteFile("Config/EquipmentData/4.bin", R"({"m_id":4,"m_type":2,"m_curConfig":{"icon":"Equip_4"}})");
    auto passive = SkillManager::Instance().GetPassiveSkillData(3, 1, 0);
    ASSERT_NE(passive, nullptr);
    EXPECT_EQ(passive->ConBaseAndList.size(), 1u);
    EXPECT_EQ(passive->ConBaseAndList[0]->CurLevel, 1);
    auto action = EquipmentManager::Instance().GetEquipmentAction(4);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->m_curConfig.at("icon"), "Equip_4");
    EXPECT_EQ(EquipmentManager::Instance().GetEquipmentAction(4), action);
}
