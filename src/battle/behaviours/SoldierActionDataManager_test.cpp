/*
 * Runs the behaviour runner on real graph files, with a probe element kind whose actions write
 * each piece of work, stop and recovery into one shared journal that the tests compare in order. A
 * test builds a graph as JSON, writes it under the temporary directory, spawns a character
 * pointing at the fixture's row, and starts the runner. Starting has a fixed order: take the
 * graph, start the actions so that they listen, then broadcast the initial message. Time moves
 * only when a test advances the character's clock.
 */
#include "battle/behaviours/SoldierActionDataManager.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "battle/BattleTestBase.h"
#include "battle/behaviours/CharacterElementActionBase.h"
#include "battle/behaviours/CharacterElementData.h"
#include "data/roles/CharacterManager.h"
#include "data/battledata/BattleElementRegistry.h"
#include "engine/platform/Application.h"

namespace {

/// What the probe elements did, in order: "<tag>" for the work (with the first int
/// argument of the trigger, when there is one), "stop:<tag>", "recover:<tag>", and
/// "all:<id>" for what the catch-all handler heard.
std::vector<std::string> journal;
/// Runs with each probe's tag after its work is written down.
std::function<void(const std::string&)> onWork;

// Declared ahead because the data type names its action as a template argument, while the action's
// body needs the complete data type.
class ProbeCharacterAction;

/// A behaviour kind that writes what it does; `Wait` elements do not pass on by themselves.
struct ProbeCharacterData : CharacterElementData<ProbeCharacterData, ProbeCharacterAction> {
    std::string Tag;
    bool Wait = false;
    // Reads just the two keys this kind adds; the trigger, next message and delay that the graphs
    // set are left to the base.
    void Read(const data::JsonValue& json) override {
        CharacterElementDataBase::Read(json);
        BattleDataValue::Read(json, "Tag", Tag, TypeName);
        BattleDataValue::Read(json, "Wait", Wait, TypeName);
    }
    void Write(data::JsonValue& json) const override {
        CharacterElementDataBase::Write(json);
        json["Tag"] = Tag;
        json["Wait"] = Wait;
    }
};

class ProbeCharacterAction : public CharacterElementActionBase<ProbeCharacterAction, ProbeCharacterData> {
public:
    // The entry is written before the base stop and before passing on, so stopping m0 with next
    // message 80 reads stop:m0 and then all:80. With IsToNext false the branch ends here.
    void StopAction(bool IsToNext) override {
        journal.push_back("stop:" + data->Tag);
        CharacterElementActionBase::StopAction(IsToNext);
        if (IsToNext) RealizationElementEnd();
    }

protected:
    void RealizationElement() override {
        std::string entry = data->Tag;
        // The type test keeps any_cast from throwing on a trigger whose first argument is not an
        // int. A broadcast of 60 with argument 2 gives e:2, one without arguments just e.
        if (!paramStart.empty() && paramStart[0].type() == typeid(int))
            entry += ":" + std::to_string(std::any_cast<int>(paramStart[0]));
        journal.push_back(entry);
        if (onWork) onWork(data->Tag);  // may recycle this action
        // The hook may have recycled this action, so data is tested again before it is read. A
        // waiting element stays open until something stops it.
        if (data && !data->Wait) RealizationElementEnd();
    }
    // Undoing ends with a stop that does not pass on, so a recycled element leaves recover and
    // stop entries but never triggers the next one.
    void OnRecovery() override {
        journal.push_back("recover:" + data->Tag);
        StopAction(false);
    }
};

/// An element of the probe kind, as a file holds it.
std::string E(const std::string& tag, int start, int next = -1, const std::string& more = "") {
    // The text in more is pasted inside the object after the last key, so it has to begin with a
    // comma. The default next of -1 marks the end of a branch: the expected journals show no
    // message for it.
    return R"({"$type":"ProbeCharacterData","Tag":")" + tag + R"(","StarActionMsg":)" + std::to_string(start) +
           R"(,"NextActionMsg":)" + std::to_string(next) + more + "}";
}
// EnemyID inside the text stays 9 even when WriteGraph stores the graph under another id, as the
// table tests do with 101 and up.
std::string Graph(const std::vector<std::string>& msg, const std::vector<std::string>& order) {
    auto list = [](const std::vector<std::string>& l) {
        std::string s;
        for (const auto& e : l) s += (s.empty() ? "" : ",") + e;
        return "[" + s + "]";
    };
    return R"({"EnemyID":9,"ElementMsgArray":)" + list(msg) + R"(,"ElementOrderArray":)" + list(order) + "}";
}

// Gives each test a packaged directory of its own and one configuration row that every character
// it makes points to.
class BehaviourRunnerTest : public BattleTestBase {
protected:
    static constexpr int GraphId = 9;

