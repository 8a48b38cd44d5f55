#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle/skills/SkillElementSlots.h"
#include "config/CharacterActionConfig.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/Configs.h"
#include "config/SkillBaseConfig.h"
#include "data/battledata/SkillEditorDic.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SampleData.h"

namespace {

// A skill the tables name but the data lacks fails at every cast of a battle, so every
// skill of the skill table and of the roles' actions must have its file.
class SampleSkillFiles : public engine::testing::EngineTest {};

TEST_F(SampleSkillFiles, EverySkillTheTablesNameReadsCleanFromItsFile) {
    engine::Application::SetStreamingAssetsPath(engine::testing::SampleDataDir());
    SkillElementSlots::Regist();
    std::set<int> ids;
    for (auto* s : Configs::SkillBaseConfigList()) ids.insert(s->ID);
    for (auto* a : Configs::CharacterActionConfigList())
        for (int id : {a->SkillID, a->NorSkillID})
            if (id != 0) ids.insert(id);
    for (auto* e : Configs::CharacterSkillEvolutionConfigList()) ids.insert(e->SkillID);
    ASSERT_FALSE(ids.empty());
    SkillEditorDic skills;
    for (int id : ids) {
        auto skill = skills.Item(id);
        ASSERT_NE(skill, nullptr) << id;
        EXPECT_EQ(skill->ConfigId, id);
        EXPECT_FALSE(skill->LauncherData.SkillBullet.SkillElements.empty()) << id;
    }
    EXPECT_FALSE(Logged("BattleDataFile"));
    EXPECT_FALSE(Logged("策划"));
}

}  // namespace
