/*
 * Runs behaviour graphs from file to pooled copy. Each test writes its graph files below a
 * temporary directory, fetches them through `CharacterManager` and compares element tags, object
 * identity and logged lines. The manager's cache lasts through a test, so a file written after its
 * id was first asked for is not seen until the cache is disposed.
 */
#include "data/battledata/CharacterData.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/roles/CharacterManager.h"
#include "data/battledata/BattleElementRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

/// A behaviour kind with one member of its own; it hands out no actions here.
struct TagCharacterData : CharacterElementDataBase {
    std::string Tag;
    void Read(const data::JsonValue& json) override {
        CharacterElementDataBase::Read(json);
        BattleDataValue::Read(json, "Tag", Tag, TypeName);
    }
    void Write(data::JsonValue& json) const override {
        CharacterElementDataBase::Write(json);
        json["Tag"] = Tag;
    }
    std::shared_ptr<CharacterActionElementInterface> GetAction() override { return nullptr; }
};

// "-" marks a null slot, so that lists can be compared with their gaps. The cast is unchecked: the
// graphs here may hold no behaviour kind but `TagCharacterData`.
std::string Tag(const CharacterElementPtr& e) { return e ? static_cast<TagCharacterData&>(*e).Tag : "-"; }
std::vector<std::string> Tags(const std::vector<CharacterElementPtr>& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(Tag(e));
    return out;
}

class CharacterDataTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleElementRegistry::Regist<TagCharacterData>("TagCharacterData");
        // A known kind that is no behaviour element, so it is refused for its family and not for
        // an unknown name.
        BattleElementRegistry::Regist<BattleElementData>("SomeSkillElement");
        // Must come before the first load, so that graphs are read from where `WriteGraph` puts
        // them.
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
    }
    // Replaces an existing file of the same id, which the reload test uses.
    void WriteGraph(int id, const std::string& text) {
        const std::filesystem::path path = tempDir + "/packaged/Config/CharacterData/" + std::to_string(id) + ".bin";
        // `ofstream` creates files but no directories.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything loads it.
        std::ofstream(path) << text;
    }
    static CharacterManager& Characters() { return CharacterManager::Instance(); }
};

// Holds one entry for each way to lose an element, between two good ones: unknown kind, mistyped
// member, foreign kind and a plain null. Places 1 to 4 thus become null, and "b" must still be at
// place 5.
const char* Graph = R"({"Des":"walker","EnemyID":7,"Level":0,
  "ElementMsgArray":[{"$type":"TagCharacterData","Tag":"a","StarActionMsg":1,"NextActionMsg":50,"IsAtionOne":false,
                      "StartDelayTime":0.5},
                     {"$type":"NoSuchCharacterData"},
                     {"$type":"TagCharacterData","Tag":"bad","StarActionMsg":"one"},
                     {"$type":"SomeSkillElement"},
                     null,
                     {"$type":"TagCharacterData","Tag":"b"}],
  "ElementOrderArray":[{"$type":"TagCharacterData","Tag":"c","StartTP":13}]})";

}  // namespace

TEST_F(CharacterDataTest, AGraphWithoutItsMessageListIsLoggedAndLoadsWithNone) {
    WriteGraph(4, R"({"Des":"idle","EnemyID":7,"ElementOrderArray":[]})");
    std::shared_ptr<CharacterData> graph = Characters().EnemyDataDic.Item(4);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->ElementMsgArray.empty());
    EXPECT_TRUE(Logged("策划数据错误: " + BattleDataFile::FileUri("Config/CharacterData/", 4) + " 缺少 ElementMsgArray"));
    WriteGraph(5, R"({"EnemyID":7,"ElementMsgArray":[]})");
    ASSERT_NE(Characters().EnemyDataDic.Item(5), nullptr);
    // The count covers both files, so the single line is the one from file 4.
    EXPECT_EQ(LinesWith("缺少 ElementMsgArray").size(), 1u) << "an empty list is no missing one";
}