    void SetUp() override {
        BattleTestBase::SetUp();
        journal.clear();
        // The hook outlives a test and may capture that test's locals by reference, so a leftover
        // one must not run in the next test.
        onWork = nullptr;
        // The kind has to be known before a graph is loaded, because the elements name it in their
        // $type key.
        BattleElementRegistry::Regist<ProbeCharacterData>("ProbeCharacterData");
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
    }
    /// Writes the graph file `id` and makes it the one the next characters run.
    void WriteGraph(const std::string& text, int id = GraphId) {
        // All characters share this row, so a new id also applies to a character made earlier once
        // it is initialised again.
        graphRow.ActionID = id;
        const std::filesystem::path path = tempDir + "/packaged/Config/CharacterData/" + std::to_string(id) + ".bin";
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a runner loads it.
        std::ofstream(path) << text;
    }
    /// An enemy of star `star` whose behaviour row names the test graph.
    CharacterActionControl* Make(int star = 1) {
        auto* c = CharacterActionControl::Spawn(1001, nullptr, {0, 0, 0}, 10, 100, CharacterTP::NorEnemy, CampTP::Enemy,
                                                1, star);
        // Attached after spawning, which is early enough because the graph id is not read until
        // IniteData. The row belongs to the fixture and outlives the runners in the test body.
        c->characterConfig = &graphRow;
        // Added before any element listens, yet the expected journals put its entry after the work
        // of the elements that hear the same message.
        c->AllActionEvent.Add([](int id, const CharacterContrBase::EventArgs&) {
            journal.push_back("all:" + std::to_string(id));
        });
        return c;
    }
    /// The character's initialisation as far as behaviours go.
    static void Start(SoldierActionDataManager& runner, CharacterActionControl* c) {
        runner.IniteData(c);
        // The elements have to listen before the initial message goes out, or those that start on
        // message 1 would miss it.
        runner.StartAction();
        c->BroadcastListening(CharacterEventTP::Inite);
    }
    /// Moves the character's clock and runs what fell due.
    static void Advance(CharacterActionControl* c, double seconds) {
        c->CurTime += seconds;
        // Several passes follow one clock step, so a delayed call left over from one pass can
        // still run in a later one.
        for (int i = 0; i < 8; ++i) c->UpdateDelayFunc();
    }

