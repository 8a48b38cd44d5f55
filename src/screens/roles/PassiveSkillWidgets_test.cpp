/*
 * Tests the passive-skill texts and the widgets that show them: the slot, the info panel it opens
 * and the extra info panel. The slot reads the role's level when it is set up and again when an
 * upgrade message names its skill. Several tests reuse one widget for many cases, so they also
 * catch state left over from the case before.
 */
#include <gtest/gtest.h>

#include "config/SkillPassiveConfig.h"
#include "data/battledata/BattlePassiveConData.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/LevelDataPool.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/roles/ExComExtraPassiveInfo.h"
#include "screens/roles/ExComPassiveInfo.h"
#include "screens/roles/ExComPassiveSkill.h"
#include "screens/roles/RolesScreenTest.h"
#include "screens/roles/SkillTexts.h"

namespace {

// Sample data: passive skill 301 ("坚守1·被动") reads "{0}时," from its condition data 301
// ("3" at level index 0, "2" at 1 and 2) and "攻击力提升" beside its skill data 2201 (none
// at level index 0; an interval of 8 s). Text 600303 takes two entries, 600301 three.
class PassiveSkillWidgetsTest : public RolesScreenTest {
protected:
    // Returns the shared config itself, not a copy, so a test that edits it changes what later
    // lookups see.
    static SkillPassiveConfig& Skill301() { return *SkillPassiveConfig::GetConfigByID(301); }
    static void Broadcast(int skill) {
        MsgArgs args(MsgArgs::Array{skill});
        MsgManager::Instance().Broadcast(BattleMsg::PassiveSkillUpgradeUIShow, &args);
    }
};

TEST_F(PassiveSkillWidgetsTest, APassiveDescriptionJoinsItsTwoPartsAndDropsAPartThatDoesNotFit) {
    struct Case {
        int des, des1;
        const char* text;
        const char* error;  // null: none
    };
    // The condition data has one upgrade entry and the skill data two. A text wanting two entries
    // therefore fails for the condition, and one wanting three fails for the skill, while the
    // other part is still shown.
    const Case cases[] = {
        {600511, 600513, "3时,攻击力提升", nullptr},
        {600303, 600513, "攻击力提升", "策划！！！！检查被动技能301条件id301升级项数量1和描述的文本数量是否对不上\n"},
        {600511, 600301, "3时,", "策划！！！！检查被动技能301技能ID2201升级项数量2和描述的文本数量是否对不上\n"},
    };
    SkillPassiveConfig& skill = Skill301();
    // Keeps the original values, since the loop edits the shared config in place; they are put
    // back before the last check.
    const SkillPassiveConfig kept = skill;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so the error count covers a single description.
        engine::Console::ClearLines();
        skill.Des = c.des;
        skill.Des1 = c.des1;
        EXPECT_EQ(SkillTexts::DescribePassive(skill, 0, 1001).des, c.text);
        const std::vector<std::string> errors = Errors();
        ASSERT_EQ(errors.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(errors[0].starts_with(c.error)) << errors[0];
            EXPECT_GT(errors[0].size(), std::string(c.error).size()) << "followed by the formatter's complaint";
        }
        // Checked after failures too: a part that does not fit must still return its copy. The
        // count stays at one across the cases because the returned copy is taken again.
        EXPECT_EQ(LevelDataPool<BattlePassiveConData>::SpareCount(301), 1u) << "both copies went back";
        EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2201), 1u);
    }
    skill = kept;
    EXPECT_EQ(SkillTexts::DescribePassive(skill, 1, 1001).des, "2时,攻击力提升") << "level index 1";
}

TEST_F(PassiveSkillWidgetsTest, TheCoolDownLineSaysWhenThereIsNone) {
    // 99999 already reads as no cool-down, and so does anything tested above it; 2.5 keeps its
    // decimal.
    EXPECT_EQ(SkillTexts::CoolDown(99999), "无冷却");
    EXPECT_EQ(SkillTexts::CoolDown(100000), "无冷却");
    EXPECT_EQ(SkillTexts::CoolDown(2.5f), "冷却时间：2.5秒");
}

