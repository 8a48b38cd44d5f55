/*
 * Runs each host-changing buff element on a real host and compares a value read before the buff,
 * while it runs and after it ends. A test stores a buff under an id, makes a host, puts the buff
 * on it and ends it again, so both the change and the undoing go through the buff itself. Blocks
 * and states are read as counts, which shows whether overlapping changes add up and come off one
 * by one. The last test feeds in numbers outside the known camps and states and expects a log
 * entry with the host unchanged.
 */
#include <functional>

#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "battle/buffs/BuffElementTestKit.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"

namespace {

class HostChangeBuffTest : public BuffElementTest {};

// One table drives all the kinds, and `after` tells them apart: it equals `before` for a kind that
// undoes itself, and differs for one that leaves its change behind or acts at the end.
TEST_F(HostChangeBuffTest, ChangesHoldWhileTheBuffRunsAndOnlyTheUndoingKindsTakeThemBack) {
    using Host = CharacterContrBase;
    struct Case {
        const char* name;
        std::string element;
        std::function<void(Host&)> setUp;
        std::function<double(Host&)> read;
        double before, during, after;
        // Handed to `Define` as the state of the buff itself, apart from what its element does.
        int buffState = 0;
    };
    const auto none = [](Host&) {};
    // A state the host lacks has no entry, so it reads as 0 instead of being looked up.
    const auto vertigo = [](Host& h) {
        return static_cast<double>(h.StateDic.contains(CharacterState::Vertigo) ? h.StateDic.at(CharacterState::Vertigo) : 0);
    };
    // Some expected values need working out. A cool-down of 10 with -0.2 gives 10 * 0.8 = 8.
    // `AddSpeed` 1.5 reads 1.5 and not 2.5, and -2 stops at 0 yet still returns to 1. The
    // animation case packs two fields into one number, 0.5 + 10 * 1 = 10.5. The vertigo count of 2
    // is one from the buff's state and one from its element. In the list [1,2,1] the repeated
    // state counts once, so the size is 2.
    const Case cases[] = {
        {"max cool-down", E("MaxSkillCDPercBuffData", R"("BigPrec":-0.2)"), [](Host& h) { h.SetBigSkillCD(10); },
         [](Host& h) { return h.BigSkillCD(); }, 10, 8, 10},
        {"normal cool-down rate", E("NorSkillCDPercBuffData", R"("NorPrec":0.25)"), none,
         [](Host& h) { return h.addNorSkillCDPre; }, 0, -0.25, 0},
        {"other cool-down rate", E("OtherSkillCDPrecBuffData", R"("Prec":0.3)"), none,
         [](Host& h) { return h.OtherCDPre(); }, 1, 0.7, 1},
        {"max cool-down speed", E("ChangeBigSkillCDSpeedBuffData", R"("AddSpeed":1.5)"), none,
         [](Host& h) { return h.BigSkillCDSpeed(); }, 1, 1.5, 1},
        {"negative speed", E("ChangeBigSkillCDSpeedBuffData", R"("AddSpeed":-2)"), none,
         [](Host& h) { return h.BigSkillCDSpeed(); }, 1, 0, 1},
        {"reflect ratio", E("SetRebountValueRatioBuffData", R"("RebountRatio":0.5)"), none,
         [](Host& h) { return h.RebountValueRatio(); }, 1, 1.5, 1},
        {"animation speed", E("ChangeAniScaleBuffData", R"("ChangeScaleValue":0.5,"ChangeScalePre":1)"), none,
         [](Host& h) { return h.aniAddScale + 10 * h.aniUpPreScale; }, 0, 10.5, 0},
        {"attack block", E("AttackStateBuffData", R"("IsStop":true)"), none,
         [](Host& h) { return h.attackStopStateNum; }, 0, 1, 0},
        {"lift at start, block at the end", E("AttackStateBuffData", R"("IsStop":false)"), none,
         [](Host& h) { return h.attackStopStateNum; }, 0, 0, 1},
        {"block outlives the buff", E("AttackStateBuffData", R"("IsStop":true,"IsRecoveryRestart":false)"), none,
         [](Host& h) { return h.attackStopStateNum; }, 0, 1, 1},
        {"move block", E("MoveStateBuffData", R"("IsStop":true)"), none,
         [](Host& h) { return h.moveStopStateNum; }, 0, 1, 0},
        {"a state inside a buff of that state", E("AddStateBuffData", R"("State":1)"), none, vertigo, 0, 2, 0, 1},
        {"camp", E("ChangeAtrrTPBuffData", R"("AttrType":2)"), none,
         [](Host& h) { return static_cast<double>(h.CampType); }, 4, 2, 4},
        {"new resistances", E("ResistanceStateBuffData", R"("State":[1,2,1])"), none,
         [](Host& h) { return h.resistanceStateList.size(); }, 0, 2, 0},
        {"an earlier resistance stays", E("ResistanceStateBuffData", R"("State":[1])"),
         [](Host& h) { h.AddResistanceState(CharacterState::Vertigo); },
         [](Host& h) { return h.resistanceStateList.size(); }, 1, 1, 1},
        {"mining experience", E("MinerExpUpBuffData", R"("Pre":0.25)"), none,
         [](Host&) { return MinerBattleEnemyMgr::Instance().oneSoldierExpAddPre; }, 0, 0.25, 0},
        {"victory coins", E("SuccessCoinPreBuffData", R"("Pre":0.25)"), none,
         [](Host&) { return SGameManager::Instance().SuccessCoinPre(); }, 0, 0.25, 0.25},
        {"invincible house", E("SetHouseInvincibleBuffData", R"("IsInvincible":true)"), none,
         [this](Host&) { return house->m_isInvincible ? 1.0 : 0.0; }, 0, 1, 1},
    };
    // Id 701 is defined anew for each case and the host is made fresh, so a case starts without
    // the changes of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Define(701, c.element, c.buffState);
        CharacterActionControl* host = Make(Walker, {2, 0, 0});
        ASSERT_NE(host, nullptr);
        c.setUp(*host);
        EXPECT_DOUBLE_EQ(c.read(*host), c.before);
        BuffActionContr* buff = Put(host, 701);
        ASSERT_NE(buff, nullptr);
        // The tolerance absorbs float rounding: a rate such as 1 - 0.3 held as a float is not
        // exactly the double 0.7.
        EXPECT_NEAR(c.read(*host), c.during, 1e-6);
        End(host, buff);
        EXPECT_NEAR(c.read(*host), c.after, 1e-6);
        host->RecoveryDestroy();
        // The house and the coin rate outlast the host, and their cases end with the change still
        // in place. Without this reset the next case would start from 1 and 0.25 instead of 0.
        house->m_isInvincible = false;
        SGameManager::Instance().SetSuccessCoinPre(0);
    }
}

