/*
 * Checks the timed end in three ways: when it destroys a bullet, how its time scales with level,
 * and whether whole sample skills using real data finish. The cases run through the shared
 * fixture, which supplies bullets, frames, masters and the list of ended casts. The element slots
 * are registered first in each test, before any skill is built.
 */
#include "battle/skills/DelayTimeDestroyElemet.h"

#include "battle/skills/SkillElementSlots.h"
#include "battle/skills/SkillTestKit.h"
#include "data/roles/SkillManager.h"

namespace {

using nlohmann::json;

json Destroy(float time, json extra = json::object()) {
    extra["$type"] = "DelayTimeDestroyElemet";
    extra["StarMsgIndex"] = 0;
    extra["DestroyTime"] = time;
    return extra;
}

}  // namespace

TEST_F(SkillTest, TheTimedEndEndsItsBulletAtTheNextFrameAfterItsTimeOrNever) {
    SkillElementSlots::Regist();
    struct Case {
        float time;
        int framesToEnd;  // -1: never; 0: during the start
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {-0.5f, 0}, {0.25f, 2}, {-1, -1}}) {
        BattleSkillBulletControl* bullet = Bullet(Skill(json::array({Destroy(c.time)})));
        bullet->StartLauncher();
        int frames = 0;
        // The limit of 8 frames lets the -1 case finish; a bullet destroyed by `StartLauncher`
        // skips the loop and counts 0.
        while (!bullet->isDestroy && frames < 8) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(bullet->isDestroy ? frames : -1, c.framesToEnd) << c.time;
    }
}

TEST_F(SkillTest, TheTimedEndGrowsWithTheLevelAndShowsOneDecimal) {
    SkillElementSlots::Regist();
    struct Case {
        float upRota;
        int language;
        float time;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {0.25f, 1, 1.5f, {"1.5"}},  // level 2: 1 + 0.25 x 2
        {0.5f, 1, 2, {"2"}},
        {0.5f, 0, 2, {}},         // no language id, no text
        {-1, 1, 1, {"1"}},        // negative growth keeps the master's value
    };
    // Incremented before use, so the masters get ids 51 to 54 and do not collide.
    int id = 50;
    for (const Case& c : cases) {
        masters.push_back(BattleSkillData::FromJson(
            {{"ConfigId", ++id},
             {"LauncherData",
              {{"SkillBullet", {{"SkillElements", json::array({Destroy(1, {{"UpRota", c.upRota}, {"UpLanguageID", c.language}})})}}}}}},
            "test"));
        // Levelling happens inside the copy; 2 is the level that multiplies `UpRota`.
        auto copy = BattleSkillData::CopyData(masters.back(), 2, 7);
        EXPECT_FLOAT_EQ(static_cast<DelayTimeDestroyElemet&>(*copy->LauncherData.SkillBullet.SkillElements.at(0)).DestroyTime,
                        c.time)
            << c.upRota;
        EXPECT_EQ(copy->UpDesList, c.texts) << c.upRota;
    }
}

TEST_F(SkillTest, EverySampleNormalSkillLoadsWholeAndItsCastEndsOnItsOwn) {
    SkillElementSlots::Regist();
    ProbeCharacter* caster = Make(CampTP::Enemy, {0, 0, 0});
    for (int id = 2101; id <= 2106; ++id) {
        ended.clear();
        auto skill = SkillManager::Instance().GetBattleSkillData(id, 1, caster->ID);
        ASSERT_NE(skill, nullptr) << id;
        // Checking the size shows that no element was dropped while loading.
        EXPECT_EQ(skill->LauncherData.SkillBullet.SkillElements.size(), 3u) << id;
        BattleSkillControl* cast = Cast(caster, skill, id);
        Frames(6);
        // Comparing the whole list proves that this cast ended exactly once within six frames and
        // that no other did.
        EXPECT_EQ(ended, std::vector<BattleSkillControl*>{cast}) << id;
    }
    EXPECT_FALSE(Logged("策划数据错误"));
}
