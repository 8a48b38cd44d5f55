// The main stage, role, skill, buff and rune tables: columns, helpers and sample data.
#include <gtest/gtest.h>

#include <set>

#include "config/AllConfigRows.h"
#include "config/ConfigRegistry.h"
#include "config/Configs.h"
#include "config/SkillPassiveUpgradeConfig.h"
#include "config/testing/TableFixture.h"
#include "engine/testing/EngineTest.h"

namespace {

class StageRoleSkillTablesTest : public engine::testing::EngineTest {};

// Three filler lines stand where a table's header goes; they are not read as rows, so data starts
// on the fourth line.
const std::string headers = "h\nh\nh\n";

// Tables get seeds 100 apart, so a value also tells which table it was written for: 1007 belongs
// to the block from 1000, 2016 to the block from 2000 and 2403 to the block from 2400.
TEST_F(StageRoleSkillTablesTest, EveryColumnReadsItsOwnCell) {
    int seed = 1000;
#define HD_CHECK_TABLE(T)                                                                                   \
    config::testing::ExpectEveryColumnReadsItsCell(*config::ConfigRegistry::Find(#T), &T::SetString, seed); \
    seed += 100;
    HD_STAGE_ROLE_SKILL_TABLES(HD_CHECK_TABLE)
#undef HD_CHECK_TABLE
    // Shared wave columns land in the inherited members, 64-bit columns keep their range.
    const StageConfig& s = *Configs::StageConfigList().front();
    EXPECT_EQ(s.NorEnemyIDList, "s1007");
    EXPECT_EQ(s.BoosEnemyHPList, "s1022");
    EXPECT_EQ(s.TargetNum, 1031);
    // The map cell holds a key and its negation, so swapping the two would show.
    EXPECT_EQ(s.Reward.at(1032), -1032);
    EXPECT_EQ(s.Buy106, 1052);
    const CharacterSkillPreviewConfig& p = *Configs::CharacterSkillPreviewConfigList().front();
    EXPECT_EQ(p.HouseCurHP, 2016);
    EXPECT_EQ(p.NorEnemyIDList, "s2017");
    EXPECT_EQ(p.TargetNum, 2041);
    const CommonBuffConfig& b = *Configs::CommonBuffConfigList().front();
    // 5000000000 is above 2147483647, the largest 32-bit int, so a column narrowed on the way
    // would not give this value back.
    EXPECT_EQ(b.Time, 5000000000LL + 2403);
    EXPECT_EQ(b.MaxTime, 5000000000LL + 2404);
}

TEST_F(StageRoleSkillTablesTest, PassiveUpgradeRowsComeOnlyFromTheTextHandedIn) {
    // The second row with ID 9 is dropped and reported while the first keeps its values, so three
    // data rows give two entries. Had the later row won, the members below would read as zeros.
    auto rows = SkillPassiveUpgradeConfig::ReturnDictionary(headers + "1,2,3,4,5\n9,6,7,8,50001\n9,0,0,0,0\n");
    ASSERT_EQ(rows.size(), 2u);
    const SkillPassiveUpgradeConfig& r = *rows.at(9);
    EXPECT_EQ(std::vector<int>({r.ID, r.Quality, r.Level, r.Cost, r.ExtraNeedDropId}),
              std::vector<int>({9, 6, 7, 8, 50001}));
    EXPECT_TRUE(Logged("SkillPassiveUpgradeConfig 重复ID:9"));
    EXPECT_EQ(config::ConfigRegistry::Find("SkillPassiveUpgradeConfig"), nullptr);
}

TEST_F(StageRoleSkillTablesTest, StageIdsEncodeChapterAndIndex) {
    // Ids start at 100000, with the chapter less one in the hundreds and the index in the last two
    // digits: 102999 gives 29 + 1 = 30 and 99, hence 30-99.
    const std::pair<int, const char*> labels[] = {{100101, "2-1"}, {100007, "1-7"}, {100001, "1-1"}, {102999, "30-99"}};
    for (auto [id, label] : labels) EXPECT_EQ(StageConfig::StageLabel(id), label) << id;
    // Compile-time use needs both functions to stay constexpr; a wrong result here stops the build
    // instead of failing a test.
    static_assert(StageConfig::ChapterOfId(100201) == 3 && StageConfig::IndexOfId(100201) == 1);
}

TEST_F(StageRoleSkillTablesTest, TheEndMarkerIsTheLastRowOfAChapter) {
    // `Chapter` is column 41.
    auto row = [](int id, int chapter) {
        // An ID followed by 41 commas puts the next number into column 41, counted from zero, and
        // leaves the cells between empty.
        return std::to_string(id) + std::string(41, ',') + std::to_string(chapter) + "\n";
    };
    // Row 999999 is last in the table but has chapter 0, so it belongs to no chapter and the
    // marker is 100101.
    StageConfig::SetString(headers + row(100001, 1) + row(100101, 2) + row(999999, 0));
    ASSERT_NE(StageConfig::EndMarker(), nullptr);
    EXPECT_EQ(StageConfig::EndMarker()->ID, 100101);
    StageConfig::SetString(headers);
    StageConfig::SetValue();
    EXPECT_EQ(StageConfig::EndMarker(), nullptr);
}

TEST_F(StageRoleSkillTablesTest, SweepsUseTheLastUnlockedPoolRow) {
    StageMoppingupDropGroupConfig::SetString(headers + "1,,,,,,,,,100005,0\n2,,,,,,,,,100020,0\n3,,,,,,,,,100050,4\n");
    // At community level 3, stage 100020 stays on row 1 because a row opens only for a higher
    // stage id than its own, and 100099 stops at row 2 because row 3 asks for level 4. Stages
    // 100003 and -1 open nothing and fall back to the first row.
    const std::pair<int, int> cases[] = {{100010, 1}, {100021, 2}, {100003, 1}, {100020, 1}, {-1, 1}, {100099, 2}};
    for (auto [stage, id] : cases) EXPECT_EQ(StageMoppingupDropGroupConfig::ChooseRow(stage, 3)->ID, id) << stage;
    EXPECT_EQ(StageMoppingupDropGroupConfig::ChooseRow(100099, 4)->ID, 3);

    StageMoppingupDropGroupConfig pool;
    pool.DropGroups = {50001, 100, 101};
    // This is the shortest list, with two items, so the third entry of the others is not counted;
    // emptying one list brings the count to 0.
    pool.DropGroupsNumber = {1, 500};
    pool.DropWeight = pool.DropWeightP = pool.DropWeightADD = pool.DropWeightSubtr = pool.DropWeightMin =
        pool.DropWeightBack = {1, 2, 3};
    EXPECT_EQ(pool.EntryCount(), 2);
    pool.DropWeightBack = {};
    EXPECT_EQ(pool.EntryCount(), 0);

    // The fallback to the first row needs a row to exist, so an empty table gives null.
    StageMoppingupDropGroupConfig::SetString(headers);
    StageMoppingupDropGroupConfig::SetValue();
    EXPECT_EQ(StageMoppingupDropGroupConfig::ChooseRow(100010, 0), nullptr);
}

TEST_F(StageRoleSkillTablesTest, ARoleChangesRowAtEveryMultipleOfTheStarSpacing) {
    RoleTypeConfig role;
    role.StartRoleID = {1001, 1101, 1201};
    // Three rows at a spacing of 6: the index is the star count divided by 6, rounded down and
    // held between 0 and 2. So 11 gives 1, 30 gives 5 and is cut to 2, and -6 or no star count at
    // all gives 0.
    const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, 0}, {0, 0},  {5, 0},  {6, 1},
                                                        {11, 1},           {12, 2}, {30, 2}, {-6, 0}};
    for (auto [star, index] : cases) {
        EXPECT_EQ(role.StarRowIndex(star, 6), index) << star.value_or(-99);
        EXPECT_EQ(role.StarRowID(star, 6), role.StartRoleID[static_cast<std::size_t>(index)]);
    }
    // A spacing of 0 cannot be divided by, so it gives the first index.
    EXPECT_EQ(role.StarRowIndex(12, 0), 0);
    // With no rows the index is still 0, so an index alone does not prove that a row exists; the
    // id lookup answers 0 in that case.
    role.StartRoleID.clear();
    EXPECT_EQ(role.StarRowIndex(12, 6), 0);
    EXPECT_EQ(role.StarRowID(12, 6), 0);
}

TEST_F(StageRoleSkillTablesTest, TheRoleListTakesSortOrderWhenAsked) {
    RoleTypeConfig::SetString(headers + "1001,,3,1\n1002,,1,1\n1003,,2,1\n");
    auto ids = [] {
        std::vector<int> out;
        for (auto* r : Configs::RoleTypeConfigList()) out.push_back(r->ID);
        return out;
    };
    // Loading keeps file order, and the explicit call reorders the list. The dictionary still
    // finds rows by ID afterwards.
    EXPECT_EQ(ids(), (std::vector<int>{1001, 1002, 1003}));
    RoleTypeConfig::SortListBySort();
    EXPECT_EQ(ids(), (std::vector<int>{1002, 1003, 1001}));
    EXPECT_EQ(Configs::RoleTypeConfigDict().at(1001)->Sort, 3);
}

TEST_F(StageRoleSkillTablesTest, EquipmentEntryConditionsAreStrictPairs) {
    CharacterEquipmentConfig equipment;
    equipment.ID = 501;
    // The first and last entries are well formed, the last in spite of its leading space. The
    // others have three parts, a letter, or a single number.
    equipment.UnlockEntryRuneNeed = {"3|2", "1|1|1", "a|2", "4", " 2|1"};
    EXPECT_EQ(equipment.EntryRuneNeed(0), (config::IntPair{3, 2}));
    // A malformed entry gives no value and logs the equipment ID with the raw text, so the bad
    // cell can be found in the table.
    for (int bad : {1, 2, 3}) {
        EXPECT_EQ(equipment.EntryRuneNeed(bad), std::nullopt) << bad;
        EXPECT_TRUE(Logged("CharacterEquipmentConfig 501 UnlockEntryRuneNeed 配置错误: " +
                           equipment.UnlockEntryRuneNeed[static_cast<std::size_t>(bad)]));
    }
    EXPECT_EQ(equipment.EntryRuneNeed(4), (config::IntPair{2, 1}));
    EXPECT_EQ(equipment.EntryRuneNeed(5), std::nullopt);
    EXPECT_EQ(equipment.EntryRuneNeed(-1), std::nullopt);
}

TEST_F(StageRoleSkillTablesTest, CompositeAndChainedIdsFindTheirRows) {
    EXPECT_EQ(PreWarBuffLevelConfig::LevelId(3, 2), 3002);
    EXPECT_EQ(PreWarBuffLevelConfig::LevelId(12, 10), 12010);

    // The third column ties runes into a chain. A rune evolves into the next id when that row
    // exists and shares the value: 401 leads to 402, but 403 stops because 405 is not next.
    RuneConfig::SetString(headers + "401,,1\n402,,1\n403,,2\n405,,2\n");
    EXPECT_EQ(RuneConfig::EvolvesInto(401)->ID, 402);
    EXPECT_EQ(RuneConfig::EvolvesInto(402), nullptr);  // the next id starts another chain
    EXPECT_EQ(RuneConfig::EvolvesInto(403), nullptr);  // no rune 404
    EXPECT_EQ(RuneConfig::EvolvesInto(400), nullptr);
    // Having no next rune is an ordinary answer, so EvolvesInto must not log the missing-ID
    // message for it.
    EXPECT_FALSE(Logged("没有ID"));

    CharacterSkillEvolutionConfig::SetString(headers + "1,1005,1\n2,1005,2\n3,1005,2\n4,1105,1\n");
    // Rows 2 and 3 both hold 1005 and 2, and the first in file order is returned.
    EXPECT_EQ(CharacterSkillEvolutionConfig::FindRow(1005, 2)->ID, 2);
    EXPECT_EQ(CharacterSkillEvolutionConfig::FindRow(1105, 1)->ID, 4);
    EXPECT_EQ(CharacterSkillEvolutionConfig::FindRow(1005, 3), nullptr);
    EXPECT_TRUE(CharacterSkillEvolutionConfig::CanEvolve(1105));
    EXPECT_FALSE(CharacterSkillEvolutionConfig::CanEvolve(1001));
}

TEST_F(StageRoleSkillTablesTest, AccountBuffTypesKeepTheirNumbers) {
    // Buff rows hold their type as a plain number, so a renumbering would change what existing
    // rows mean.
    EXPECT_EQ(static_cast<int>(ComBuffTP::DOUBLE_ATK), 1);
    EXPECT_EQ(static_cast<int>(ComBuffTP::MOPPING_FAG_UP), 9);
    EXPECT_EQ(static_cast<int>(ComBuffTP::Expedition_Key), 13);
    EXPECT_EQ(static_cast<int>(ComBuffTP::ComBuffAdd), 15);
    EXPECT_EQ(static_cast<int>(ComBuffTP::MonthlyCardCharFragSweep), 17);
}

// The packaged rows point at rows that exist, so later features can run on them.
TEST_F(StageRoleSkillTablesTest, SampleRowsReferToRowsThatExist) {
    auto hasText = [](int id) { return Configs::LanguageConfigDict().ContainsKey(id); };

    // Chapters numbered from 1 without gaps, ids agreeing with them, the end marker alone last.
    std::map<int, int> stagesPerChapter;
    for (auto* s : Configs::StageConfigList()) {
        SCOPED_TRACE(s->ID);
        // Rows with a chapter below 1 stand outside the numbering and are skipped.
        if (s->Chapter < 1) continue;
        EXPECT_EQ(StageConfig::ChapterOfId(s->ID), s->Chapter);
        // The counter starts at 0 for a new chapter and is raised before the comparison, so stages
        // have to appear in the order 1, 2, 3 within a chapter. A gap or a swapped pair fails.
        EXPECT_EQ(StageConfig::IndexOfId(s->ID), ++stagesPerChapter[s->Chapter]);
        EXPECT_TRUE(hasText(s->StageName) && hasText(s->Name) && hasText(s->Des));
        for (auto tier :
             {config::WaveTier::Nor, config::WaveTier::Mid, config::WaveTier::Senior, config::WaveTier::Boos})
            if (!s->Cells(tier).ids.empty()) {
                for (auto step : s->Rhythm(tier, config::WaveRowKind::Stage, s->ID)) EXPECT_GE(step.count, 1);
            }
        for (int wave = 1; wave <= s->TargetNum; ++wave)
            for (auto& kind : s->Group(s->TierOf(wave), s->ID)) {
                EXPECT_GE(kind.id, 1001);  // the soldiers 1001 to 1006
                EXPECT_LE(kind.id, 1006);
                EXPECT_GE(kind.num, 1);
            }
    }
    ASSERT_GE(stagesPerChapter.size(), 3u);
    // The highest chapter equals the number of chapters only if there is no gap: chapters 1, 2 and
    // 4 would compare 4 with 3.
    EXPECT_EQ(stagesPerChapter.rbegin()->first, static_cast<int>(stagesPerChapter.size()));
    EXPECT_EQ(stagesPerChapter.rbegin()->second, 1);
    EXPECT_EQ(StageConfig::ChapterOfId(StageConfig::EndMarker()->ID), static_cast<int>(stagesPerChapter.size()));
    for (auto* pool : Configs::StageMoppingupDropGroupConfigList()) {
        EXPECT_TRUE(Configs::StageConfigDict().ContainsKey(pool->UnlockLevel)) << pool->ID;
        // Equal only if no list is shorter than DropGroups; otherwise the last groups would fall
        // outside the pool.
        EXPECT_EQ(pool->EntryCount(), static_cast<int>(pool->DropGroups.size())) << pool->ID;
    }
    for (auto* m : Configs::MainLevelSoldierConfigList()) EXPECT_GE(m->SoldierID, 1001);

    // Six roles of six qualities, each row with its action, skills, passives and equipment.
    std::set<int> qualities;
    ASSERT_EQ(Configs::RoleTypeConfigList().size(), 6u);
    for (auto* role : Configs::RoleTypeConfigList()) {
        for (int rowId : role->StartRoleID) {
            SCOPED_TRACE(rowId);
            // ASSERT leaves the test at a missing row, because the row is dereferenced next; the
            // EXPECT checks let the loop go on.
            ASSERT_TRUE(Configs::PlayerCharacterConfigDict().ContainsKey(rowId));
            const PlayerCharacterConfig& c = *Configs::PlayerCharacterConfigDict().at(rowId);
            qualities.insert(c.Quality);
            // The text for LocateTP has no column of its own: its id is the value plus 4100, so 2
            // needs text 4102.
            EXPECT_TRUE(hasText(c.Name) && hasText(c.Des) && hasText(c.Des1) && hasText(c.LocateTP + 4100));
            ASSERT_TRUE(Configs::PlayerQualityConfigDict().ContainsKey(c.Quality));
            EXPECT_TRUE(Configs::FuncOpenConfigDict().ContainsKey(c.FuncOpen));
            ASSERT_TRUE(Configs::CharacterActionConfigDict().ContainsKey(c.ActionID));
            const CharacterActionConfig& a = *Configs::CharacterActionConfigDict().at(c.ActionID);
            EXPECT_TRUE(Configs::SkillBaseConfigDict().ContainsKey(a.SkillID));
            EXPECT_EQ(Configs::SkillBaseConfigDict().at(a.NorSkillID)->IsNormalAttack, 1);
            for (auto* list : {&c.PassiveSkills, &c.PassiveSkillsExtra})
                for (int p : *list) EXPECT_TRUE(Configs::SkillPassiveConfigDict().ContainsKey(p)) << p;
            // 0 means the row has no equipment.
            if (c.EquipmentID != 0) {
                ASSERT_TRUE(Configs::CharacterEquipmentConfigDict().ContainsKey(c.EquipmentID));
                const CharacterEquipmentConfig& e = *Configs::CharacterEquipmentConfigDict().at(c.EquipmentID);
                EXPECT_EQ(e.UnlockEntryRuneNeed.size(), e.UnlockEntryRoleLevel.size());
                for (int i = 0; i < static_cast<int>(e.UnlockEntryRuneNeed.size()); ++i)
                    EXPECT_TRUE(e.EntryRuneNeed(i));
                bool runeFits = false;
                for (auto* r : Configs::RuneConfigList()) runeFits = runeFits || r->Type == e.Type;
                EXPECT_TRUE(runeFits);
            }
        }
    }
    // A set drops repeats, so six means six different qualities among the role rows.
    EXPECT_EQ(qualities.size(), 6u);
    for (auto* e : Configs::CharacterSkillEvolutionConfigList()) {
        EXPECT_TRUE(Configs::PlayerCharacterConfigDict().ContainsKey(e->RoleID)) << e->ID;
        EXPECT_TRUE(Configs::SkillBaseConfigDict().ContainsKey(e->SkillID)) << e->ID;
    }
    for (auto* p : Configs::CharacterSkillPreviewConfigList()) {
        EXPECT_TRUE(Configs::RoleTypeConfigDict().ContainsKey(p->MainRole)) << p->ID;
        // RoleId decides which sites exist, and the three other maps must have a value for those
        // same keys.
        for (auto& [site, role] : p->RoleId) {
            EXPECT_TRUE(Configs::RoleTypeConfigDict().ContainsKey(role));
            EXPECT_TRUE(p->RoleLevel.ContainsKey(site) && p->RoleStar.ContainsKey(site) &&
                        p->RoleSkillEvolutionLevel.ContainsKey(site));
        }
    }
    for (auto* s : Configs::SkillBaseConfigList())
        EXPECT_TRUE(hasText(s->Name) && hasText(s->Des) && hasText(s->UpDes));
    for (auto* s : Configs::SkillPassiveConfigList())
        EXPECT_TRUE(hasText(s->Name) && hasText(s->Name1) && hasText(s->Des));

    // Buffs: the bonds' and the wish tree's battle buffs exist, every level row is there.
    for (auto* f : Configs::FriendConfigList()) EXPECT_TRUE(Configs::BattleBuffConfigDict().ContainsKey(f->BuffID));
    for (auto* b : Configs::BattleBuffConfigList()) EXPECT_TRUE(hasText(b->Name) && hasText(b->Des));
    for (auto* b : Configs::CommonBuffConfigList())
        EXPECT_TRUE(hasText(b->BuffDes) && b->BuffType >= 1 && b->BuffType <= 17);
    for (auto* p : Configs::PreWarBuffConfigList()) {
        EXPECT_TRUE(Configs::BattleBuffConfigDict().ContainsKey(p->BuffID));
        // Levels run from 1 to MaxLevel, so buff 3 with two levels needs rows 3001 and 3002.
        for (int level = 1; level <= p->MaxLevel; ++level)
            EXPECT_TRUE(Configs::PreWarBuffLevelConfigDict().ContainsKey(PreWarBuffLevelConfig::LevelId(p->ID, level)));
    }
    for (auto* r : Configs::RuneConfigList()) {
        EXPECT_GE(r->AddAttrRatio.size(), 4u) << r->ID;
        EXPECT_TRUE(hasText(r->Name) && hasText(r->TypeName)) << r->ID;
    }
    EXPECT_TRUE(RuneConfig::EvolvesInto(401));
    // These two come last so that they cover the lookups above: neither a missing-ID message nor
    // one about enemy groups may have been logged.
    EXPECT_FALSE(Logged("没有ID"));
    EXPECT_FALSE(Logged("敌人组"));
}

}  // namespace