TEST_F(PassiveSkillWidgetsTest, ASlotShowsItsSkillLockedByLevelOrAtTheMaximum) {
    RoleInfo& role = Own(1001);
    auto info = ExComPassiveInfo::CreateInstance();
    auto slot = ExComPassiveSkill::CreateInstance();
    ASSERT_TRUE(info && slot);
    struct Case {
        int level;
        bool locked, number, max;
    };
    // Level 0 shows the lock, 1 and 2 show the number, and 3, the top level here, shows the
    // maximum label in place of the number.
    const Case cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, true, false}, {3, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        role.PassiveSkillLevelDic[301] = c.level;
        slot->SetExCom(1001, 301, 0, info.get());
        EXPECT_EQ(Shown(slot->recTrans_Lock.get()), c.locked);
        EXPECT_EQ(Shown(slot->recTrans_Unlock.get()), !c.locked);
        EXPECT_EQ(Shown(slot->text_Level.get()), c.number);
        EXPECT_EQ(Shown(slot->text_LC_500265.get()), c.max);
        if (c.number) {
            EXPECT_EQ(slot->text_Level->text(), std::to_string(c.level));
        }
        // Checked before the panel opens, while the slot's icon is still the latest entry
        // recorded.
        EXPECT_EQ(byLang.back(), (c.locked ? "LockSkillIcon" : "Img_SkillIcon") + std::string("=Passive1"));

        slot->button_Info->onClick().Invoke();
        EXPECT_TRUE(Shown(info->recTrans.get()));
        EXPECT_EQ(info->_roleid, 1001);
        EXPECT_EQ(Shown(info->recTrans_Lock.get()), c.locked);
        EXPECT_EQ(Shown(info->text_Level.get()), !c.locked);
        if (!c.locked) {
            EXPECT_EQ(info->text_Level->text(), "等级" + std::to_string(c.level));
        }
        // Unlike the slot, the panel keeps its level number at the maximum and shows the label
        // beside it.
        EXPECT_EQ(Shown(info->text_LC_500264.get()), c.max);
        EXPECT_EQ(info->text_Name->text(), "坚守1·被动");
        // A skill not yet learned is described as at level 1, so levels 0 and 1 both read index 0
        // (\"3\"). Levels 2 and 3 read indexes 1 and 2, which both hold \"2\".
        const char* des[] = {"3时,攻击力提升", "3时,攻击力提升", "2时,攻击力提升", "2时,攻击力提升"};
        EXPECT_EQ(info->text_Des->text(), des[c.level]) << "shown at level 1 or more";
        EXPECT_EQ(info->text_CDDes->text(), "冷却时间：8秒");
        info->button_Close->onClick().Invoke();
        EXPECT_FALSE(Shown(info->recTrans.get()));
    }
    Own(1002);
    // Skill 301 is at level 3 for role 1001 by now, so a lock here proves that the level is looked
    // up for the role given.
    slot->SetExCom(1003, 301, 0, info.get());
    EXPECT_TRUE(Shown(slot->recTrans_Lock.get())) << "a role not owned has nothing learned";
}

TEST_F(PassiveSkillWidgetsTest, TheInfoPanelOpensBesideItsSlotTowardTheMiddle) {
    Own(1001);
    auto info = ExComPassiveInfo::CreateInstance();
    auto slot = ExComPassiveSkill::CreateInstance();
    // Sizes are fixed here so that the expected positions do not depend on the templates.
    slot->recTrans->SetSizeOffset({140, 160});
    info->recTrans->SetSizeOffset({520, 300});
    slot->recTrans->SetAnchorPosition({100, 200});
    struct Case {
        int index;
        float x, scale;
    };
    // 115 past the slot's edge: x ± (115 - 140 / 2 - 520 / 2); below it: 200 - 80 - 150.
    const Case cases[] = {{0, 315, 1}, {2, 315, 1}, {3, -115, -1}, {5, -115, -1}};
    // Slots 0 to 2 open the panel to the right and 3 to 5 to the left, tested at the ends of each
    // group. The centres lie 70 + 260 - 115 = 215 apart, so x is 100 + 215 = 315 or 100 - 215 =
    // -115. The background is mirrored on the left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        slot->SetExCom(1001, 301, c.index, info.get());
        slot->button_Info->onClick().Invoke();
        EXPECT_FLOAT_EQ(info->recTrans->anchorPosition().x, c.x);
        EXPECT_FLOAT_EQ(info->recTrans->anchorPosition().y, -30);
        EXPECT_EQ(info->bg->localScale(), (engine::Vector3{c.scale, 1, 1}));
    }
}

