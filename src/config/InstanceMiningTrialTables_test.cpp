// The instance, mining, trial, wanted-task and guide tables: columns, helpers and sample data.
#include <gtest/gtest.h>

#include <set>

#include "config/AllConfigRows.h"
#include "config/ConfigRegistry.h"
#include "config/Configs.h"
#include "config/testing/TableFixture.h"
#include "engine/testing/EngineTest.h"

namespace {

// Adds no set-up of its own; what the tests share comes from the engine test fixture.
class InstanceMiningTrialTablesTest : public engine::testing::EngineTest {};

// Fills the three header rows that come before the data. The text in them is not a column name, so
// cells are matched to fields by position, and short rows are accepted.
const std::string headers = "h\nh\nh\n";

TEST_F(InstanceMiningTrialTablesTest, EveryColumnReadsItsOwnCell) {
    // Each table gets its own block of a hundred numbers, and a cell's value is built from the
    // seed plus the column's index. A value that lands in the wrong member or the wrong table
    // therefore shows up as a different number.
    int seed = 1000;
#define HD_CHECK_TABLE(T)                                                                                   \
    config::testing::ExpectEveryColumnReadsItsCell(*config::ConfigRegistry::Find(#T), &T::SetString, seed); \
    seed += 100;
    // The tables are filled in the order of this list, so the numbers expected below depend on it.
    // A table inserted earlier in the list moves the values of each later one up by 100.
    HD_INSTANCE_MINING_TRIAL_TABLES(HD_CHECK_TABLE)
#undef HD_CHECK_TABLE
    // Shared columns land in the inherited members.
    const CharFragInstanceLevelConfig& f = *Configs::CharFragInstanceLevelConfigList().front();
    // The first table has seed 1000, so column 11 holds 1011. A string list wraps the number as
    // "a1011" and "b", a plain string as "s1012", and a float adds a half, as in 1112.5 for column
    // 12 of the second table.
    EXPECT_EQ(f.ExtraRewardCon, (config::StringList{"a1011", "b"}));
    EXPECT_EQ(f.NorEnemyIDList, "s1012");
    EXPECT_EQ(f.BoosEnemyHPList, "s1027");
    EXPECT_EQ(f.TargetNum, 1036);
    const DebuffInstanceLevelConfig& d = *Configs::DebuffInstanceLevelConfigList().front();
    EXPECT_EQ(d.MidSpaceNum, 1103);
    EXPECT_EQ(d.TargetNum, 1111);
    EXPECT_EQ(d.RewardRatio, 1112.5f);
    const ExpeditionInstanceLevelConfig& e = *Configs::ExpeditionInstanceLevelConfigList().front();
    EXPECT_EQ(e.SpaceTime, 1210.5f);
    // For an int-keyed map the number is the key and the value is a fixed 0.25; the string-keyed
    // map further down uses "k1702" as key and 1702 as value.
    EXPECT_EQ(e.RewardRatio.at(1214), 0.25f);
    const ExpeditionInstanceStageConfig& s = *Configs::ExpeditionInstanceStageConfigList().front();
    EXPECT_EQ(s.HpBase, 1401);
    EXPECT_EQ(s.SeniorNumThreshold, 1408);
    EXPECT_EQ(s.CharacterTotalAttack, 1409);
    EXPECT_EQ(Configs::ExpeditionMapConfigList().front()->ConstantMapPoint.at("k1702"), 1702);
    const MinerWavePoolConfig& w = *Configs::MinerWavePoolConfigList().front();
    EXPECT_EQ(w.NorEnemyLvList, "s2003");
    EXPECT_EQ(w.NorEnemyHPList, "s2011");
    EXPECT_EQ(w.NorEnemyAttackList, "s2015");
    EXPECT_EQ(w.MidSpaceNum, 2019);
    EXPECT_EQ(w.TargetNum, 2027);
}

TEST_F(InstanceMiningTrialTablesTest, BuffTargetsAndMiningPositionCodes) {
    EXPECT_EQ(static_cast<int>(BuffObjType::House), 1);
    EXPECT_EQ(static_cast<int>(BuffObjType::CallObj), 4);
    EXPECT_EQ(static_cast<int>(BuffObjType::RandomPlayer), 7);
    // A position is the code less 800 and is valid from 1 to 99: 801 gives 1 and 899 gives 99. The
    // bounds 800 and 900 and the bare position 3 give nothing.
    const std::pair<int, std::optional<int>> codes[] = {
        {801, 1}, {803, 3}, {899, 99}, {800, std::nullopt}, {900, std::nullopt}, {3, std::nullopt}};
    for (auto [code, locate] : codes) EXPECT_EQ(MinerBuffConfig::LocateTPOf(code), locate) << code;
}

TEST_F(InstanceMiningTrialTablesTest, MapPointsAreKeyedByLayerAndColumn) {
    EXPECT_EQ(static_cast<int>(ExpeditionMapPointType::Pending), -1);
    EXPECT_EQ(static_cast<int>(ExpeditionMapPointType::Empty), 0);
    EXPECT_EQ(static_cast<int>(ExpeditionMapPointType::PostStation), 2);
    EXPECT_EQ(static_cast<int>(ExpeditionMapPointType::BossBattle), 4);
    // The key is layer, underscore, column, both counted from 0, so "12_3" is the fourth point of
    // the thirteenth layer. A wrong separator, a third part, a letter or a missing number rejects
    // the whole key.
    EXPECT_EQ(ExpeditionMapConfig::ParsePointKey("4_0"), (config::IntPair{4, 0}));
    EXPECT_EQ(ExpeditionMapConfig::ParsePointKey("12_3"), (config::IntPair{12, 3}));
    for (const char* bad : {"4-0", "4_0_1", "a_1", "4_", ""})
        EXPECT_EQ(ExpeditionMapConfig::ParsePointKey(bad), std::nullopt) << bad;
}

TEST_F(InstanceMiningTrialTablesTest, MapLayersStartAndEndWithOnePointAndStepByOne) {
    // `points` is the sum of the sequence, and it is expected for invalid maps too, since counting
    // does not depend on the check. In {1, 0, 1} each step is exactly one, so the step rule alone
    // would accept it; the empty layer needs a rule of its own. {1, 3, 1} breaks the step rule
    // twice but expects only the message for layer 1.
    struct Case {
        config::IntList seq;
        int points;
        const char* error;  // null: valid
    } cases[] = {
        {{1, 2, 3, 2, 1}, 9, nullptr},
        {{1}, 1, nullptr},
        {{1, 3, 1}, 5, "远征副本地图7配置错误:1层节点与0层节点差的绝对值不为1"},
        {{1, 2, 2, 1}, 6, "远征副本地图7配置错误:2层节点与1层节点差的绝对值不为1"},
        {{2, 1}, 3, "远征副本地图7配置错误:首尾不是一个节点"},
        {{1, 2}, 3, "远征副本地图7配置错误:首尾不是一个节点"},
        {{}, 0, "远征副本地图7配置错误:首尾不是一个节点"},
        {{1, 0, 1}, 2, "远征副本地图7配置错误:1层没有节点"},
        {{1, 2, 1, 0, 1}, 5, "远征副本地图7配置错误:3层没有节点"},
    };
    for (const Case& c : cases) {
        ExpeditionMapConfig map;
        map.ID = 7;
        map.MapSeq = c.seq;
        // The cases share one map id and some share a message, so a plain search could find a line
        // left by an earlier case. Counting before and after proves that a faulty map adds exactly
        // one line, that is, the check stops at its first fault, and that a valid one adds none.
        auto before = LinesWith("远征副本地图7配置错误").size();
        EXPECT_EQ(map.CheckMapSeq(), c.error == nullptr) << c.points;
        EXPECT_EQ(map.PointCount(), c.points);
        EXPECT_EQ(LinesWith("远征副本地图7配置错误").size() - before, c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(Logged(c.error));
        }
    }
    // The table has a row, but with id 1, and that is not the one `MapRow` wants. It must answer
    // null with its own message and without the general missing-id line.
    ExpeditionMapConfig::SetString(headers + "1,1;2;1\n");
    EXPECT_EQ(ExpeditionMapConfig::MapRow(), nullptr);
    EXPECT_TRUE(Logged("远征副本地图配置为空"));
    EXPECT_FALSE(Logged("没有ID"));
}

TEST_F(InstanceMiningTrialTablesTest, ExpeditionLayersBeyondTheTableUseTheLastRow) {
    // Three rows with ids 0 to 2 stand for layers 0 to 2. Layer 40 is clamped to row 2, while a
    // negative layer is not clamped to row 0 but gives null.
    ExpeditionInstanceLevelConfig::SetString(headers + "0\n1\n2\n");
    const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 2}, {40, 2}};
    for (auto [layer, id] : cases) EXPECT_EQ(ExpeditionInstanceLevelConfig::RowForLayer(layer)->ID, id) << layer;
    EXPECT_EQ(ExpeditionInstanceLevelConfig::RowForLayer(-1), nullptr);
}

TEST_F(InstanceMiningTrialTablesTest, MiningWavesCardsAndEnemyValues) {
    // A wave id is the stage id times 1000 plus the wave number, so stage 3, wave 12 gives 3012.
    EXPECT_EQ(MinerWaveConfig::WaveId(3, 1), 3001);
    EXPECT_EQ(MinerWaveConfig::WaveId(3, 12), 3012);

    // HP is base times factor, rounded to the nearest integer with halves going to the even
    // neighbour: 12.5 becomes 12, but 13.5 becomes 14 and 1.5 becomes 2. Rounding halves up would
    // give 13 for the first.
    const std::tuple<int, float, int> hp[] = {{100, 1.5f, 150}, {10, 1.25f, 12}, {10, 1.35f, 14}, {3, 0.5f, 2}};
    for (auto [base, factor, value] : hp) EXPECT_EQ(MinerWavePoolConfig::EnemyHp(base, factor), value) << factor;
    // Attack adds its list value to the base instead of multiplying, with the same rounding: 10 +
    // 2.5 gives 12 and 10 - 2.6 = 7.4 gives 7. An addition of 0 leaves the base as it is.
    const std::tuple<int, float, int> attack[] = {{10, 2.5f, 12}, {10, 3.5f, 14}, {10, 0, 10}, {10, -2.6f, 7}};
    for (auto [base, addition, value] : attack)
        EXPECT_EQ(MinerWavePoolConfig::EnemyAttack(base, addition), value) << addition;

    // The four lists are parallel: entry i of each describes the same enemy. The expected braces
    // run id, count, attack, HP, so attack comes before HP although the lists are set the other
    // way round.
    MinerWavePoolConfig pool;
    pool.ID = 4;
    pool.NorEnemyLvList = "1001,1002";
    pool.NorEnemyNumList = "3,2";
    pool.NorEnemyHPList = "1.5,2";
    pool.NorEnemyAttackList = "0,2.5";
    pool.BoosEnemyLvList = "1005";
    pool.BoosSpaceNum = 3;
    EXPECT_EQ(pool.Group(pool.TierOf(1)),
              (std::vector<config::EnemyKindOf<float>>{{1001, 3, 0, 1.5f}, {1002, 2, 2.5f, 2}}));
    // With a boss spacing of 3, the third group is a boss group, while the first falls to the
    // normal tier.
    EXPECT_EQ(pool.TierOf(3), config::WaveTier::Boos);
    EXPECT_TRUE(pool.Group(config::WaveTier::Boos).empty());
    // Empty cells are one empty piece each: the counts agree, the count piece is no number.
    EXPECT_FALSE(Logged("MinerConfig ID:4配置:LvList1与NumList"));
    EXPECT_TRUE(Logged("MinerConfig ID:4配置:LvList1005NumList策划策划！！敌人组配置有错误！无法解析！"));

    MinerSatageConfig stage;
    stage.RogPoolID = {201, 202};
    // The choice is an index into the pool list, and one past the end stays on the last pool:
    // choice 3 of two pools still gives 202. An empty list has no last pool and gives 0.
    const std::pair<int, int> pools[] = {{0, 201}, {1, 202}, {2, 202}, {3, 202}};
    for (auto [choice, id] : pools) EXPECT_EQ(stage.RogPoolFor(choice), id) << choice;
    stage.RogPoolID.clear();
    EXPECT_EQ(stage.RogPoolFor(0), 0);

    MinerRogPoolConfig cards;
    cards.ID = 201;
    cards.Buff = {1, 2};
    cards.DropWeight = {10, 4};
    cards.LevelWeight = {5, 1};
    EXPECT_TRUE(cards.CheckLengths());
    // A weight is the drop weight plus the level weight times one more than the second argument:
    // 10 + 5 * 1 = 15 for 0, and 10 + 5 * 3 = 25 for 2. An index past the cards weighs 0, so it
    // can't be drawn.
    EXPECT_EQ(cards.CardWeight(0, 0), 15);
    EXPECT_EQ(cards.CardWeight(0, 2), 25);
    EXPECT_EQ(cards.CardWeight(2, 0), 0);
    cards.LevelWeight = {5};
    EXPECT_FALSE(cards.CheckLengths());
    EXPECT_TRUE(Logged("黄金矿工  MinerRogPoolConfig->201随机ID数量与权重不一致"));
    // Card 1 still has a drop weight of 4, but its level weight is gone; the result is 0 and not
    // the drop weight alone.
    EXPECT_EQ(cards.CardWeight(1, 0), 0);
}

TEST_F(InstanceMiningTrialTablesTest, TrialLineUpsGiveEachSiteItsSets) {
    // Skills are stored in two steps. The cell "0|1;2|0;4|5" maps a site to the index of a set,
    // and the next cell holds the sets, "301|2:302|1" as set 0 and "305|3" as set 1. Site 0 thus
    // gets {305: 3} and site 2 gets both skills of set 0.
    TrialLevelCharacterPoolConfig::SetString(headers + "1,0|1001;3|1002,,,,0|1;2|0;4|5,301|2:302|1;305|3,,,,\n");
    const TrialLevelCharacterPoolConfig& row = *Configs::TrialLevelCharacterPoolConfigDict().at(1);
    std::vector<int> sites;
    for (auto& [site, role] : row.RoleId) sites.push_back(site);
    EXPECT_EQ(sites, (std::vector<int>{0, 3}));
    EXPECT_EQ(row.RoleId.at(3), 1002);

    auto skills = [](std::initializer_list<std::pair<int, int>> pairs) {
        config::IntIntMap m;
        for (auto [k, v] : pairs) m.Add(k, v);
        return m;
    };
    EXPECT_EQ(row.PassiveSkillsOfSite(0), skills({{305, 3}}));
    EXPECT_EQ(row.PassiveSkillsOfSite(2), skills({{301, 2}, {302, 1}}));
    // Site 1 has no entry in the index cell. That is a normal empty result, so no error may have
    // been logged up to here; site 4 below names set 5 of two, which is also empty but logged. The
    // order of these checks matters, because the log keeps the line.
    EXPECT_TRUE(row.PassiveSkillsOfSite(1).empty());
    EXPECT_TRUE(row.EquipSlotsOfSite(0).empty());
    EXPECT_FALSE(Logged("配置错误"));
    EXPECT_TRUE(row.PassiveSkillsOfSite(4).empty());  // points past the sets
    EXPECT_TRUE(Logged("TrialLevelCharacterPoolConfig 1 RolePassiveSkill 配置错误: 位置4"));

    // Pairs are split by a colon, key and value by a bar. An empty text is a valid empty set,
    // whereas one bad pair discards the whole text: "301|2:302" does not yield the good first
    // half.
    EXPECT_EQ(TrialLevelCharacterPoolConfig::ParsePairSet("0|401:1|402"), skills({{0, 401}, {1, 402}}));
    EXPECT_EQ(TrialLevelCharacterPoolConfig::ParsePairSet(""), skills({}));
    for (const char* bad : {"301|2:302", "301|2|1", "a|1", "301|2:", "301|2.5"})
        EXPECT_EQ(TrialLevelCharacterPoolConfig::ParsePairSet(bad), std::nullopt) << bad;
}

TEST_F(InstanceMiningTrialTablesTest, FragmentLevelExtraRewardsPairConditionsWithAmounts) {
    CharFragInstanceLevelConfig level;
    level.ID = 2;
    level.ExtraRewardNum = {5, 10};
    level.ExtraRewardCon = {"30|2", "50|1"};
    EXPECT_EQ(level.ExtraRewards(), (std::vector<config::ExtraRewardCondition>{{30, 2, 5}, {50, 1, 10}}));
    // The malformed second condition is dropped without moving the ones after it. "60|1" keeps
    // index 2, for which there is no amount, and gets 0; it must not slip into the freed place and
    // take the 10.
    level.ExtraRewardCon = {"30|2", "50", "60|1"};
    EXPECT_EQ(level.ExtraRewards(), (std::vector<config::ExtraRewardCondition>{{30, 2, 5}, {60, 1, 0}}));
    EXPECT_TRUE(Logged("CharFragInstanceLevelConfig 2 ExtraRewardCon 配置错误: 50"));
}

TEST_F(InstanceMiningTrialTablesTest, WantedTasksNeedACountForEveryTarget) {
    WantedTaskConfig task;
    task.TargetType = {5003, 5004};
    task.TargetNum = {10, 3};
    // The stages are unsorted so that the lowest can't be mistaken for the first. Their number
    // differs from that of the targets, and the check still passes: only target types and counts
    // must agree in length.
    task.TargetStage = {100104, 100102, 100105};
    EXPECT_TRUE(task.CheckTargets());
    EXPECT_EQ(task.LowestTargetStage(), 100102);
    task.TargetNum = {10};
    EXPECT_FALSE(task.CheckTargets());
    EXPECT_TRUE(Logged("悬赏任务配置 : 目标种类与目标数量Count不一致,检查WantedTaskConfig.xlsx"));
    // With no stages there is no minimum to take, and 0 is the answer.
    task.TargetStage.clear();
    EXPECT_EQ(task.LowestTargetStage(), 0);
}

// The packaged rows point at rows that exist, so later features can run on them.
TEST_F(InstanceMiningTrialTablesTest, SampleRowsReferToRowsThatExist) {
    auto hasText = [](int id) { return Configs::LanguageConfigDict().ContainsKey(id); };
    auto isStage = [](int id) { return Configs::StageConfigDict().ContainsKey(id); };
    auto isBuff = [](int id) { return Configs::BattleBuffConfigDict().ContainsKey(id); };
    // Soldier ids run from 1001 to 1006 and a group needs at least one of each kind it names. An
    // empty group passes, as a tier may have no enemies.
    auto soldiersOk = [](const std::vector<config::EnemyKind>& kinds) {
        for (auto& k : kinds)
            if (k.id < 1001 || k.id > 1006 || k.num < 1) return false;
        return true;
    };

    for (auto* f : Configs::CharFragInstanceLevelConfigList()) {
        SCOPED_TRACE(f->ID);
        EXPECT_TRUE(hasText(f->Name) && isStage(f->UnlockByMainStage));
        // A negative value means that no earlier level is required. Zero is not exempt and would
        // have to be a level's id.
        EXPECT_TRUE(f->UnlockByLevel < 0 || Configs::CharFragInstanceLevelConfigDict().ContainsKey(f->UnlockByLevel));
        EXPECT_TRUE(Configs::PlayerQualityConfigDict().ContainsKey(f->CharQuality));
        // Malformed conditions are left out of the result, so a shorter list than the amounts
        // reveals one.
        EXPECT_EQ(f->ExtraRewards().size(), f->ExtraRewardNum.size());
        // Waves count from 1 and include `TargetNum`, so the last wave's tier is covered.
        for (int wave = 1; wave <= f->TargetNum; ++wave)
            EXPECT_TRUE(soldiersOk(f->Group(f->TierOf(wave), f->ID)));
    }
    for (auto* d : Configs::DebuffInstanceLevelConfigList()) {
        EXPECT_TRUE(hasText(d->Name));
        EXPECT_EQ(d->LimitedSoldierId.size(), d->LimitedSoldierNum.size());
    }
    // One scaling row for every playable main stage.
    for (auto* s : Configs::StageConfigList()) {
        // Rows below chapter 1 and the end marker are not playable, so they need no scaling rows.
        if (s->Chapter < 1 || s == StageConfig::EndMarker()) continue;
        EXPECT_TRUE(Configs::DebuffInstanceStageConfigDict().ContainsKey(s->ID)) << s->ID;
        EXPECT_TRUE(Configs::ExpeditionInstanceStageConfigDict().ContainsKey(s->ID)) << s->ID;
    }
    for (auto* b : Configs::DebuffInstanceBuffConfigList()) EXPECT_TRUE(isBuff(b->ID));
    for (auto* b : Configs::ExpeditionBuffConfigList()) EXPECT_TRUE(isBuff(b->ID));
    ASSERT_NE(ExpeditionMapConfig::MapRow(), nullptr);
    const ExpeditionMapConfig& map = *ExpeditionMapConfig::MapRow();
    EXPECT_TRUE(map.CheckMapSeq());
    for (auto& [key, type] : map.ConstantMapPoint) {
        auto point = ExpeditionMapConfig::ParsePointKey(key);
        ASSERT_TRUE(point) << key;
        // Must stop the test on failure, since the layer indexes `MapSeq` in the next check. The
        // column is below the layer's point count: with three points in a layer, columns 0 to 2
        // are valid.
        ASSERT_LT(point->first, static_cast<int>(map.MapSeq.size()));
        EXPECT_LT(point->second, map.MapSeq[static_cast<std::size_t>(point->first)]);
        // The bounds are the lowest and highest point types, `Pending` and `BossBattle`.
        EXPECT_TRUE(type >= -1 && type <= 4);
    }
    // Layers beyond the table would quietly reuse the last row, so the packaged table must be at
    // least as long as the map.
    EXPECT_GE(Configs::ExpeditionInstanceLevelConfigList().size(), map.MapSeq.size());
    for (auto* level : Configs::ExpeditionInstanceLevelConfigList())
        for (auto& [buff, add] : level->RewardBuff) EXPECT_TRUE(Configs::ExpeditionBuffConfigDict().ContainsKey(buff));

    for (auto* m : Configs::MinerSatageConfigList()) {
        SCOPED_TRACE(m->ID);
        EXPECT_TRUE(hasText(m->StageName) && isStage(m->UnlockByMainStage));
        for (int pool : m->RogPoolID) EXPECT_TRUE(Configs::MinerRogPoolConfigDict().ContainsKey(pool));
        // A key needs both an id and an amount; the two maps are filled from separate cells and
        // can drift apart.
        for (int key : m->SpecificDropKey)
            EXPECT_TRUE(m->SpecificDropID.ContainsKey(key) && m->SpecificDropNum.ContainsKey(key));
        for (int wave = 1; wave <= m->MaxWave; ++wave) {
            // Each wave from 1 to `MaxWave` needs a row under its combined id. The assertion comes
            // first because the row is fetched right after it.
            ASSERT_TRUE(Configs::MinerWaveConfigDict().ContainsKey(MinerWaveConfig::WaveId(m->ID, wave)));
            for (int content : Configs::MinerWaveConfigDict().at(MinerWaveConfig::WaveId(m->ID, wave))->WavePool) {
                ASSERT_TRUE(Configs::MinerWavePoolConfigDict().ContainsKey(content));
                const MinerWavePoolConfig& p = *Configs::MinerWavePoolConfigDict().at(content);
                // Walks the groups as play would, 1 to `TargetNum`, so that each tier the spacing
                // selects gets parsed. Only soldier ids are checked here; a list that can't be
                // parsed shows up in the log checks at the end.
                for (int group = 1; group <= p.TargetNum; ++group)
                    for (auto& k : p.Group(p.TierOf(group))) EXPECT_TRUE(k.id >= 1001 && k.id <= 1006);
            }
        }
    }
    EXPECT_TRUE(Configs::MinerRogPoolConfigDict().ContainsKey(100));  // the house cards
    for (auto* pool : Configs::MinerRogPoolConfigList()) {
        EXPECT_TRUE(pool->CheckLengths());
        for (int card : pool->Buff) EXPECT_TRUE(Configs::MinerBuffConfigDict().ContainsKey(card));
    }
    for (auto* card : Configs::MinerBuffConfigList()) EXPECT_TRUE(isBuff(card->BuffID) && hasText(card->Des));

    for (auto* t : Configs::TrialLevelConfigList()) {
        // The lists are parallel and indexed together below, so unequal lengths must end the test
        // before the loop reads past one of them.
        ASSERT_EQ(t->Type.size(), t->LevelId.size());
        ASSERT_EQ(t->Type.size(), t->CharacterConfigList.size());
        ASSERT_EQ(t->Type.size(), t->TextWinLevelList.size());
        for (std::size_t i = 0; i < t->Type.size(); ++i) {
            // The type decides which table the level id belongs to: 1 is a mining stage, 2 a
            // debuff level. An id of another type is not looked up.
            if (t->Type[i] == 1) {
                EXPECT_TRUE(Configs::MinerSatageConfigDict().ContainsKey(t->LevelId[i]));
            }
            if (t->Type[i] == 2) {
                EXPECT_TRUE(Configs::DebuffInstanceLevelConfigDict().ContainsKey(t->LevelId[i]));
            }
            EXPECT_TRUE(hasText(t->TextWinLevelList[i]));
            EXPECT_TRUE(Configs::TrialLevelCharacterPoolConfigDict().ContainsKey(t->CharacterConfigList[i]));
        }
    }
    for (auto* pool : Configs::TrialLevelCharacterPoolConfigList()) {
        for (auto& [site, role] : pool->RoleId) {
            EXPECT_TRUE(Configs::PlayerCharacterConfigDict().ContainsKey(role));
            // The role list decides which sites are filled, and each filled site must have its
            // level, star and evolution entries. Passive skills and equipment are optional,
            // because a site without a set yields an empty map and the loops below do nothing.
            EXPECT_TRUE(pool->RoleLevel.ContainsKey(site) && pool->RoleStar.ContainsKey(site) &&
                        pool->RoleSkillEvolutionLevel.ContainsKey(site));
            for (auto& [skill, level] : pool->PassiveSkillsOfSite(site))
                EXPECT_TRUE(Configs::SkillPassiveConfigDict().ContainsKey(skill));
            for (auto& [slot, rune] : pool->EquipSlotsOfSite(site))
                EXPECT_TRUE(Configs::RuneConfigDict().ContainsKey(rune));
        }
    }
    std::set<int> chapters;
    for (auto* w : Configs::WantedTaskConfigList()) {
        EXPECT_TRUE(w->CheckTargets());
        for (int stage : w->TargetStage) EXPECT_TRUE(isStage(stage));
        for (int name : w->TargetName) EXPECT_TRUE(hasText(name));
        EXPECT_TRUE(hasText(w->DialogueStart) && hasText(w->DialogueEnd));
        // A task belongs to the chapter of its lowest target stage. Collecting the chapters in a
        // set makes duplicates collapse, so equal sizes at the end mean that no two tasks share a
        // chapter.
        chapters.insert(StageConfig::ChapterOfId(w->LowestTargetStage()));
    }
    EXPECT_EQ(chapters.size(), Configs::WantedTaskConfigList().size());  // one poster per chapter
    for (auto* g : Configs::GuideConfigList()) {
        // `ShowID` refers to a dialogue for type 1 and to a button click for type 0; for other
        // types it is not checked.
        if (g->Type == 1) {
            EXPECT_TRUE(Configs::GuideDialogueConfigDict().ContainsKey(g->ShowID)) << g->ID;
        }
        if (g->Type == 0) {
            EXPECT_TRUE(Configs::GuideClickBtnConfigDict().ContainsKey(g->ShowID)) << g->ID;
        }
    }
    for (auto* d : Configs::GuideDialogueConfigList()) EXPECT_TRUE(hasText(d->Tips) && hasText(d->CharName));
    // Zero or less means the click step has no tip, whereas a dialogue must always have its text
    // and speaker name.
    for (auto* c : Configs::GuideClickBtnConfigList()) EXPECT_TRUE(c->Tips <= 0 || hasText(c->Tips));
    // Keep these last. The helpers used above log a bad cell and carry on with an empty or
    // shortened result, which many loops would accept without a failure; a skill index past the
    // sets, for example, gives an empty map. The log is what exposes such rows.
    EXPECT_FALSE(Logged("没有ID"));
    EXPECT_FALSE(Logged("敌人组"));
    EXPECT_FALSE(Logged("配置错误"));
}

}  // namespace