    CharacterActionConfig graphRow;
};

using Journal = std::vector<std::string>;

TEST_F(BehaviourRunnerTest, StarZeroCharactersShareTheMasterButEachHasItsOwnActions) {
    WriteGraph(Graph({E("a", 1)}, {}));
    CharacterActionControl *c1 = Make(0), *c2 = Make(0);
    SoldierActionDataManager r1, r2;
    Start(r1, c1);
    Start(r2, c2);
    ASSERT_NE(r1.Data, nullptr);
    // At star 0 the runner holds the manager's own master object, not a copy of it.
    EXPECT_EQ(r1.Data, CharacterManager::Instance().EnemyDataDic.Item(GraphId));
    EXPECT_EQ(r2.Data, r1.Data);
    ASSERT_EQ(r1.ActionList.size(), 1u);
    EXPECT_NE(r1.ActionList[0], r2.ActionList[0]);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a"), 2);

    r1.RecoveryDestroy();
    r2.RecoveryDestroy();
    // The shared master never enters the pool of copies, while both runners' actions do go back to
    // theirs.
    EXPECT_EQ(CharacterData::SpareCount(GraphId), 0u);
    EXPECT_EQ(ProbeCharacterAction::SpareCount(), 2u);

    // The editor runs the master whatever the star.
    Game().IsEditor = true;
    // Star 2 would normally get a levelled copy; in the editor the star counts as 0, so the master
    // comes back. r2.Data is still set after its recycling and serves for the comparison.
    SoldierActionDataManager r3;
    Start(r3, Make(2));
    EXPECT_EQ(r3.Data, r2.Data);
    Game().IsEditor = false;

    // Without a graph the character has no behaviours.
    graphRow.ActionID = 0;
    // The runner was recycled but still holds the former graph, so this also checks that a failed
    // lookup clears Data and the character, which turns StartAction into a no-op.
    r1.IniteData(c1);
    r1.StartAction();
    EXPECT_EQ(r1.Data, nullptr);
    EXPECT_TRUE(r1.ActionList.empty());
    EXPECT_FALSE(r1.mCharacterContr);
}

TEST_F(BehaviourRunnerTest, InitialisationRunsChainsDepthFirstMessageListFirst) {
    // a passes 50 on to b, which ends its branch; c and d hear the same start as a.
    WriteGraph(Graph({E("a", 1, 50), E("b", 50)}, {E("c", 1), E("d", 1)}));
    CharacterActionControl* c = Make();
    SoldierActionDataManager runner;
    Start(runner, c);
    // Message 50 is sent from within a's work, so b and the catch-all finish with it before c
    // hears message 1. The outer broadcast reaches the catch-all last, hence all:1 at the end.
    EXPECT_EQ(journal, (Journal{"a", "b", "all:50", "c", "d", "all:1"}));
    EXPECT_EQ(runner.Data->Level, 1);
}

TEST_F(BehaviourRunnerTest, RepeatedTriggersRealiseOnceEachOrOncePerWait) {
    struct Case {
        const char* name;
        bool oneShot;
        float delay;
        Journal expected;
    } cases[] = {
        {"repeating, no delay", false, 0, {"e:1", "e:2", "e:3"}},
        {"repeating, delayed: the last arguments", false, 1, {"e:3"}},
        {"one-shot", true, 0, {"e:1"}},
    };
    // Each case takes a new id, so it loads its own file instead of meeting a graph kept under the
    // id of the case before.
    int id = 100;
    for (const Case& k : cases) {
        WriteGraph(Graph({E("e", 60, -1,
                            std::string(R"(,"IsAtionOne":)") + (k.oneShot ? "true" : "false") +
                                R"(,"StartDelayTime":)" + std::to_string(k.delay))},
                         {}),
                   ++id);
        CharacterActionControl* c = Make();
        SoldierActionDataManager runner;
        Start(runner, c);
        journal.clear();
        for (int arg : {1, 2, 3}) {
            // Triggers come 0.25 seconds apart, so with a delay of 1 second the second and third
            // arrive while the first still waits. The closing advance brings the clock to 1.75
            // seconds after the first trigger, and the single realisation carries the last
            // argument, 3.
            c->BroadcastListening(60, {arg});
            Advance(c, 0.25);
        }
        Advance(c, 1);
        // The catch-all hears every trigger whatever the element does, so its entries are dropped
        // to compare the element's work alone.
        std::erase_if(journal, [](const std::string& s) { return s.starts_with("all:"); });
        EXPECT_EQ(journal, k.expected) << k.name;
        runner.RecoveryDestroy();
    }
}

TEST_F(BehaviourRunnerTest, StopReachesOnlyTheElementAtThatListAndPlace) {
    // Type 1 is the message list and type 0 the order list. A null name means the address matches
    // nothing: the order list has no place 1, the message list no place 2, and no list has a place
    // -1.
    struct Case {
        int index, type;
        const char* stopped;
    } cases[] = {{0, 1, "m0"}, {1, 1, "m1"}, {0, 0, "o0"}, {1, 0, nullptr}, {2, 1, nullptr}, {-1, 1, nullptr}};
    const std::string waits = R"(,"Wait":true)";
    int id = 100;
    for (const Case& k : cases) {
        // The three elements share start message 70 and next message 80, so only list and place
        // can tell them apart.
        WriteGraph(Graph({E("m0", 70, 80, waits), E("m1", 70, 80, waits)}, {E("o0", 70, 80, waits)}), ++id);
        CharacterActionControl* c = Make();
        SoldierActionDataManager runner;
        Start(runner, c);
        journal.clear();
        runner.StopActionElement(k.index, k.type, true);
        const Journal expected = k.stopped ? Journal{std::string("stop:") + k.stopped, "all:80"} : Journal{};
        EXPECT_EQ(journal, expected) << k.index << "/" << k.type;

        // A stopped one-shot element no longer listens.
        journal.clear();
        c->BroadcastListening(70);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), k.stopped ? k.stopped : ""), 0);
        EXPECT_EQ(journal.size(), k.stopped ? 3u : 4u);  // the others and the catch-all
        runner.RecoveryDestroy();
    }
}

TEST_F(BehaviourRunnerTest, StopWithoutPassingOnEndsTheBranchAndARepeatingElementListensOn) {
    const std::string waits = R"(,"Wait":true)";
    WriteGraph(Graph({E("once", 70, 80, waits), E("again", 70, 80, waits + R"(,"IsAtionOne":false)")}, {}));
    CharacterActionControl* c = Make();
    SoldierActionDataManager runner;
    Start(runner, c);
    journal.clear();
    // Neither stop passes on, so all:80 never appears. Message 70 then reaches only the repeating
    // element, which waits after its work and so sends nothing either.
    runner.StopActionElement(0, 1, false);
    runner.StopActionElement(1, 1, false);
    c->BroadcastListening(70);
    EXPECT_EQ(journal, (Journal{"stop:once", "stop:again", "again", "all:70"}));
}

