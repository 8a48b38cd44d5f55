/*
 * Runs the default callbacks of each mode on sample data and compares everything they cause with
 * an exact, ordered list of text lines. The fixture listens to the statistics manager, the SDK
 * event handler and two messages, and puts a recording class in place of the common screen probe,
 * so all sources write into one vector and the order between systems is checked too. A test
 * installs a description, clears the vector, runs one callback and compares. A flag taken with the
 * first line after a clear tells whether the battle had already been torn down when reporting
 * began.
 */
#include "battle/level/BattleLevelDataDefaults.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/level/BattleLevelData.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "config/CharacterSkillPreviewConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/ResPath.h"
#include "data/progression/DebuffInstanceLevelData.h"
#include "data/progression/ExpeditionInstanceLevelData.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MinerBattleData.h"
#include "data/progression/MinerManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "engine/core/Console.h"
#include "engine/ui/LayoutGroup.h"
#include "platform/SdkStatisticManager.h"
#include "ui/testing/BareTemplates.h"

namespace {

using UI = ResPath::UI;
using Lines = std::vector<std::string>;

// The pointer form of `any_cast` gives null on a type mismatch instead of throwing, so an argument
// of another type, or an empty one, shows as "?" and makes the comparison fail visibly.
std::string Text(const std::any& a) {
    if (const bool* b = std::any_cast<bool>(&a)) return *b ? "true" : "false";
    if (const int* i = std::any_cast<int>(&a)) return std::to_string(*i);
    return "?";
}

/// A probe screen that also writes its opening, with its arguments, into the common
/// event list. It takes the probe's name in the class registry, which outlives the test.
struct OpenedScreen : MainBattleScreenProbe {
    // Static, so a screen finds the list without a link to the fixture. It is null outside a test,
    // and `OnShow` then records nothing.
    static inline Lines* events = nullptr;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override {
        MainBattleScreenProbe::OnShow(args);
        std::string line = "open " + AssetsName();
        for (const auto& a : args) line += " " + Text(a);
        if (events) events->push_back(line);
    }
};

/// Every mode's default callbacks on the sample data. Progress events, statistics, the
/// top bar's message, the miner's run closing and screen openings all land in `events`,
/// one line each, in the order they happen.
class BattleLevelDataDefaultsTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        for (const char* path :
             {UI::UIMAINRESULTSUCCESS, UI::UIMAINRESULTFAIL, UI::UIDEBUFFINSTANCERESULTSUCCESS,
              UI::UIDEBUFFINSTANCERESULTFAIL, UI::UIDEBUFFINSTANCEMAIN, UI::UIEXPEDITIONINSTANCEMAPMAIN, UI::UIMINERWIN,
              UI::UIMINERFAIL, UI::UIMINERMAIN, UI::UICHARFRAGINSTANCESUCCESS, UI::UICHARFRAGINSTANCEFAIL,
              UI::UICHARFRAGINSTANCEMAIN})
            AddProbe(path);
        OpenedScreen::events = &events;
        UIClassRegistry::Add<OpenedScreen>("", "MainBattleScreenProbe");
        InstallScreens();

