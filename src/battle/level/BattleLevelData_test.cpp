/*
 * Checks the descriptions that the BattleLevelData factories build for the battle modes, and the
 * figures BattleHouseData works out for a house. A typical test writes a formation, bonds or house
 * state into the manager singletons, calls a factory or constructor, and then reads the maps,
 * callbacks and type-erased config and data it gets back. The managers hold state that the tests
 * set by hand, so what a test needs has to be written before the factory runs. The house tests
 * extend the base fixture with a small table whose sums can be followed on paper.
 */
#include "battle/level/BattleLevelData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/level/BattleLevelDataDefaults.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "config/CharacterSkillPreviewConfig.h"
#include "config/FriendConfig.h"
#include "config/FriendLevelConfig.h"
#include "config/HouseConfig.h"
#include "config/MinerSatageConfig.h"
#include "config/StageConfig.h"
#include "config/TrialLevelConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/battledata/LevelDataPool.h"
#include "data/CommonData.h"
#include "data/community/HouseManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MinerBattleData.h"
#include "data/progression/MinerManager.h"
#include "engine/testing/EngineTest.h"

namespace {

namespace D = BattleLevelDataDefaults;
using Callback = BattleLevelData::Callback;

// Base fixture with helpers that put roles in the player's possession and look inside the
// type-erased parts of a description: the function pointer behind a callback and the row pointer
// behind customConfig.
class BattleLevelDataTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Replaced for each test because tests write to its fields, such as HouseInitHP. A value
        // left over from one test would shift the sums expected in the next.
        CommonData::Instance = std::make_shared<CommonData>();
    }
    // Replaces an earlier entry for the role with a newly built one, so calling it again resets
    // the role. The reference leads into the manager's dictionary: a write such as Own(1002,
    // 12).Star = 3 changes the owned role itself.
    RoleInfo& Own(int roleId, int level = 1) {
        RoleInfo& role = CharacterManager::Instance().Data().RoleInfoDic[roleId];
        role = RoleInfo(roleId);
        role.roleLevel = level;
        return role;
    }
    // Callbacks cannot be compared with each other, so the stored function pointer is taken out
    // and compared instead. The lookup matches the exact stored type: an empty callback or one
    // holding a lambda gives nullptr.
    static D::Fn Target(const Callback& cb) {
        const D::Fn* fn = cb.target<D::Fn>();
        return fn ? *fn : nullptr;
    }
    template <class Row>
    static const Row* ConfigOf(const BattleLevelData& data) {
        // The row is stored as a const pointer, and the cast has to name exactly that type. The
        // pointer form of any_cast returns null on a mismatch instead of throwing, so an empty
        // customConfig and one with another mode's row both come back as nullptr.
        const Row* const* row = std::any_cast<const Row*>(&data.customConfig);
        return row ? *row : nullptr;
    }
};

// A battle works on copies, so it can change a role without touching the player's data, yet the
// map by site and the map by id must lead to the same copy. The sites have gaps (0, 2, 5), so a
// line-up numbered by position instead of by site would fail.
TEST_F(BattleLevelDataTest, MainStageLineUpIsOneCopyPerRoleSharedByBothMaps) {
    for (int id : {1001, 1002, 1004}) Own(id, 7);
    // A formation runs from site to role id, and battleCharacterIdToSite is its inverse: {2, 1002}
    // here is expected back as {1002, 2}.
    CharacterManager::Instance().Data().BattleRoleDic = {{0, 1001}, {2, 1002}, {5, 1004}};

    auto data = BattleLevelData::CreateMainBattleBattleLevelData(100001);

    EXPECT_EQ(data->levelId, 100001);
    EXPECT_EQ(data->battleCharacterIdToSite, (std::map<int, int>{{1001, 0}, {1002, 2}, {1004, 5}}));
    ASSERT_EQ(data->battleCharacterSiteToRole.size(), 3u);
    ASSERT_EQ(data->battleCharacterIdToRole.size(), 3u);
    for (const auto& [roleId, site] : data->battleCharacterIdToSite) {
        SCOPED_TRACE(roleId);
        const auto& copy = data->battleCharacterSiteToRole.at(site);
        EXPECT_EQ(copy, data->battleCharacterIdToRole.at(roleId));
        EXPECT_EQ(copy->roleId, roleId);
        EXPECT_NE(copy.get(), CharacterManager::Instance().GetRoleInfo(roleId));
    }
    // One write checks both halves. Level 99 seen through the site map shows that the copy is
    // shared, and the owned role staying at level 7 shows that it is detached from the player's
    // data.
    data->battleCharacterIdToRole.at(1002)->roleLevel = 99;
    EXPECT_EQ(data->battleCharacterSiteToRole.at(2)->roleLevel, 99);
    EXPECT_EQ(CharacterManager::Instance().GetRoleInfo(1002)->roleLevel, 7);

    const StageConfig* stage = ConfigOf<StageConfig>(*data);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->ID, 100001);
    ASSERT_NE(data->houseData, nullptr);
    EXPECT_FALSE(data->battleResult);
    EXPECT_EQ(data->totalKilledEnemy, 0);
}