TEST_F(BehaviourRunnerTest, WorkThatRecyclesTheCharacterSilencesTheRestOfTheBroadcast) {
    WriteGraph(Graph({E("a", 1, 50), E("b", 1)}, {E("c", 50)}));
    CharacterActionControl* c = Make();
    SoldierActionDataManager runner;
    // Set before Start, because a does its work during the initial broadcast.
    onWork = [&](const std::string& tag) {
        if (tag == "a") runner.RecoveryDestroy();
    };
    Start(runner, c);
    // b listens for the same message as a but is recycled before its turn. a never passes on
    // message 50, so neither c nor all:50 shows up, while the catch-all, which is not an element,
    // still hears message 1.
    EXPECT_EQ(journal, (Journal{"a", "recover:a", "stop:a", "all:1"}));
    EXPECT_TRUE(runner.ActionList.empty());
    // The action that was in the middle of its work is back in the pool too, along with the two
    // that never ran.
    EXPECT_EQ(ProbeCharacterAction::SpareCount(), 3u);
}

TEST_F(BehaviourRunnerTest, RecyclingWithdrawsWaitsUndoesRealisedWorkAndPoolsTheCopy) {
    WriteGraph(Graph({E("now", 1), E("later", 90, -1, R"(,"StartDelayTime":2)")}, {E("never", 91)}));
    CharacterActionControl* c = Make(2);
    SoldierActionDataManager runner;
    Start(runner, c);
    c->BroadcastListening(90, {7});
    // The triggered element is now waiting out its 2 seconds; this is the call that recycling has
    // to withdraw.
    ASSERT_EQ(c->DelayFuncCount(), 1u);
    std::shared_ptr<CharacterData> copy = runner.Data;
    // A copy of the list, since recycling empties the runner's own; it is compared with the next
    // runner's actions below.
    const auto actions = runner.ActionList;
    journal.clear();

    runner.RecoveryDestroy();
    // The second call must change nothing: isDestroy is already set, so no action is recovered
    // twice and the copy is not pooled twice.
    runner.RecoveryDestroy();
    EXPECT_EQ(journal, (Journal{"recover:now", "stop:now"})) << "only the realised one, once";
    EXPECT_EQ(c->DelayFuncCount(), 0u);
    // Well past the 2 second delay, so a wait that had not been withdrawn would write its tag
    // here.
    Advance(c, 5);
    runner.StartAction();  // its graph now waits in the pool for another character
    c->BroadcastListening(90);
    c->BroadcastListening(91);
    EXPECT_EQ(journal, (Journal{"recover:now", "stop:now", "all:90", "all:91"})) << "nothing listens any more";
    EXPECT_EQ(ProbeCharacterAction::SpareCount(), 3u);
    EXPECT_EQ(runner.Data, copy);
    runner.StopActionElement(0, 1, true);
    EXPECT_EQ(journal.size(), 4u) << "a recycled runner stops nothing";

    // The next character of the graph takes the copy, levelled for its own star.
    ASSERT_EQ(CharacterData::SpareCount(GraphId), 1u);
    CharacterActionControl* next = Make(3);
    SoldierActionDataManager other;
    Start(other, next);
    EXPECT_EQ(other.Data, copy);
    EXPECT_EQ(copy->Level, 3);
    // Compared by pointer and position, so the pool must hand back the same actions in the same
    // list order.
    EXPECT_EQ(other.ActionList, actions) << "warm pools build no new actions";
}

TEST_F(BehaviourRunnerTest, InitialisingAgainRecyclesTheFormerActionsFirst) {
    WriteGraph(Graph({E("e", 60, -1, R"(,"IsAtionOne":false)")}, {}));
    CharacterActionControl* c = Make();
    SoldierActionDataManager runner;
    Start(runner, c);
    // Were the first actions left listening, the broadcast below would write e twice.
    Start(runner, c);
    journal.clear();
    c->BroadcastListening(60);
    EXPECT_EQ(journal, (Journal{"e", "all:60"}));
    EXPECT_EQ(runner.ActionList.size(), 1u);
}

TEST_F(BehaviourRunnerTest, ADeadCharacterTakesNoRegistrations) {
    WriteGraph(Graph({E("e", 60)}, {}));
    CharacterActionControl* c = Make();
    // The character dies before its actions start, so neither the initial message nor 60 may lead
    // to work. Only the element's entries are counted, which leaves open what the catch-all hears.
    c->SetIsDead(true);
    SoldierActionDataManager runner;
    Start(runner, c);
    c->BroadcastListening(60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "e"), 0);
}

}  // namespace