        // The five values are joined in the order of the parameters: type 22 with 100001, 100,
        // 100001 and 1 becomes "stat 22 100001 100 100001 1".
        LogicStatiscManager::Instance().Triggered.Add([this](StatiscTP type, int a, int b, int c, int pro) {
            Note("stat " + std::to_string(static_cast<int>(type)) + " " + std::to_string(a) + " " + std::to_string(b) +
                 " " + std::to_string(c) + " " + std::to_string(pro));
        });
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& json, const std::string&) {
            std::string line = "dot " + key;
            // `ordered_json` keeps the members in the order they were written, where plain `json`
            // would sort them by key. The line holds the values without their keys, so the
            // expected lists depend on the sender's order. Parsing an empty string would throw,
            // hence the check.
            if (!json.empty())  // attribution events carry no value
                for (const auto& v : nlohmann::ordered_json::parse(json)) line += " " + v.dump();
            Note(line);
        });
        MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Make([this](MsgArgs* msg) {
                                            std::string line = "top bar";
                                            // Six slots are read whatever the message holds. One
                                            // that is absent becomes "?", so a message with too
                                            // few arguments doesn't match the expected line.
                                            for (int i = 0; i < 6; ++i)
                                                line += " " + Text(msg->Get(i) ? *msg->Get(i) : std::any());
                                            Note(line);
                                        }));
        MsgManager::Instance().Register(
            BattleMsg::InstanceRefreshRed, MsgManager::MsgDelegate::Make([this](MsgArgs*) {
                // Stage 5 is the one the miner test plays. The record is looked up when the
                // message arrives, so the line shows what was saved by that moment, or "none" if
                // nothing was.
                const auto& records = MinerManager::Instance().Data().StageWaveRecordDic;
                const auto record = records.find(5);
                Note("miner run closed at saved wave " +
                     (record == records.end() ? std::string("none") : std::to_string(record->second.at(0))));
            }));
    }
    void TearDown() override {
        // Cleared before the base's teardown, so a screen opened during it adds no line, and no
        // pointer to this fixture's vector stays behind for the next test.
        OpenedScreen::events = nullptr;
        MainBattleTestBase::TearDown();
    }
    void Note(const std::string& line) {
        // The state is sampled only for the first line after a clear. False then means the battle
        // was uninstalled before anything was reported. Without a new event the flag keeps its
        // earlier value.
        if (events.empty()) installedAtFirstEvent = SGameManager::Instance().isInite;
        events.push_back(line);
    }
    /// Installs the description in its mode and forgets what the install sent.
    void Enter(const std::shared_ptr<BattleLevelData>& data, BattleTP mode) {
        // Installing already runs the description's `onEnter`, which is why the list is cleared
        // afterwards. The clear also makes `Note` sample the installed state afresh for the
        // callback under test.
        SGameManager::Instance().Install(data, mode);
        events.clear();
    }

    Lines events;
    bool installedAtFirstEvent = false;
};

// Goes through entering, winning, quitting and losing stage 100001 with a single description,
// installed again for each ending.
TEST_F(BattleLevelDataDefaultsTest, MainStagesReportTheEntryTearDownBeforeTheResultAndQuitToTheMenu) {
    auto data = BattleLevelData::CreateMainBattleBattleLevelData(100001);
    SGameManager::Instance().Install(data, BattleTP::MainBattle);
    // Must be an assertion that stops the test, because the range taken next would run past the
    // end of a shorter list.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(Lines(events.begin(), events.begin() + 2),
              (Lines{"stat 22 100001 100 100001 1", "dot MainBattleEnterLevel 100001 0"}))
        << "first, before the battle's screens and guides";

    events.clear();
    // The count comes back as the last value of the LevelEnd line. The value before it is 1 for a
    // win and 0 for a loss or a quit.
    data->totalKilledEnemy = 7;
    data->onSuccess(*data);
    EXPECT_FALSE(installedAtFirstEvent);
    EXPECT_EQ(events, (Lines{"dot LevelEnd 0 100001 1 7", std::string("open ") + UI::UIMAINRESULTSUCCESS}));
    EXPECT_FALSE(BattleTrapManager::Instance().m_trapRoot) << "the battle is torn down";

    Play(0.2);
    Enter(data, BattleTP::MainBattle);
    data->totalKilledEnemy = 2;
    // Quits through the manager instead of calling `onExit` directly. A quit is reported with the
    // same two lines as a loss, but leads to the top bar and the menu buttons.
    SGameManager::Instance().Exit();
    EXPECT_EQ(events, (Lines{"dot LevelEnd 0 100001 0 2", "dot MainBattleFailedLevel 100001 0",
                             "top bar 4 false 100 103 101 106", std::string("open ") + UI::UIMAINMENUBTNS}));
    EXPECT_TRUE(Showing(UI::UIHUD)) << "the top bar opens before its message";
    // Has to be checked before `onFail` runs below, since that opens this screen.
    EXPECT_EQ(Shown(UI::UIMAINRESULTFAIL), 0);

    Play(0.2);
    Enter(data, BattleTP::MainBattle);
    // The kill count of 2 set for the quit still appears here, so installing the description again
    // doesn't reset it.
    data->onFail(*data);
    EXPECT_FALSE(installedAtFirstEvent);
    EXPECT_EQ(events, (Lines{"dot LevelEnd 0 100001 0 2", "dot MainBattleFailedLevel 100001 0",
                             std::string("open ") + UI::UIMAINRESULTFAIL}));
}