// Site 1 names a role that is not owned, and site 3 repeats the role of site 0. Both entries are
// dropped and the lower site is kept, leaving 1001 at site 0, because the id map has room for one
// site per role.
TEST_F(BattleLevelDataTest, FormationRolesNotOwnedAndRepeatedRolesAreLeftOutWithALog) {
    Own(1001);
    CharacterManager::Instance().Data().BattleRoleDic = {{0, 1001}, {1, 1009}, {3, 1001}};

    auto data = BattleLevelData::CreateMainBattleBattleLevelData(100001);

    EXPECT_EQ(data->battleCharacterIdToSite, (std::map<int, int>{{1001, 0}}));
    EXPECT_EQ(data->battleCharacterSiteToRole.size(), 1u);
    EXPECT_TRUE(Logged("1009"));
    EXPECT_TRUE(Logged("twice"));
}

TEST_F(BattleLevelDataTest, MissingStageRowLeavesTheConfigurationEmpty) {
    // A missing row does not stop the factory: a description still comes back. Its customConfig
    // holds no value at all, as opposed to a null row pointer, so has_value is enough to tell the
    // two situations apart.
    auto data = BattleLevelData::CreateMainBattleBattleLevelData(999);
    EXPECT_FALSE(data->customConfig.has_value());
    EXPECT_TRUE(Logged("不存在ID:999"));
}