TEST_F(CharacterDataTest, ElementsKeepTheirFilePlacesWhenOthersAreSkipped) {
    WriteGraph(3, Graph);
    std::shared_ptr<CharacterData> graph = Characters().EnemyDataDic.Item(3);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->FileID, 3);
    EXPECT_EQ(graph->EnemyID, 7);
    EXPECT_EQ(Tags(graph->ElementMsgArray), (std::vector<std::string>{"a", "-", "-", "-", "-", "b"}));
    EXPECT_EQ(Tags(graph->ElementOrderArray), std::vector<std::string>{"c"});
    EXPECT_TRUE(Logged("NoSuchCharacterData"));
    EXPECT_TRUE(Logged("\"SomeSkillElement\" 不是行为元素"));
    // The plain null adds no line.
    EXPECT_EQ(LinesWith("策划数据错误").size(), 3u);  // the unknown, the mistyped and the foreign kind

    const auto& a = *graph->ElementMsgArray[0];
    EXPECT_FALSE(a.IsAtionOne);
    EXPECT_EQ(a.StarActionMsg, 1);
    EXPECT_EQ(a.NextActionMsg, 50);
    EXPECT_FLOAT_EQ(a.StartDelayTime, 0.5f);
    // "c" gives only `Tag` and `StartTP`, so the other members show their defaults.
    const auto& c = *graph->ElementOrderArray[0];  // the defaults
    EXPECT_TRUE(c.IsAtionOne);
    EXPECT_EQ(c.StartTP, 13);
    EXPECT_EQ(c.StarActionMsg, -1);
    EXPECT_EQ(c.NextActionMsg, -1);
}

// Covers ids that are never read, a missing file and a file with a bad member.
TEST_F(CharacterDataTest, AGraphThatCannotBeHadIsNoneAndIsNotReadAgain) {
    for (int id : {0, -4}) EXPECT_EQ(Characters().GetCharacterDataData(id, 1), nullptr) << id;
    EXPECT_FALSE(Logged("Config/CharacterData/0.bin")) << "no read for an id below 1";

    EXPECT_EQ(Characters().GetCharacterDataData(5, 1), nullptr);
    EXPECT_EQ(LinesWith("Config/CharacterData/5.bin").size(), 1u);
    // The file exists from here on, yet the next request must still give null without a second
    // line in the log.
    WriteGraph(5, Graph);
    EXPECT_EQ(Characters().GetCharacterDataData(5, 0), nullptr);
    EXPECT_EQ(LinesWith("Config/CharacterData/5.bin").size(), 1u) << "the miss is kept";

    // A mistyped member of the graph itself costs the whole graph, whereas a mistyped member of an
    // element costs only that element's place.
    WriteGraph(6, R"({"EnemyID":"six"})");
    EXPECT_EQ(Characters().GetCharacterDataData(6, 1), nullptr);
    EXPECT_TRUE(Logged("策划数据错误"));
}

