/*
 * Runs the battle data path from files written into a temporary folder, through the caches that
 * read them, to the managers that hand out levelled copies. Two fake kinds, registered before each
 * test, stand for a skill element and a passive condition, so expected values follow from simple
 * arithmetic. The tests rely on three stages: a file becomes one shared master, a copy is levelled
 * from that master, and a returned copy waits in a pool for a later request. Many checks count log
 * lines, because reporting an error once is part of the behaviour tested.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/roles/EquipmentManager.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattleElementRegistry.h"
#include "data/battledata/BuffEditorDic.h"
#include "data/battledata/PassiveSkillEditorDic.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

/// A stand-in for a skill element kind: one value that grows with the level and shows
/// in the skill's level texts.
struct FakeDamageElement : BattleSkillElementBase {
    float Damage = 1;
    void Read(const data::JsonValue& json) override {
        BattleSkillElementBase::Read(json);
        Damage = json.value("Damage", Damage);
    }
    void Write(data::JsonValue& json) const override {
        BattleSkillElementBase::Write(json);
        json["Damage"] = Damage;
    }
    // Scales from the master's value, not from its own, so levelling a reused copy does not
    // compound: master damage 2 at level 2 gives 2 * (2 + 1) = 6 and the text "d6". `CurLevel`
    // must already hold the new level, and the master must be of this same type because the cast
    // is unchecked.
    void SetDataLevel(const BattleElementData& master) override {
        Damage = static_cast<const FakeDamageElement&>(master).Damage * static_cast<float>(CurLevel + 1);
        AddUpDes("d" + std::to_string(static_cast<int>(Damage)));
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override { return nullptr; }
};

/// A stand-in for a passive condition kind.
struct FakeCondition : BattleConBaseData {
    void SetDataLevel(const BattleElementData&) override {
        // Writes through the back link, so the owner must be linked before a condition with `isUp`
        // is levelled.
        if (isUp) ParentPassiveSkillData->AddUpDes("c" + std::to_string(CurLevel));
    }
};

class BattleDataTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A type name must be registered before a file naming it is read, otherwise the entry is
        // skipped as unknown.
        BattleElementRegistry::Regist<FakeDamageElement>("FakeDamageElement");
        BattleElementRegistry::Regist<FakeCondition>("FakeCondition");
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
    }
    void WriteFile(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = tempDir + "/packaged/" + relative;
        std::filesystem::create_directories(path.parent_path());
        // Opening the stream truncates an existing file, which lets a test replace the data of an
        // id halfway through.
        std::ofstream(path) << text;
    }
    // Removing a file that does not exist is no error here; the call just returns false.
    void RemoveFile(const std::string& relative) { std::filesystem::remove(tempDir + "/packaged/" + relative); }
};

// Three entries, one usable: a registered kind, an unknown type name and an entry without a type.
// The tests that load this file expect a single element with damage 2.
const char* SkillFile = R"({"ConfigId":7,"SkillSpceTime":10,"SkillSpceTimeRota":1,"LauncherData":{"SkillBullet":
    {"SkillElements":[{"$type":"FakeDamageElement","Damage":2},{"$type":"NotAnElement"},{"Damage":3}]}}})";

}  // namespace

TEST_F(BattleDataTest, FileIsReadOnceAndAMissOrBadFileIsReportedOnceUntilTheCacheIsDisposed) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
        const char* error;
    } cases[] = {
        {"missing", nullptr, "no file"},
        {"not json", "not json", "不是数据对象"},
        {"a member of the wrong type", R"({"ConfigId":"seven"})", "读不出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkillEditorDic dic;
        RemoveFile("Config/BattleSkillData/0.bin");  // "0.bin"
        if (c.text) WriteFile("Config/BattleSkillData/0.bin", c.text);
        // Log lines pile up over the cases, so each case compares the count with its own starting
        // point.
        const std::size_t before = LinesWith(c.error).size();
        for (int request = 0; request < 3; ++request) EXPECT_EQ(dic.Item(0), nullptr);
        EXPECT_EQ(LinesWith(c.error).size() - before, 1u) << "read and reported once";
        EXPECT_TRUE(Logged("Config/BattleSkillData/0.bin"));

        // The file is good from here on, so a null answer can only come from the remembered
        // failure.
        WriteFile("Config/BattleSkillData/0.bin", SkillFile);
        EXPECT_EQ(dic.Item(0), nullptr) << "not read again before the cache is disposed";
        dic.Dispose();
        auto first = dic.Item(0);
        ASSERT_NE(first, nullptr);
        // With the file gone, the same pointer can only come from the cache.
        RemoveFile("Config/BattleSkillData/0.bin");
        EXPECT_EQ(dic.Item(0), first);
        dic.Dispose();
        EXPECT_TRUE(dic.item.empty());
    }
    EXPECT_EQ(BattleDataFile::FileUri(SkillEditorDic::Folder, 12).substr(0, 7), "file://");
}

TEST_F(BattleDataTest, ACopyOfAReplacedMasterIsNeitherHandedOutNorTakenBack) {
    WriteFile("Config/BattleSkillData/7.bin", SkillFile);
    SkillManager& skills = SkillManager::Instance();
    auto old = skills.GetBattleSkillData(7, 2, 1);
    ASSERT_NE(old, nullptr);
    skills.RecoveryBattleSkillData(old);
    // The request asks for the same id and star as the returned copy, so the pool can serve it.
    auto held = skills.GetBattleSkillData(7, 2, 1);
    ASSERT_EQ(held, old) << "the spare is handed out again";
    skills.RecoveryBattleSkillData(held);
    auto inFlight = skills.GetBattleSkillData(7, 2, 1);
    ASSERT_EQ(inFlight, old);

    // The data is read again: a new master of the same id, with other values.
    WriteFile("Config/BattleSkillData/7.bin", R"({"ConfigId":7,"SkillSpceTime":10,"SkillSpceTimeRota":1,
        "LauncherData":{"SkillBullet":{"SkillElements":[{"$type":"FakeDamageElement","Damage":5}]}}})");
    // Emptying the cache forces the next request to read the rewritten file, which makes a new
    // master while `inFlight` still belongs to the old one.
    skills.m_BattleSkillDataDic.Dispose();
    auto fresh = skills.GetBattleSkillData(7, 2, 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // Damage 5 from the new file at level 2 is 5 * 3 = 15; a copy of the old master would show 6.
    EXPECT_EQ(static_cast<FakeDamageElement&>(*fresh->LauncherData.SkillBullet.SkillElements[0]).Damage, 15);
    skills.RecoveryBattleSkillData(inFlight);
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(7), 0u) << "a copy of the old master goes nowhere";
    skills.RecoveryBattleSkillData(fresh);
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(7), 1u);
    // The new master's copy does go back into use, and the changed last argument, 3 instead of 1,
    // does not prevent that.
    EXPECT_EQ(skills.GetBattleSkillData(7, 2, 3), fresh);
}

TEST_F(BattleDataTest, OnlyRegisteredTypeNamesBuildElements) {
    WriteFile("Config/BattleSkillData/7.bin", SkillFile);
    // The dictionary is a temporary; the skill lives on through the shared pointer it returned.
    auto skill = SkillEditorDic().Item(7);
    ASSERT_NE(skill, nullptr);
    const auto& elements = skill->LauncherData.SkillBullet.SkillElements;
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(static_cast<FakeDamageElement&>(*elements[0]).Damage, 2);
    EXPECT_EQ(LinesWith("策划数据错误").size(), 2u);  // the unknown name and the nameless entry
    EXPECT_TRUE(Logged("NotAnElement"));

    // A condition named in a skill's list, or an element in a condition list, is of the
    // wrong family: skipped, as an unknown name is.
    WriteFile("Config/BattleSkillData/8.bin", R"({"LauncherData":{"SkillBullet":{"SkillElements":
        [{"$type":"FakeCondition"},{"$type":"FakeDamageElement","NextMsgIndex":"next"},{"$type":"FakeDamageElement"}]}}})");
    // Of the three entries, the condition is of another family and "next" cannot be read as an
    // index, so just the last one is kept. The rest of the skill still loads.
    auto mixed = SkillEditorDic().Item(8);
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->LauncherData.SkillBullet.SkillElements.size(), 1u) << "a member of the wrong kind skips its element";
    EXPECT_TRUE(Logged("\"FakeDamageElement\" 读不出"));
    EXPECT_TRUE(Logged("\"FakeCondition\" 不属于这个列表"));
    // The same family check seen from the other side: a skill element inside a condition list.
    WriteFile("Config/PassiveConData/8.bin", R"({"ConBaseOrList":[{"$type":"FakeDamageElement"}]})");
    EXPECT_TRUE(PassiveSkillEditorDic().Item(8)->ConBaseOrList.empty());

    WriteFile("Config/BuffData/5.bin", R"({"BuffID":"five"})");
    EXPECT_EQ(BuffEditorDic().Item(5), nullptr);  // a member of the wrong type is a data error too
}

// The count is accepted up to `MaxBulletNum`, as the 100 and 101 cases show. A value outside the
// range becomes 1 rather than the nearest limit, and the skill itself still loads. The 3e9 case
// lies beyond a 32-bit int, and its log line must show the number as written, not a wrapped one.
TEST_F(BattleDataTest, ASkillWithoutItsLauncherOrWithABulletCountOutOfRangeIsLoggedAndFiresOne) {
    struct Case {
        const char* launcher;  // null: no member
        int bulletNum;
        const char* error;     // null: none
    } cases[] = {
        {R"({"BulletNum":3})", 3, nullptr},
        {R"({"BulletNum":100})", BattleSkillLauncherData::MaxBulletNum, nullptr},
        {nullptr, 1, "缺少 LauncherData"},
        {R"("launcher")", 1, "缺少 LauncherData"},
        {R"({"BulletNum":2000000000})", 1, "的 BulletNum = 2000000000 超出范围"},
        {R"({"BulletNum":101})", 1, "的 BulletNum = 101 超出范围"},
        {R"({"BulletNum":0})", 1, "的 BulletNum = 0 超出范围"},
        {R"({"BulletNum":-3})", 1, "的 BulletNum = -3 超出范围"},
        {R"({"BulletNum":3e9})", 1, "的 BulletNum = 3000000000"},
    };
    int id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launcher ? c.launcher : "no launcher");
        const std::size_t before = LinesWith("策划数据错误").size();
        // The leading comma belongs to the optional part, so the case without a launcher still
        // gives valid JSON, such as {"ConfigId":42}.
        const std::string launcher = c.launcher ? std::string(R"(,"LauncherData":)") + c.launcher : "";
        const std::string text = R"({"ConfigId":)" + std::to_string(id) + launcher + "}";
        WriteFile("Config/BattleSkillData/" + std::to_string(id) + ".bin", text);
        auto skill = SkillEditorDic().Item(id++);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->LauncherData.BulletNum, c.bulletNum);
        // Exactly one line for a bad launcher and none for a good one, so a single mistake is not
        // reported at several stages.
        EXPECT_EQ(LinesWith("策划数据错误").size() - before, c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(Logged(c.error));
        }
    }
}

TEST_F(BattleDataTest, AMissingKeyKeepsTheDefaultAndFileLevelsAreIgnored) {
    // Level, caster and level texts are runtime state. The file sets them on purpose at several
    // depths, and the loaded objects must still show level 0 and caster 0.
    WriteFile("Config/BattleSkillData/9.bin", R"({"_level":4,"FromID":3,"UpDesList":["x"],"LauncherData":
        {"_level":4,"SkillBullet":{"_level":4,"SkillElements":[{"$type":"FakeDamageElement"}]}}})");
    auto skill = SkillEditorDic().Item(9);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->SkillSpceTime, 1);
    EXPECT_TRUE(skill->IsDestroyFloorFromDie);
    EXPECT_EQ(skill->CurLevel(), 0);
    EXPECT_EQ(skill->FromID, 0);
    const BattleSkillLauncherData& launcher = skill->LauncherData;
    EXPECT_EQ(launcher.BulletNum, 1);
    EXPECT_EQ(launcher.SpaceTimeRandomMin, 1);
    EXPECT_EQ(launcher.SpaceTimeRandomMax, 1);
    EXPECT_EQ(launcher.DestroyTime, -1);
    EXPECT_EQ(launcher.CurLevel(), 0);
    EXPECT_EQ(launcher.SkillBullet.CurLevel(), 0);
    const BattleSkillElementBase& element = *launcher.SkillBullet.SkillElements.at(0);
    EXPECT_TRUE(element.IsAtionOne);
    EXPECT_EQ(element.StarMsgIndex, -1);
    EXPECT_EQ(element.NextMsgIndex, -1);
    EXPECT_EQ(element.StartMsg, -1);
    // Loading also links each element back to its skill, and the link must point at this very
    // object.
    EXPECT_EQ(element.OwnerSkill(), skill.get());
}

TEST_F(BattleDataTest, EveryCallerGetsALevelledCopyOfItsOwnAndTheMasterStaysAsRead) {
    WriteFile("Config/BattleSkillData/7.bin", SkillFile);
    SkillManager& skills = SkillManager::Instance();
    auto master = skills.GetBattleSkillData(7);
    // Without a star the manager hands out the shared master itself, not a copy.
    EXPECT_EQ(skills.GetBattleSkillData(7), master);

    // Star 0 too: a copy written by its user must not reach the master.
    auto zero = skills.GetBattleSkillData(7, 0, 1);
    ASSERT_NE(zero, master);
    EXPECT_EQ(zero->CurLevel(), 0);
    EXPECT_EQ(zero->FromID, 1);
    zero->LauncherData.BulletNum = 9;
    EXPECT_EQ(master->LauncherData.BulletNum, 1);
    // Returning the master must pool nothing; as a spare it could be levelled in place, changing
    // the values every later copy starts from.
    skills.RecoveryBattleSkillData(master);
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(7), 0u);

    auto copy = skills.GetBattleSkillData(7, 2, 42);
    EXPECT_EQ(copy->CurLevel(), 2);
    EXPECT_EQ(copy->LauncherData.CurLevel(), 2);
    EXPECT_EQ(copy->LauncherData.SkillBullet.SkillElements[0]->CurLevel, 2);
    EXPECT_EQ(copy->FromID, 42);
    // At level 2 the time 10 is divided by 3, giving about 3.33, while its level text reads "4".
    EXPECT_FLOAT_EQ(copy->SkillSpceTime, 10.0f / 3);
    // The cool-down text first, then the elements' texts in list order.
    EXPECT_EQ(copy->UpDesList, (std::vector<std::string>{"4", "d6"}));
    EXPECT_EQ(static_cast<FakeDamageElement&>(*copy->LauncherData.SkillBullet.SkillElements[0]).Damage, 6);
    EXPECT_EQ(master->SkillSpceTime, 10);
    EXPECT_TRUE(master->UpDesList.empty());

    // Returned twice, pooled once: it must not go to two callers.
    skills.RecoveryBattleSkillData(copy);
    // The second return leaves one spare and logs a line; the copy stays valid in the pool.
    skills.RecoveryBattleSkillData(copy);
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(7), 1u);
    EXPECT_TRUE(Logged("returned twice"));

    // A spare already at the level comes back as it is, credited to its new caster.
    copy->UpDesList.push_back("kept");
    EXPECT_EQ(skills.GetBattleSkillData(7, 2, 9), copy);
    EXPECT_EQ(copy->FromID, 9);
    EXPECT_EQ(copy->UpDesList.back(), "kept");
    EXPECT_NE(skills.GetBattleSkillData(7, 2, 9), copy);  // the pool is empty again

    // A spare at another level is levelled afresh from the master.
    skills.RecoveryBattleSkillData(copy);
    // Level 1 gives a time of 10 / 2 = 5 and damage 2 * 2 = 4. The list holds those two texts
    // alone, so the level 2 texts and the marker were cleared and nothing was scaled from the
    // level 2 values.
    EXPECT_EQ(skills.GetBattleSkillData(7, 1, 5), copy);
    EXPECT_EQ(copy->UpDesList, (std::vector<std::string>{"5", "d4"}));
    EXPECT_EQ(copy->LauncherData.SkillBullet.SkillElements[0]->CurLevel, 1);
}

TEST_F(BattleDataTest, PassiveAndEquipmentDataLoadThroughTheirManagers) {
    WriteFile("Config/PassiveConData/3.bin",
              R"({"ConfigId":3,"ConBaseAndList":[{"$type":"FakeCondition","isUp":true}],"ConBaseOrList":[
                  {"$type":"FakeCondition","isUp":true},{"$type":"FakeCondition"}]})");
    WriteFile("Config/EquipmentData/4.bin", R"({"m_id":4,"m_type":2,"m_curConfig":{"icon":"Equip_4"}})");
    auto passive = SkillManager::Instance().GetPassiveSkillData(3, 1, 0);
    ASSERT_NE(passive, nullptr);
    EXPECT_EQ(passive->ConBaseAndList.size(), 1u);
    EXPECT_EQ(passive->ConBaseAndList[0]->CurLevel, 1);
    // The back link must name the copy, not the master, or the level texts would land in the
    // shared object.
    EXPECT_EQ(passive->ConBaseOrList[1]->ParentPassiveSkillData, passive.get());
    // Three conditions give two texts, because the last one leaves `isUp` at its default of false.
    EXPECT_EQ(passive->UpDesList, (std::vector<std::string>{"c1", "c1"}));  // AND list, then OR list
    auto action = EquipmentManager::Instance().GetEquipmentAction(4);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->m_curConfig.at("icon"), "Equip_4");
    // Each role gets an instance of its own from the one cached file object.
    auto other = EquipmentManager::Instance().GetEquipmentAction(4);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, action);
    EXPECT_EQ(other->m_curConfig, action->m_curConfig);
    // The cached file object is not handed out either, so a role that changes its instance leaves
    // the source as it was.
    EXPECT_NE(EquipmentManager::Instance().m_EquipmentActionDataDic.Item(4), action);
}

// A chain that points an element at itself is named once, when the file is read, and not
// again for the copies each cast levels; an element that would start itself for good ends
// its chain instead.
TEST_F(BattleDataTest, AChainPointingAtItselfIsReportedOnceWhenItsFileIsRead) {
    // The first element only leads to message 5 and is an ordinary chain. The second starts on 5
    // and sends 5 with `IsAtionOne` off, so it would restart itself. The third does the same with
    // 6 but keeps the one-shot default.
    WriteFile("Config/BattleSkillData/8.bin", R"({"ConfigId":8,"LauncherData":{"SkillBullet":{"SkillElements":[
        {"$type":"FakeDamageElement","StarMsgIndex":0,"NextMsgIndex":5},
        {"$type":"FakeDamageElement","StarMsgIndex":5,"NextMsgIndex":5,"IsAtionOne":false},
        {"$type":"FakeDamageElement","StarMsgIndex":6,"NextMsgIndex":6}]}}})");
    SkillManager& skills = SkillManager::Instance();
    const std::shared_ptr<BattleSkillData> master = skills.GetBattleSkillData(8);
    ASSERT_NE(master, nullptr);
    // Three stars make three levelled copies, which would multiply the reports if the chains were
    // checked per copy.
    for (int star : {1, 2, 3}) EXPECT_NE(skills.GetBattleSkillData(8, star, 0), nullptr);
    const std::string file = BattleDataFile::FileUri("Config/BattleSkillData/", 8);
    EXPECT_EQ(
        LinesWith(file + " 的 SkillElements[1] FakeDamageElement 的 NextMsgIndex = 5 指向自己的开始消息, 会无限循环")
            .size(),
        1u);
    EXPECT_EQ(LinesWith(file +
                        " 的 SkillElements[2] FakeDamageElement 的 NextMsgIndex = 6 指向自己的开始消息 (元素只触发一次")
                  .size(),
              1u);
    // The total of two shows that the first element raised no report and that the copies added
    // none.
    EXPECT_EQ(LinesWith("策划数据错误").size(), 2u);
    const auto& elements = master->LauncherData.SkillBullet.SkillElements;
    EXPECT_EQ(elements[0]->NextMsgIndex, 5);
    // The repeating element has its next index reset to -1 in the master, so the copies levelled
    // from it inherit the ended chain.
    EXPECT_EQ(elements[1]->NextMsgIndex, -1);
    EXPECT_EQ(elements[2]->NextMsgIndex, 6) << "a one-shot element only passes its id on to the others";
}