// The block is a count and not a flag: ending the first buff takes it from 2 to 1, so the host
// must stay stopped until the second ends.
TEST_F(HostChangeBuffTest, TwoAttackBlocksHoldUntilBothBuffsEnd) {
    Define(702, E("AttackStateBuffData", R"("IsStop":true)"));
    Define(703, E("AttackStateBuffData", R"("IsStop":true)"));
    CharacterActionControl* host = Make(Walker, {2, 0, 0});
    BuffActionContr* first = Put(host, 702);
    BuffActionContr* second = Put(host, 703);
    EXPECT_TRUE(host->isStopAttack);
    End(host, first);
    EXPECT_TRUE(host->isStopAttack) << "the second buff still holds its block";
    End(host, second);
    EXPECT_FALSE(host->isStopAttack);
}

TEST_F(HostChangeBuffTest, EachLoopPassAddsItsChangeAndTheEndTakesThemAllBack) {
    // The buff is parsed whole because its elements go in the loop array, which runs again on each
    // pass.
    auto data = BuffData::FromJson(nlohmann::json::parse(R"({"BuffID":705,"LifeTime":-1,"SpaceTime":1,
        "ElementLoopArray":[{"$type":"AttackStateBuffData","IsStop":true},
                            {"$type":"MaxSkillCDPercBuffData","BigPrec":1}]})"),
                                   "test");
    BuffManager::Instance().BuffDataDic.item[705] = data;
    CharacterActionControl* host = Make(Walker, {2, 0, 0});
    host->SetBigSkillCD(2);
    BuffActionContr* buff = Put(host, 705);
    // Stops at the third pass, or after 40 steps of 0.25 s so that a loop that does not run fails
    // the check below instead of hanging.
    for (int i = 0; i < 40 && host->attackStopStateNum < 3; ++i) engine::Loop::Step(0.25);
    ASSERT_EQ(host->attackStopStateNum, 3) << "three passes";
    EXPECT_FLOAT_EQ(host->BigSkillCD(), 16) << "each pass doubles the length it finds";
    End(host, buff);
    EXPECT_EQ(host->attackStopStateNum, 0);
    // The three doublings went 2, 4, 8, 16, so the end has to undo each of them to reach 2 again;
    // undoing one pass would leave 8.
    EXPECT_FLOAT_EQ(host->BigSkillCD(), 2);
}

TEST_F(HostChangeBuffTest, ANumberThatNamesNoCampOrStateIsADesignerErrorAndChangesNothing) {
    struct Case {
        std::string element;
        const char* logged;
    };
    // 0 and 6 lie just outside the camps on either side, and 12 is no state. Each message must
    // carry the offending number so that a designer can find it.
    const Case cases[] = {
        {E("ChangeAtrrTPBuffData", R"("AttrType":0)"), "阵营 0"},
        {E("ChangeAtrrTPBuffData", R"("AttrType":6)"), "阵营 6"},
        {E("AddStateBuffData", R"("State":12)"), "状态 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Define(704, c.element);
        CharacterActionControl* host = Make(Walker, {2, 0, 0});
        BuffActionContr* buff = Put(host, 704);
        EXPECT_EQ(host->CampType, CampTP::Enemy);
        EXPECT_TRUE(Listed(enemySide.EnemyList, host)) << "the host stays in its camp's list";
        EXPECT_FALSE(host->StateDic.contains(static_cast<CharacterState>(12)));
        EXPECT_TRUE(Logged("策划数据错误")) << c.logged;
        EXPECT_TRUE(Logged(c.logged));
        // The end is checked too, since undoing a change that was refused could still move the
        // host to another camp.
        End(host, buff);
        EXPECT_EQ(host->CampType, CampTP::Enemy);
        host->RecoveryDestroy();
    }
}

}  // namespace