TEST_F(CharacterDataTest, StarZeroRunsTheMasterAndOtherStarsGetPooledCopies) {
    WriteGraph(3, Graph);
    std::shared_ptr<CharacterData> master = Characters().EnemyDataDic.Item(3);
    // Counted after loading, because the master's own three data errors are in the log by then.
    const int errors = static_cast<int>(LinesWith("策划").size());

    EXPECT_EQ(Characters().GetCharacterDataData(3, 0), master);
    // Level 0 links the elements as well, although no copy is made.
    EXPECT_EQ(master->ElementMsgArray[0]->OfCharacterData.lock(), master);
    CharacterData::Recovery(master);
    EXPECT_EQ(CharacterData::SpareCount(3), 0u) << "masters are never pooled";

    std::shared_ptr<CharacterData> copy = Characters().GetCharacterDataData(3, 2);
    ASSERT_NE(copy, master);
    EXPECT_EQ(copy->Level, 2);
    EXPECT_EQ(master->Level, 0);
    EXPECT_EQ(Tags(copy->ElementMsgArray), Tags(master->ElementMsgArray));
    // Same tags but separate elements, so levelling the copy cannot touch the master.
    EXPECT_NE(copy->ElementMsgArray[0], master->ElementMsgArray[0]);
    // Place 5 lies behind four nulls, so this shows that linking skips gaps and does not stop at
    // them.
    EXPECT_EQ(copy->ElementMsgArray[5]->OfCharacterData.lock(), copy);
    EXPECT_EQ(copy->ElementMsgArray[0]->CurLevel, 2);
    EXPECT_EQ(static_cast<int>(LinesWith("策划").size()), errors) << "copying logs no data error again";

    CharacterData::Recovery(copy);
    CharacterData::Recovery(copy);
    EXPECT_EQ(CharacterData::SpareCount(3), 1u) << "a copy given back twice is pooled once";
    // The spare list was served first; a new clone would be another object.
    EXPECT_EQ(Characters().GetCharacterDataData(3, 4), copy);
    EXPECT_EQ(copy->Level, 4) << "levelled again when taken";
    EXPECT_EQ(CharacterData::SpareCount(3), 0u);
}

// Two copies are taken before the reload because they test different ends: `old` waits in the pool
// and must be dropped by `CopyData`, `held` is still in use and must be refused by `Recovery`.
TEST_F(CharacterDataTest, ACopyOfAReloadedGraphIsNeitherHandedOutNorTakenBack) {
    WriteGraph(13, R"({"EnemyID":7,"ElementMsgArray":[{"$type":"TagCharacterData","Tag":"old"}]})");
    std::shared_ptr<CharacterData> old = Characters().GetCharacterDataData(13, 1);
    // `old` is not back yet, so this is a second clone.
    std::shared_ptr<CharacterData> held = Characters().GetCharacterDataData(13, 1);
    CharacterData::Recovery(old);
    ASSERT_EQ(CharacterData::SpareCount(13), 1u);

    WriteGraph(13, R"({"EnemyID":7,"ElementMsgArray":[{"$type":"TagCharacterData","Tag":"new"}]})");
    // Empties the cache, so the next request reads the new text and makes a new master.
    Characters().EnemyDataDic.Dispose();
    std::shared_ptr<CharacterData> fresh = Characters().GetCharacterDataData(13, 1);
    ASSERT_NE(fresh, nullptr);
    // `old` is still held here, so a new graph cannot turn up at its address and the comparison
    // means something.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(Tags(fresh->ElementMsgArray), std::vector<std::string>{"new"});
    CharacterData::Recovery(held);
    // The spare counted above is gone too: it was dropped when the new master was first used.
    EXPECT_EQ(CharacterData::SpareCount(13), 0u) << "a copy of the old graph goes nowhere";
}

// Pooled by `EnemyID`, the copy of file 11 would be handed out for file 12, with one element where
// two belong.
TEST_F(CharacterDataTest, FilesSharingAnEnemyIdKeepSeparateCopies) {
    WriteGraph(11, R"({"EnemyID":7,"ElementMsgArray":[{"$type":"TagCharacterData","Tag":"x"}]})");
    WriteGraph(12, R"({"EnemyID":7,"ElementMsgArray":[{"$type":"TagCharacterData","Tag":"y"},
                                                       {"$type":"TagCharacterData","Tag":"z"}]})");
    std::shared_ptr<CharacterData> eleven = Characters().GetCharacterDataData(11, 1);
    CharacterData::Recovery(eleven);
    std::shared_ptr<CharacterData> twelve = Characters().GetCharacterDataData(12, 1);
    ASSERT_NE(twelve, nullptr);
    EXPECT_NE(twelve, eleven);
    EXPECT_EQ(Tags(twelve->ElementMsgArray), (std::vector<std::string>{"y", "z"}));
    // The spare of file 11 is still there after file 12 was served.
    EXPECT_EQ(Characters().GetCharacterDataData(11, 1), eleven);
}