// Table test: each row names a description, its mode, one callback and the lines expected from it.
// The level ids 701 and 801 differ, so a line also shows which description it came from.
TEST_F(BattleLevelDataDefaultsTest, InstanceModesSendTheirEventsAndOpenTheirScreens) {
    auto debuffLevel = std::make_shared<DebuffInstanceLevelData>();
    debuffLevel->id = 701;
    auto debuff = BattleLevelData::CreateDebuffInstanceBattleLevelData(debuffLevel);
    auto charFrag = BattleLevelData::CreateCharFragInstanceBattleLevelData(801, false);
    const std::string open = "open ";
    const struct {
        std::shared_ptr<BattleLevelData> data;
        BattleTP mode;
        // A pointer to member lets the rows pick different callbacks of the same description.
        BattleLevelData::Callback BattleLevelData::*callback;
        // Whether the battle is already gone when the first line is noted, not whether it is gone
        // at the end. Here it holds for winning and losing; on entering and quitting, the first
        // line comes while the battle is installed.
        bool tornDown;
        Lines expected;
    } cases[] = {
        {debuff,
         BattleTP::DebuffInstance,
         &BattleLevelData::onEnter,
         false,
         {"stat 22 701 134 701 1", "dot DebuffInstanceBattleEnterLevel 701 0"}},
        {debuff,
         BattleTP::DebuffInstance,
         &BattleLevelData::onSuccess,
         true,
         {"dot LevelEnd 2 701 1 0", open + UI::UIDEBUFFINSTANCERESULTSUCCESS}},
        {debuff,
         BattleTP::DebuffInstance,
         &BattleLevelData::onFail,
         true,
         {"dot LevelEnd 2 701 0 0", "dot DebuffInstanceBattleFailedLevel 701 0",
          open + UI::UIDEBUFFINSTANCERESULTFAIL}},
        {debuff,
         BattleTP::DebuffInstance,
         &BattleLevelData::onExit,
         false,
         {"dot LevelEnd 2 701 0 0", "dot DebuffInstanceBattleFailedLevel 701 0", "top bar 4 false 100 103 101 106",
          open + UI::UIMAINMENUBTNS, open + UI::UIDEBUFFINSTANCEMAIN}},
        {charFrag,
         BattleTP::CharFragInstance,
         &BattleLevelData::onEnter,
         false,
         {"stat 22 801 147 801 1", "dot CharFragInstanceBattleEnterLevel 801 0"}},
        {charFrag,
         BattleTP::CharFragInstance,
         &BattleLevelData::onSuccess,
         true,
         {"dot LevelEnd 5 801 1 0", open + UI::UICHARFRAGINSTANCESUCCESS}},
        {charFrag,
         BattleTP::CharFragInstance,
         &BattleLevelData::onFail,
         true,
         {"dot LevelEnd 5 801 0 0", "dot CharFragInstanceBattleFailedLevel 801 0", open + UI::UICHARFRAGINSTANCEFAIL}},
        {charFrag,
         BattleTP::CharFragInstance,
         &BattleLevelData::onExit,
         false,
         {"dot LevelEnd 5 801 0 0", "dot CharFragInstanceBattleFailedLevel 801 0", "top bar 4 false 100 103 101 106",
          open + UI::UIMAINMENUBTNS, open + UI::UICHARFRAGINSTANCEMAIN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.front());
        Enter(c.data, c.mode);
        (c.data.get()->*c.callback)(*c.data);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(!installedAtFirstEvent, c.tornDown);
        // Ends the battle whatever the callback did, so the next row begins with an install of its
        // own.
        SGameManager::Instance().Uninstall();
        Play(0.1);
    }
}

// The line-up has two hired roles, with negative ids, on sites 0 and 2 and one own role on site 1.
TEST_F(BattleLevelDataDefaultsTest, ExpeditionCountsHiredRolesAndReportsThePointToTheMap) {
    ExpeditionInstanceManager& expedition = ExpeditionInstanceManager::Instance();
    // The first two entries supply the last two values of the result lines, 2 and 5. The 9 of the
    // third must not show up.
    expedition.Data().BuffList = {{1, 2}, {2, 5}, {3, 9}};
    expedition.Data().PostStationRoleDic = {{-1003, 5000}};
    auto level = std::make_shared<ExpeditionInstanceLevelData>();
    level->id = 9;
    level->key = "A3";
    auto data = BattleLevelData::CreateExpeditionInstanceBattleLevelData(level);
    auto own = std::make_shared<RoleInfo>();
    own->roleId = 1001;
    own->roleLevel = 3;
    own->Star = 1;
    for (const auto& [site, id] : std::vector<std::pair<int, int>>{{0, -1003}, {2, -1004}}) {
        // Copies the own role's values into a new object, so changing the id leaves `own` as it
        // is.
        auto hired = std::make_shared<RoleInfo>(*own);
        hired->roleId = id;
        data->AddRole(site, hired);
    }
    data->AddRole(1, own);
    // Role -1003 counts with the 5000 stored for it and role 1001 with its computed attack. Role
    // -1004 has no stored value and adds nothing.
    const std::int64_t attack = 5000 + CharacterManager::Instance().GetRoleBattleAttack(own.get());

    Enter(data, BattleTP::ExpeditionInstance);
    data->onEnter(*data);
    EXPECT_EQ(events,
              (Lines{"stat 22 9 137 9 1", "dot ExpeditionInstanceBattleEnterLevel 9 " + std::to_string(attack)}));

    const std::string map = std::string("open ") + UI::UIEXPEDITIONINSTANCEMAPMAIN;
    // Losing and quitting send the same lines and open the same map, so only the moment of the
    // teardown tells these two rows apart.
    const struct {
        BattleLevelData::Callback BattleLevelData::*callback;
        bool tornDown;
        Lines expected;
    } cases[] = {
        {&BattleLevelData::onSuccess,
         true,
         {"dot LevelEnd 3 9 1 0", "dot ExpeditionInstanceBattleSuccessLevel 9 2 2 5", map}},
        {&BattleLevelData::onFail,
         true,
         {"dot LevelEnd 3 9 0 0", "dot ExpeditionInstanceBattleFailedLevel 9 2 2 5", map}},
        {&BattleLevelData::onExit,
         false,
         {"dot LevelEnd 3 9 0 0", "dot ExpeditionInstanceBattleFailedLevel 9 2 2 5", map}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.front());
        // Old console lines are dropped for each row, so the log check at the end can't be met by
        // something logged before the last row.
        engine::Console::ClearLines();
        Enter(data, BattleTP::ExpeditionInstance);
        (data.get()->*c.callback)(*data);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(!installedAtFirstEvent, c.tornDown);
        SGameManager::Instance().Uninstall();
        Play(0.1);
    }

    // A buff list short of two entries reports zeros instead of reading past its end.
    expedition.Data().BuffList = {{1, 2}};
    Enter(data, BattleTP::ExpeditionInstance);
    data->onExit(*data);
    // The loss event is the second line, after LevelEnd. The one entry still gives its 2, and the
    // missing second entry becomes 0.
    EXPECT_EQ(events.at(1), "dot ExpeditionInstanceBattleFailedLevel 9 2 2 0");
    EXPECT_TRUE(Logged("buff list has 1 entries"));
}

TEST_F(BattleLevelDataDefaultsTest, MinerSavesTheRunBeforeClosingItAndLeavesTheTeardownToItsScreens) {
    MinerManager& miner = MinerManager::Instance();
    // This object belongs to the description. The manager keeps its own `minerBattleData`, and
    // comparing the two shows when a save took place.
    auto run = std::make_shared<MinerBattleData>();
    run->StageID = 5;
    run->CurWave = 3;
    run->HouseHp = 120;
    auto data = BattleLevelData::CreateMinerInstanceBattleLevelData(run);
    // The run as the mining page opened it; each close records the wave saved last.
    const auto open = [&miner] { miner.Data().minerBattleData.StageID = 5; };
    // Repeated before each ending, because closing a won run leaves the manager's `StageID` at -1.
    open();

    Enter(data, BattleTP::Miner);
    data->onEnter(*data);
    EXPECT_EQ(events, (Lines{"stat 22 5 144 5 1", "dot MinerBattleEnterLevel 5 0"}));

    events.clear();
    data->onSuccess(*data);
    EXPECT_EQ(events, (Lines{"dot LevelEnd 1 5 1 0", "dot MinerBattleSuccessLevel 5 0",
                             "miner run closed at saved wave 3", std::string("open ") + UI::UIMINERWIN}));
    EXPECT_TRUE(SGameManager::Instance().isInite) << "the win screen tears the battle down when it closes";
    EXPECT_EQ(miner.Data().minerBattleData.StageID, -1) << "a won run is over";

    open();
    // A wave different from the 3 saved by the win, so the expected 4 can only come from a save
    // made by `onFail`.
    run->CurWave = 4;
    events.clear();
    data->onFail(*data);
    EXPECT_EQ(events, (Lines{"dot LevelEnd 1 5 0 0", "dot MinerBattleFailedLevel 5 0",
                             "miner run closed at saved wave 4", std::string("open ") + UI::UIMINERFAIL}));

    // Every new wave is saved; leaving closes the run without saving it.
    open();
    run->CurWave = 6;
    // The hook takes a `std::any`, so the argument must be exactly a
    // `std::shared_ptr<MinerBattleData>`.
    data->onCustom(run);
    EXPECT_EQ(miner.Data().minerBattleData.CurWave, 6);
    // Changed after the last save: the close must still report 6, which shows that quitting
    // doesn't save. Quitting also closes the run before its statistics, where winning and losing
    // close it after them.
    run->CurWave = 7;
    events.clear();
    data->onExit(*data);
    EXPECT_EQ(events,
              (Lines{"miner run closed at saved wave 6", "dot LevelEnd 1 5 0 0", "dot MinerBattleFailedLevel 5 0"}));

    events.clear();
    data->onShowExtraUI(*data);
    EXPECT_EQ(events, (Lines{std::string("open ") + UI::UIMINERMAIN + " true 5"}));
}

TEST_F(BattleLevelDataDefaultsTest, ASkillPreviewSendsNothingAndOpensNothing) {
    // Declared before the description, which keeps a pointer to this row and not a copy.
    const CharacterSkillPreviewConfig row;
    auto data = BattleLevelData::CreateSkillPreviewBattleBattleLevelData(row);
    Enter(data, BattleTP::SkillPreview);
    for (auto callback :
         {&BattleLevelData::onEnter, &BattleLevelData::onSuccess, &BattleLevelData::onFail, &BattleLevelData::onExit})
        (data.get()->*callback)(*data);
    EXPECT_TRUE(events.empty());
    // None of the four callbacks may end the battle either.
    EXPECT_TRUE(SGameManager::Instance().isInite);
}

}  // namespace