// The limit is inclusive: with a cost of 10, a role with 9 stamina stays out and one with 10 is
// fielded. A role without a record is measured by ExpeditionRolePhysicalMax, so it too stays out
// when that maximum is 9.
TEST_F(BattleLevelDataTest, ExpeditionLeavesOutRolesShortOfTheLevelsStamina) {
    // Row 0 of the sample expedition table costs 10 stamina.
    struct Case {
        const char* name;
        // Empty means that no record is written for the role, which is not the same as a recorded
        // 0.
        std::optional<int> stamina;
        int physicalMax;
        bool fields;
    } cases[] = {
        {"one short", 9, 50, false},
        {"exactly the cost", 10, 50, true},
        {"unrecorded counts as full", std::nullopt, 10, true},
        {"unrecorded with full below the cost", std::nullopt, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonData::Instance->ExpeditionRolePhysicalMax = c.physicalMax;
        Own(1001);
        auto& record = ExpeditionInstanceManager::Instance().Data();
        record.BattleRoleDic = {{1, 1001}};
        // The manager keeps its data from one case to the next. Without this, the 10 recorded by
        // the second case would still stand when the two unrecorded cases run.
        record.RolePhysicalDic.clear();
        if (c.stamina) record.RolePhysicalDic[1001] = *c.stamina;
        auto level = ExpeditionInstanceManager::Instance().CreateLevelData(0);
        ASSERT_NE(level, nullptr);

        auto data = BattleLevelData::CreateExpeditionInstanceBattleLevelData(level);

        EXPECT_EQ(data->battleCharacterIdToSite.contains(1001), c.fields);
        EXPECT_EQ(data->battleCharacterSiteToRole.size(), c.fields ? 1u : 0u);
        EXPECT_EQ(data->levelId, level->id);
        // The any holds the shared pointer, not the level, so the cast has to name the pointer
        // type. Comparing the result with level then shows that the very same object is carried,
        // also in the cases where the role was left out.
        auto carried = std::any_cast<std::shared_ptr<ExpeditionInstanceLevelData>>(&data->customData);
        ASSERT_NE(carried, nullptr);
        EXPECT_EQ(*carried, level);
    }
}

// A hired role is written as the negated id of a role and may stand beside that role. The hired
// copy takes level 12 and star 3 from role 1002 but carries the id -1002, which gives the two
// separate keys in the id maps.
TEST_F(BattleLevelDataTest, HiredExpeditionRoleIsACopyOfTheOwnedRoleUnderItsNegativeId) {
    Own(1002, 12).Star = 3;
    ExpeditionInstanceManager::Instance().Data().BattleRoleDic = {{0, -1002}, {4, 1002}};
    ExpeditionInstanceManager::Instance().curFriendDic = {{20001, 2}};

    auto data = BattleLevelData::CreateExpeditionInstanceBattleLevelData(
        ExpeditionInstanceManager::Instance().CreateLevelData(0));

    EXPECT_EQ(data->battleCharacterIdToSite, (std::map<int, int>{{-1002, 0}, {1002, 4}}));
    const auto& hired = data->battleCharacterIdToRole.at(-1002);
    EXPECT_EQ(hired, data->battleCharacterSiteToRole.at(0));
    EXPECT_EQ(hired->roleId, -1002);
    EXPECT_EQ(hired->roleLevel, 12);
    EXPECT_EQ(hired->Star, 3);
    EXPECT_NE(hired, data->battleCharacterIdToRole.at(1002));
    // Guards against the negative id being written to the owned role instead of to the copy.
    EXPECT_EQ(CharacterManager::Instance().GetRoleInfo(1002)->roleId, 1002);
    EXPECT_EQ(data->friendEffectiveDic, (std::map<int, int>{{20001, 2}}));
}

// Each manager gets a formation and a bond of its own, so a factory that read from the wrong
// manager would show up: debuff has site 1 and bond {1, 1}, miner site 2 and {2, 2}, fragments
// sites 3 and 4 and {3, 3}.
TEST_F(BattleLevelDataTest, ModeFactoriesTakeTheirFormationsBondsAndRows) {
    for (int id : {1001, 1002}) Own(id);
    DebuffInstanceManager::Instance().Data().BattleRoleDic = {{1, 1001}};
    DebuffInstanceManager::Instance().curFriendDic = {{1, 1}};
    MinerManager::Instance().Data().BattleRoleDic = {{2, 1002}};
    MinerManager::Instance().curFriendDic = {{2, 2}};
    CharFragInstanceManager::Instance().Data().BattleRoleDic = {{3, 1001}, {4, 1002}};
    CharFragInstanceManager::Instance().curFriendDic = {{3, 3}};

    auto level = DebuffInstanceManager::Instance().CreateLevel(*DebuffInstanceLevelConfig::GetConfigByID(2));
    auto debuff = BattleLevelData::CreateDebuffInstanceBattleLevelData(level);
    EXPECT_EQ(debuff->levelId, 2);
    EXPECT_EQ(debuff->battleCharacterIdToSite, (std::map<int, int>{{1001, 1}}));
    EXPECT_EQ(debuff->friendEffectiveDic, (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(std::any_cast<std::shared_ptr<DebuffInstanceLevelData>>(debuff->customData), level);
    // The debuff level travels in customData alone; unlike the miner and fragment descriptions
    // below, this one has no row in customConfig.
    EXPECT_FALSE(debuff->customConfig.has_value());

    auto run = std::make_shared<MinerBattleData>();
    // The run has no separate level argument: its StageID becomes the levelId and also selects the
    // row expected in customConfig.
    run->StageID = 2;
    auto miner = BattleLevelData::CreateMinerInstanceBattleLevelData(run);
    EXPECT_EQ(miner->levelId, 2);
    EXPECT_EQ(miner->battleCharacterIdToSite, (std::map<int, int>{{1002, 2}}));
    EXPECT_EQ(miner->friendEffectiveDic, (std::map<int, int>{{2, 2}}));
    EXPECT_EQ(std::any_cast<std::shared_ptr<MinerBattleData>>(miner->customData), run);
    ASSERT_NE(ConfigOf<MinerSatageConfig>(*miner), nullptr);
    EXPECT_EQ(ConfigOf<MinerSatageConfig>(*miner)->ID, 2);

    auto frag = BattleLevelData::CreateCharFragInstanceBattleLevelData(1, true);
    EXPECT_EQ(frag->levelId, 1);
    EXPECT_EQ(frag->battleCharacterIdToSite, (std::map<int, int>{{1001, 3}, {1002, 4}}));
    EXPECT_EQ(frag->friendEffectiveDic, (std::map<int, int>{{3, 3}}));
    // The second argument of the factory travels in customData as a plain bool. The value form of
    // any_cast throws on another type, so an int stored in its place would fail the test too.
    EXPECT_TRUE(std::any_cast<bool>(frag->customData));
    ASSERT_NE(ConfigOf<CharFragInstanceLevelConfig>(*frag), nullptr);
    EXPECT_EQ(ConfigOf<CharFragInstanceLevelConfig>(*frag)->ID, 1);
}

// Each factory is wrapped to take just the four callbacks, in the order enter, success, fail,
// exit, so that one loop can check the modes alike. A null callback counts as omitted and is
// replaced by the mode's own default, each of the four independently of the others.
TEST_F(BattleLevelDataTest, OmittedCallbacksTakeTheModesDefaultsAndGivenOnesAreKept) {
    using Factory = std::function<std::shared_ptr<BattleLevelData>(Callback, Callback, Callback, Callback)>;
    struct Case {
        const char* name;
        Factory make;
        D::ModeCallbacks defaults;
    } cases[] = {
        {"main",
         [](Callback a, Callback b, Callback c, Callback d) {
             return BattleLevelData::CreateMainBattleBattleLevelData(100001, a, b, c, d);
         },
         {D::MainOnEnter, D::MainOnSuccess, D::MainOnFail, D::MainOnExit}},
        {"debuff",
         [](Callback a, Callback b, Callback c, Callback d) {
             // A default-built level is enough here, since the loop looks at the callbacks and not
             // at the level.
             return BattleLevelData::CreateDebuffInstanceBattleLevelData(std::make_shared<DebuffInstanceLevelData>(),
                                                                         a, b, c, d);
         },
         {D::DebuffInstanceOnEnter, D::DebuffInstanceOnSuccess, D::DebuffInstanceOnFail, D::DebuffInstanceOnExit}},
        {"expedition",
         [](Callback a, Callback b, Callback c, Callback d) {
             return BattleLevelData::CreateExpeditionInstanceBattleLevelData(
                 ExpeditionInstanceManager::Instance().CreateLevelData(0), a, b, c, d);
         },
         {D::ExpeditionInstanceOnEnter, D::ExpeditionInstanceOnSuccess, D::ExpeditionInstanceOnFail,
          D::ExpeditionInstanceOnExit}},
        {"miner",
         [](Callback a, Callback b, Callback c, Callback d) {
             auto run = std::make_shared<MinerBattleData>();
             run->StageID = 1;
             return BattleLevelData::CreateMinerInstanceBattleLevelData(run, a, b, c, d);
         },
         {D::MinerOnEnter, D::MinerOnSuccess, D::MinerOnFail, D::MinerOnExit}},
        {"character fragment",
         [](Callback a, Callback b, Callback c, Callback d) {
             return BattleLevelData::CreateCharFragInstanceBattleLevelData(1, false, a, b, c, d);
         },
         {D::CharFragInstanceOnEnter, D::CharFragInstanceOnSuccess, D::CharFragInstanceOnFail,
          D::CharFragInstanceOnExit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto omitted = c.make(nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(Target(omitted->onEnter), c.defaults.onEnter);
        EXPECT_EQ(Target(omitted->onSuccess), c.defaults.onSuccess);
        EXPECT_EQ(Target(omitted->onFail), c.defaults.onFail);
        EXPECT_EQ(Target(omitted->onExit), c.defaults.onExit);

        std::vector<std::string> ran;
        // Builds a callback that appends its name to the list, which records both what ran and in
        // which order. The list is captured by reference and must outlive the descriptions; the
        // name is captured by value because the inner lambda outlives the call that made it.
        auto mark = [&ran](const char* what) { return [&ran, what](BattleLevelData&) { ran.push_back(what); }; };
        // Only the success callback is given: the others still default.
        auto mixed = c.make(nullptr, mark("success"), nullptr, nullptr);
        mixed->onSuccess(*mixed);
        EXPECT_EQ(ran, std::vector<std::string>{"success"});
        EXPECT_EQ(Target(mixed->onEnter), c.defaults.onEnter);
        EXPECT_EQ(Target(mixed->onFail), c.defaults.onFail);

        auto given = c.make(mark("enter"), mark("success"), mark("fail"), mark("exit"));
        // Drops the entry left by the mixed case, so the comparison below starts from an empty
        // list.
        ran.clear();
        // Running the four slots in a fixed order exposes swapped arguments: with fail and exit
        // exchanged, the list would read enter, success, exit, fail.
        for (auto* cb : {&given->onEnter, &given->onSuccess, &given->onFail, &given->onExit}) (*cb)(*given);
        EXPECT_EQ(ran, (std::vector<std::string>{"enter", "success", "fail", "exit"}));
    }
}

// Enter and success callbacks of the caller must not displace the miner's custom hook and extra
// screen, which the description carries in slots of their own.
TEST_F(BattleLevelDataTest, MinerDescriptionAlwaysCarriesTheMinersHookAndExtraScreen) {
    auto run = std::make_shared<MinerBattleData>();
    run->StageID = 3;
    auto data = BattleLevelData::CreateMinerInstanceBattleLevelData(run, [](BattleLevelData&) {},
                                                                    [](BattleLevelData&) {});
    // This hook takes a std::any instead of the description, so Target, which looks for D::Fn,
    // cannot find it and the pointer type is spelled out.
    const auto* hook = data->onCustom.target<void (*)(const std::any&)>();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(*hook, D::MinerOnCustom);
    EXPECT_EQ(Target(data->onShowExtraUI), D::MinerOnShowExtraUI);
    EXPECT_EQ(ConfigOf<MinerSatageConfig>(*data)->ID, 3);
}

// Adds a five-row house table and master records for its two fitment buffs. HpAdd is ten times the
// row's ID, so an expected HP shows at once which row it came from.
class BattleHouseDataTest : public BattleLevelDataTest {
protected:
    void SetUp() override {
        BattleLevelDataTest::SetUp();
        // Rows 1, 2 and 4 unlock a floor; buff 51001 rides on rows 2 to 4, the first of them
        // deciding its target; buff 49500 only on row 5.
        SetHouseRows(51001);
        // Equal to the ID of the table's last row. The preset constructor caps the row it takes
        // the HP from at this value.
        HouseManager::Instance().MaxLevel = 5;
        BuffManager& buffs = BuffManager::Instance();
        // Buff 51999, which a later test writes into the rows, gets no master record here; that
        // test depends on its absence.
        for (int id : {51001, 49500}) {
            auto master = std::make_shared<BuffData>();
            master->BuffID = id;
            buffs.BuffDataDic.item[id] = master;
        }
    }
    /// The house rows, their fitment buff of type 1 being `buffId`.
    static void SetHouseRows(int buffId) {
        const std::string b = std::to_string(buffId);
        // The text opens with the column names, their types and an empty line, and the data rows
        // follow. BuffFrom is 3 on row 2 but 1 on rows 3 and 4, although they share a buff, so a
        // test can see which row's source was taken.
        HouseConfig::SetString(
            "ID,Unlock,FitmentUnlock,Exp,HpAdd,Cost,ExpAdd,UnlockAttrbID,BuffID,BuffFrom\n"
            "int,int,string,int,int,int,int,int,int,int\n,,,,,,,,,\n"
            "1,1,f,0,10,0,0,0,0,0\n2,1,f,0,20,0,0,0," + b + ",3\n3,0,f,0,30,0,0,0," + b + ",1\n"
            "4,1,f,0,40,0,0,0," + b + ",1\n5,0,f,0,50,0,0,0,49500,5\n");
    }
    /// Leaves a level copy of the buff in its pool with that first level text, so the
    /// next request for the level gets it.
    static void LevelText(int buffId, int level, std::string text) {
        BuffManager& buffs = BuffManager::Instance();
        auto copy = buffs.CopyBattleBuffData(buffId, level, 0);
        // The second text is not a number, so code that read another entry than the first would
        // not arrive at the expected value.
        copy->UpDesList = {std::move(text), "ignored"};
        buffs.RecoveryBattleBuffData(copy);
    }
};

// Builds level 3 of a five-level house, so rows 1 to 3 count and rows 4 and 5 are still ahead.
// Buffs of the later rows must be listed all the same, at count 0.
TEST_F(BattleHouseDataTest, PresetHouseCountsFloorsHpAndFitmentsUpToItsLevel) {
    LevelText(51001, 1, "0.25");
    BattleHouseData house(3, 1000);

    EXPECT_EQ(house.maxHouseLevel, 5);
    EXPECT_EQ(house.curHouseLevel, 3);
    // Adds up Unlock over rows 1 to 3: 1 + 1 + 0 = 2.
    EXPECT_EQ(house.curHouseMaxFloor, 2);
    // The base passed in, the default HouseInitHP of 200 and the HpAdd of row 3 alone. The 10 and
    // 20 of the earlier rows are not added up.
    EXPECT_EQ(house.curHouseHp, 1000 + 200 + 30);
    // Rows 2 and 3 both name 51001, which makes its count 2. Row 5 lies above level 3, so 49500
    // stays at 0.
    EXPECT_EQ(house.FitmentBuffDic, (std::map<int, int>{{51001, 2}, {49500, 0}}));
    // The first row that names a buff sets its source: 51001 gets the 3 of row 2, not the 1 of row
    // 3.
    EXPECT_EQ(house.FitmentBuffFromDic, (std::map<int, int>{{51001, 3}, {49500, 5}}));
    // (49500 - 50000) / 1000 truncates to 0, not -1; a buff not yet unlocked adds nothing.
    EXPECT_EQ(house.FitmentBuffTypeDic, (std::map<int, float>{{1, 0.25f}, {0, 0.0f}}));
    EXPECT_EQ(LevelDataPool<BuffData>::SpareCount(51001), 1u);  // the copy went back
}

// The row is the smaller of level and MaxLevel. Level 9 with a maximum of 5 reads row 5, giving 7
// + 300 + 50 = 357, and level 4 with a maximum of 2 reads row 2, giving 327. Without the cap,
// level 9 would ask for a row that the table does not have.
TEST_F(BattleHouseDataTest, PresetHpTakesTheRowOfTheLowerOfLevelAndMaximum) {
    struct Case {
        int level, maxLevel, hp;
    } cases[] = {{1, 5, 10}, {5, 5, 50}, {9, 5, 50}, {4, 2, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HouseManager::Instance().MaxLevel = c.maxLevel;
        // Differs from the default of 200, so the sums also show that the setting is really read.
        CommonData::Instance->HouseInitHP = 300;
        EXPECT_EQ(BattleHouseData(c.level, 7).curHouseHp, 7 + 300 + c.hp);
    }
}

TEST_F(BattleHouseDataTest, FitmentBuffWithoutANumericFirstTextIsLoggedAndAddsNothing) {
    // The text "1.5x" begins with a valid number: a parser that stopped at the first bad character
    // would accept it as 1.5. The whole text has to be numeric, or the type's entry stays at 0.
    for (const char* text : {"", "abc", "1.5x"}) {
        SCOPED_TRACE(text);
        LevelText(51001, 1, text);
        BattleHouseData house(3, 0);
        EXPECT_EQ(house.FitmentBuffTypeDic.at(1), 0.0f);
        EXPECT_TRUE(Logged("UpDesList"));
    }
    // A fitment buff with neither data nor a file (the sample has 51001's) adds nothing.
    SetHouseRows(51999);
    // Buff 51999 still falls under type 1, as (51999 - 50000) / 1000 truncates to 1. The entry has
    // to exist with the value 0, since at() throws on a missing key.
    BattleHouseData noData(3, 0);
    EXPECT_EQ(noData.FitmentBuffTypeDic.at(1), 0.0f);
}

// The default constructor takes over the manager's present state instead of counting it from the
// rows, and later changes in the manager must not reach a battle that already holds its house.
TEST_F(BattleHouseDataTest, PlayersHouseIsASnapshotOfTheHouseManager) {
    HouseManager& manager = HouseManager::Instance();
    manager.SetHouseLevel(4);
    manager.CurMaxFloor = 3;
    // At level 4 the rows would give 51001 a count of 3 and a source of 3. The 2 and 1 set here
    // tell copied values from recomputed ones.
    manager.FitmentBuffDic = {{51001, 2}};
    manager.FitmentBuffFromDic = {{51001, 1}};
    manager.FitmentBuffTypeDic = {{1, 0.5f}};

    BattleHouseData house;
    // Made after the house was built: a house that referred to the manager's map would now read 9
    // instead of 2.
    manager.FitmentBuffDic[51001] = 9;

    EXPECT_EQ(house.maxHouseLevel, 5);
    EXPECT_EQ(house.curHouseLevel, 4);
    EXPECT_EQ(house.curHouseMaxFloor, 3);
    // No base is passed to this constructor, so the sum is the default HouseInitHP of 200 plus the
    // HpAdd of row 4.
    EXPECT_EQ(house.curHouseHp, 200 + 40);
    EXPECT_EQ(house.FitmentBuffDic, (std::map<int, int>{{51001, 2}}));
    EXPECT_EQ(house.FitmentBuffFromDic, (std::map<int, int>{{51001, 1}}));
    EXPECT_EQ(house.FitmentBuffTypeDic, (std::map<int, float>{{1, 0.5f}}));
}

// The preview builds its roles from the row's values per site, so this test owns no roles. Enter,
// success, fail and exit get a function that does nothing and can be called without a check, while
// the extra screen and the custom hook stay empty and need one.
TEST_F(BattleHouseDataTest, SkillPreviewTakesItsRowsLineUpAndPresetHouseAndDoesNothingOnItsCallbacks) {
    LevelText(51001, 1, "1");
    CharacterSkillPreviewConfig row;
    row.ID = 8;
    row.HouseCurLevel = 3;
    row.HouseCurHP = 500;
    // Site 6 lies outside the sites 0 to 5. Its role is given level, star and skill values like
    // the others below, so it is the site alone that keeps it out.
    for (auto [site, role] : {std::pair{0, 1001}, {4, 1003}, {6, 1009}}) row.RoleId.Add(site, role);
    for (int site : {0, 4, 6}) {
        // Level and star depend on the site, so values taken from the wrong one would show: site 4
        // gives level 14 and star 4.
        row.RoleLevel.Add(site, 10 + site);
        row.RoleStar.Add(site, site);
        row.RoleSkillEvolutionLevel.Add(site, 2);
    }

    auto data = BattleLevelData::CreateSkillPreviewBattleBattleLevelData(row);

    EXPECT_EQ(data->levelId, 0);
    EXPECT_EQ(data->battleCharacterIdToSite, (std::map<int, int>{{1001, 0}, {1003, 4}}));  // sites 0 to 5 only
    const RoleInfo& role = *data->battleCharacterIdToRole.at(1003);
    EXPECT_EQ(data->battleCharacterSiteToRole.at(4).get(), &role);
    EXPECT_EQ(role.roleLevel, 14);
    EXPECT_EQ(role.Star, 4);
    EXPECT_EQ(role.SkillEvolutionLevel, 2);
    // HouseCurHP is the base of the sum, not the final figure: HouseInitHP and the HpAdd of row 3
    // come on top.
    EXPECT_EQ(data->houseData->curHouseHp, 500 + 200 + 30);
    EXPECT_EQ(data->houseData->curHouseMaxFloor, 2);
    // The description holds the address of the caller's row, not a copy, so the row has to outlive
    // it.
    EXPECT_EQ(ConfigOf<CharacterSkillPreviewConfig>(*data), &row);
    for (auto* cb : {&data->onEnter, &data->onSuccess, &data->onFail, &data->onExit})
        EXPECT_EQ(Target(*cb), D::SkillPreviewNothing);
    EXPECT_FALSE(data->onShowExtraUI);
    EXPECT_FALSE(data->onCustom);
}

}  // namespace