TEST_F(PassiveSkillWidgetsTest, ASlotPlaysItsEffectWhenItsSkillWasJustLearned) {
    RoleInfo& role = Own(1001);
    auto info = ExComPassiveInfo::CreateInstance();
    auto slot = ExComPassiveSkill::CreateInstance();
    slot->SetExCom(1001, 301, 0, info.get());
    Broadcast(302);
    EXPECT_FALSE(slot->passiveVfx) << "another slot's skill";

    // The level is raised before the message, as the slot reads it again on receipt; the unlocked
    // look checked below depends on that order.
    role.PassiveSkillLevelDic[301] = 1;
    Broadcast(301);
    ASSERT_TRUE(slot->passiveVfx);
    EXPECT_EQ(slot->passiveVfx->transform()->parent(), slot->recTrans_vfx.get());
    ASSERT_TRUE(slot->passiveParticle);
    EXPECT_TRUE(slot->passiveParticle->isPlaying());
    EXPECT_TRUE(Shown(slot->recTrans_Unlock.get())) << "refreshed first";
    // A second reference to the effect, used to see that a repeated message reuses it and that
    // closing the slot releases it.
    const engine::Ref<engine::SceneObject> vfx = slot->passiveVfx;
    Broadcast(301);
    EXPECT_EQ(slot->passiveVfx.get(), vfx.get()) << "the effect is loaded once";
    EXPECT_EQ(slot->recTrans_vfx->childCount(), 1);

    slot->CloseExCom();
    // One step of the loop runs before the effect is expected to be gone.
    engine::Loop::Step(0.05);
    EXPECT_FALSE(vfx) << "given back";
    EXPECT_EQ(slot->passiveID, -1);
    // The closed slot holds skill -1, so a message for 301 no longer matches and loads nothing.
    Broadcast(301);
    EXPECT_FALSE(slot->passiveVfx) << "a closed slot ignores the message";

    // Destroying the slot must also remove its listener, or the next message would reach a dead
    // object.
    slot.reset();
    Broadcast(301);  // nothing left listening
}

TEST_F(PassiveSkillWidgetsTest, TheExtraInfoPanelMirrorsOnceWhenOpenedOnTheRightHalf) {
    auto extra = ExComExtraPassiveInfo::CreateInstance();
    ASSERT_TRUE(extra);
    // The side is judged against the middle of the UI in world space, so the cases are offsets
    // from it.
    const float middle = UIManager::Instance().TransGlobal->position().x;
    const float pivot = extra->recTrans->pivot().x;
    struct Case {
        float dx;
        bool left;
        float pivotX, scale;
    };
    // Two right-hand cases in a row catch a flip applied twice: a pivot of 0 becomes 1, and
    // flipping again would wrongly give 0. The last case checks that the panel turns back.
    const Case cases[] = {{-100, true, pivot, 1}, {100, false, 1 - pivot, -1}, {200, false, 1 - pivot, -1},
                          {-50, true, pivot, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        extra->SetExCom(1001, 301, {middle + c.dx, 10, 0});
        EXPECT_EQ(extra->isLeft, c.left);
        EXPECT_FLOAT_EQ(extra->recTrans->pivot().x, c.pivotX);
        EXPECT_EQ(extra->bg->localScale(), (engine::Vector3{c.scale, 1, 1}));
        // Mirroring changes the pivot, yet the panel must still stand at exactly the point it was
        // given.
        EXPECT_FLOAT_EQ(extra->recTrans->position().x, middle + c.dx);
        EXPECT_TRUE(Shown(extra->recTrans.get()));
    }
    EXPECT_EQ(extra->text_Des->text(), "3时,攻击力提升") << "the first level";
    EXPECT_EQ(extra->text_CDDes->text(), "冷却时间：8秒");
}

}  // namespace
