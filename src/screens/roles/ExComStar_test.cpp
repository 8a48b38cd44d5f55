/*
 * Checks the star row on its own, then the cell that previews a role's next star, together with
 * the pooled skill copy its text is read from. Both fixtures build their widget from the template
 * after the shared screen setup. The pool's spare count serves as the ledger: a copy that was
 * taken and given back leaves exactly one spare.
 */
#include "screens/roles/ExComStar.h"

#include <gtest/gtest.h>

#include "config/SkillBaseConfig.h"
#include "data/CommonData.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/LevelDataPool.h"
#include "screens/roles/ElementRoleInfoUpStar.h"
#include "screens/roles/RolesScreenTest.h"
#include "ui/SkillDataCopy.h"

namespace {

const engine::Color Colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};

class StarRowTest : public RolesScreenTest {
protected:
    void SetUp() override {
        RolesScreenTest::SetUp();
        CommonData::Instance->StarColor.assign(std::begin(Colors), std::end(Colors));
        row = ExComStar::CreateInstance();
        ASSERT_TRUE(row);
    }
    // Counts the centres that are shown, so it can never exceed 3 even where the colour step
    // leaves a larger remainder.
    int Filled() const {
        int n = 0;
        for (const auto& centre : row->image_CenterArray) n += Shown(centre.get());
        return n;
    }
    std::unique_ptr<ExComStar> row;
};

TEST_F(StarRowTest, FillsTheCentresOfTheStarWithinItsColourStep) {
    struct Case {
        int space, star, filled, color;
    };
    // Star 40 with a space of 6 makes 41: step 6, held to the last colour at index 3, and
    // remainder 5, which the three marks cut to 3. Space 0 always keeps colour 0.
    const Case cases[] = {
        {6, 0, 1, 0}, {6, 1, 2, 0}, {6, 2, 3, 0}, {6, 4, 3, 0}, {6, 5, 0, 1}, {6, 6, 1, 1}, {6, 11, 0, 2},
        {6, 40, 5, 3},  // far past the last colour: the last one
        {0, 0, 1, 0}, {0, 2, 3, 0}, {0, 9, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "space " << c.space << " star " << c.star);
        CommonData::Instance->RoleStarChangeSpace = c.space;
        row->SetExCom(c.star);
        EXPECT_EQ(row->_id, c.star + 1);
        EXPECT_EQ(Filled(), std::min(c.filled, 3));
        for (const auto& centre : row->image_CenterArray) EXPECT_EQ(centre->color(), Colors[c.color]);
        EXPECT_EQ(row->curColor, Colors[c.color]);
    }
    row->CloseExCom();
    EXPECT_EQ(row->_id, -1);
}

class NextStarCellTest : public RolesScreenTest {
protected:
    void SetUp() override {
        RolesScreenTest::SetUp();
        // The pool has to exist before the cell is created and shown.
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementRoleInfoUpStar::AssetsName, "UI", 0);
        cell = ElementRoleInfoUpStar::CreateInstance();
        ASSERT_TRUE(cell);
    }
    std::unique_ptr<ElementRoleInfoUpStar> cell;
};

TEST_F(NextStarCellTest, LabelsWhetherAFurtherStarExistsAndReturnsItsSkillCopy) {
    // Role 1001 has two stars; its main skill's gain text takes one level entry.
    RoleInfo& role = Own(1001);
    const int skill = CharacterManager::Instance().GetMainSkillId(1001, -1);
    for (int star : {0, 1}) {
        SCOPED_TRACE(star);
        // Star 0 still has a star ahead and star 1 is the last, so the two labels swap between the
        // passes.
        role.Star = star;
        cell->ShowRole(1001);
        EXPECT_EQ(Shown(cell->text_LC_500260.get()), star == 0);
        EXPECT_EQ(Shown(cell->text_LC_500101.get()), star == 1);
        EXPECT_EQ(cell->exCom_Star->_id, star + 1);
        EXPECT_EQ(cell->text_UpStarDes->text(), "伤害提升至200");
        // One spare after both passes also shows that the second pass reused the first copy
        // instead of adding another.
        EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(skill), 1u) << "the copy went back";
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(NextStarCellTest, AFormatTheSkillDataDoesNotFitShowsItsRawTextAndSaysSo) {
    Own(1001);
    SkillBaseConfig* skill = SkillBaseConfig::GetConfigByID(CharacterManager::Instance().GetMainSkillId(1001, -1));
    ASSERT_NE(skill, nullptr);
    // The format asks for two entries and the skill supplies one, so the cell falls back to the
    // unfilled text and logs one error. The copy must go back on this path too.
    skill->UpDes = 600303;  // "获得{0}{1}个": two entries, where the skill gives one
    cell->ShowRole(1001);
    EXPECT_EQ(cell->text_UpStarDes->text(), "获得{0}{1}个");
    EXPECT_EQ(Errors(), std::vector<std::string>{"策划！！！文本ID600303错误！"});
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(skill->ID), 1u);
}

TEST_F(NextStarCellTest, ACopyAtTheDataFilesOwnLevelStillCarriesItsLevelTexts) {
    SkillDataCopy<BattleSkillData> copy;
    // Level 0 is the case where no level change would prompt the texts to be filled in.
    const BattleSkillData* zero = copy.Take(2001, 0, 1001);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->UpDesList, std::vector<std::string>{"200"});
    copy.Return();
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2001), 1u);
    // A second return finds nothing held; otherwise the pool would count the same copy twice.
    copy.Return();
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2001), 1u) << "returned once";
}

}  // namespace
