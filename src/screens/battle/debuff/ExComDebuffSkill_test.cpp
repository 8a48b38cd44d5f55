/*
 * Checks the skill buttons of the debuff, miner and character-fragment modes, which share one core
 * and differ by their form. The debuff button has its own fixture, while the two side modes run
 * the same parameterised tests from a table of factory, pool code and enemy-manager flag. Each
 * test binds the button to the kit's role, drives it by a click or a cooldown tick, and compares
 * its state or the kit's log of calls.
 */
#include "screens/battle/debuff/ExComDebuffSkill.h"

#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "battle/modes/charfrag/CharFragInstanceBattleEnemyMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "screens/battle/charfrag/ExComCharFragInstanceSceneSkill.h"
#include "screens/battle/miner/ExComMinerSceneSkill.h"
#include "screens/battle/SkillButtonTestKit.h"
#include "ui/widgets/ExComParts.h"

namespace skillbutton_test {
namespace {

// Runs the kit's common setup with the debuff button in place of the kit's own choice.
class DebuffSkillTest : public SkillButtonTest {
protected:
    void SetUp() override {
        SkillButtonTest::SetUp();
        Game().CurBattleType = BattleTP::DebuffInstance;
    }
    std::unique_ptr<ExComSkillCore> MakeButton() override { return ExComDebuffSkill::CreateInstance(); }
};

// The pool code is the third number of the "pool" line. It must stay 3 in a main battle too, which
// shows that it comes from the form and not from the current battle type.
TEST_F(DebuffSkillTest, ACastReportsWithThisModesPoolCodeWhateverTheBattleType) {
    for (BattleTP mode : {BattleTP::DebuffInstance, BattleTP::MainBattle}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Game().CurBattleType = mode;
        BindReady();
        button->OnClickSkill();
        EXPECT_EQ(log, (std::vector<std::string>{"stat 1 501 1001 -1 1", "pool 16 1 3 1001 501", "create",
                                                 "MainBattleSkill {\"velmora_arg0\":501}", "callback"}));
        EXPECT_EQ(button->state, ExComSkill::Cooling);
        // This form has no cooldown cut, so the cast starts the full 20 seconds.
        EXPECT_FLOAT_EQ(button->curTime, 20);
    }
}

TEST_F(DebuffSkillTest, LooksUpTheHoldProgressBackgroundTheMainButtonSkips) {
    EXPECT_TRUE(button->image_State1ProBg);
    EXPECT_TRUE(button->image_State1Pro);
    EXPECT_FALSE(ExComSkill::CreateInstance()->image_State1ProBg);
}

TEST_F(DebuffSkillTest, AutoBattleAsksThisModesEnemyManagerAndNeverWhilePaused) {
    auto& enemies = DebuffInstanceBattleEnemyMgr::Instance();
    // The debuff manager is made the current enemy side, so the enemy list and the creation flag
    // below belong to the same object.
    BattleEnemyManager::Instance().CurBattleEnemyMsg = &enemies;
    MainBattleEnemyMgr::Instance().isCanCreate = false;  // another mode's manager must not count
    // These references hold the three enemies for the whole test; each case puts the first few of
    // them in the list.
    std::vector<engine::Ref<CharacterActionControl>> three;
    for (int i = 0; i < 3; ++i)
        three.emplace_back(engine::SceneObject::Create("Enemy")->AddComponent<CharacterActionControl>());
    // Three enemies are enough for a cast, and two are not while more waves are to come. Once
    // creation has ended even an empty field allows it. The paused case meets both conditions and
    // still must not cast.
    struct Case {
        const char* name;
        int enemies;
        bool canCreate, paused, casts;
    } cases[] = {
        {"three enemies", 3, true, false, true},
        {"two enemies, waves to come", 2, true, false, false},
        {"waves all created", 0, false, false, true},
        {"paused", 3, false, true, false},
    };
    Game().isAuto = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enemies.EnemyList.assign(three.begin(), three.begin() + c.enemies);
        enemies.isCanCreate = c.canCreate;
        // A running speed of 1.5 rather than 1 exposes a button that puts the speed back to
        // normal.
        Game().SetGameTimeScale(c.paused ? 0 : 1.5f);
        BindReady();
        button->OnCdSelf();
        EXPECT_EQ(Casts(), c.casts);
        EXPECT_EQ(Game().GameTimeScale(), c.paused ? 0 : 1.5f) << "a button never sets the speed";
    }
    // The manager is a singleton, so its list and the current-side pointer are cleared before the
    // local enemies go away.
    enemies.EnemyList.clear();
    BattleEnemyManager::Instance().CurBattleEnemyMsg = nullptr;
}

TEST_F(DebuffSkillTest, TheTutorialRolesKeepTheirFirstCastGuide) {
    // With `tutorialRoles` set, binding this role leaves `isGuide` false and a first wait of 15;
    // the side modes' buttons treat the same role like an ordinary one.
    role->ID = 9001;
    Bind();
    EXPECT_FALSE(button->isGuide);
    EXPECT_FLOAT_EQ(button->curTime, 15);
}

// The side modes' buttons: the same core with their own form, mode code and enemy side.
struct SideMode {
    // One row of the table that the parameterised tests run over; the name is used for the test's
    // name and in failure output.
    const char* name;
    std::unique_ptr<ExComSkillCore> (*make)();
    int poolCode;
    /// Whether the mode's enemy side has batches left to create.
    bool& (*canCreate)();
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const SideMode& c, std::ostream* os) { *os << c.name; }

// Returns the base pointer for each button type, so that the instances fit the one
// function-pointer type of `SideMode::make`.
template <class Button>
std::unique_ptr<ExComSkillCore> Create() {
    return ExComParts::Create<Button>();
}

// Returns a reference, so a test can set the flag through the table without knowing the manager's
// type.
template <class Mgr>
bool& CanCreate() {
    return Mgr::Instance().isCanCreate;
}

// The codes are written as numbers rather than taken from the classes, so a changed `PoolTaskCode`
// makes the tests fail.
const SideMode kSideModes[] = {
    {"Miner", &Create<ExComMinerSceneSkill>, 5, &CanCreate<MinerBattleEnemyMgr>},
    {"CharFrag", &Create<ExComCharFragInstanceSceneSkill>, 6, &CanCreate<CharFragInstanceBattleEnemyMgr>},
};

class SideFormTest : public SkillButtonTest, public testing::WithParamInterface<SideMode> {
protected:
    std::unique_ptr<ExComSkillCore> MakeButton() override { return GetParam().make(); }
};

// The generator's result becomes part of the test name, so each name has to be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, SideFormTest, testing::ValuesIn(kSideModes),
                         [](const auto& info) { return std::string(info.param.name); });

// The cuts are added up and taken from the 10 seconds: 2 and 1.5 leave 6.5. Two cuts of 8 stop at
// 0 instead of going to -6, and a negative or NaN cut changes nothing.
TEST_P(SideFormTest, TheRolesCutsShortenTheCooldownAfterACastWithinItsLength) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<float> cuts;
        float left;
    } cases[] = {{{}, 10}, {{3}, 7}, {{2, 1.5f}, 6.5f}, {{8, 8}, 0}, {{-4}, 10}, {{nan}, 10}};
    role->SetBigSkillCD(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cuts.size() ? c.cuts[0] : 0);
        // The role is shared by all cases, so the cuts of the previous one must go first.
        role->MaxCDDelCallBack.clear();
        for (float cut : c.cuts)
            role->AddMaxCDDelCallBack(CharacterContrBase::MaxCDDelFilters::Make([cut](float) { return cut; }));
        BindReady();
        button->OnClickSkill();
        EXPECT_FLOAT_EQ(button->maxCd, 10) << "the full length stays";
        EXPECT_FLOAT_EQ(button->curTime, c.left);
        // With nothing left to wait for, the button is ready again straight after the cast.
        EXPECT_EQ(button->state, c.left > 0 ? ExComSkill::Cooling : ExComSkill::Ready);
        if (c.left > 0) {
            // The fill is measured against the uncut length: 7 seconds left of 10 show 0.7.
            EXPECT_FLOAT_EQ(button->image_Pro->fillAmount(), c.left / 10);
        }
    }
    // Each cut is given the fresh cooldown.
    float given = 0;
    role->MaxCDDelCallBack.clear();
    // Returning 0 leaves the cooldown alone, so the callback only records what it was given.
    role->AddMaxCDDelCallBack(CharacterContrBase::MaxCDDelFilters::Make([&given](float cd) {
        given = cd;
        return 0.0f;
    }));
    BindReady();
    button->OnClickSkill();
    EXPECT_FLOAT_EQ(given, 10);
}

TEST_P(SideFormTest, NoTutorialNoStatisticsEventsAndThisModesPoolCodeWhateverTheBattleType) {
    // The same role that gets the tutorial treatment on the debuff button, so its absence here is
    // due to the form.
    role->ID = 9001;
    Equip(1);
    // The expected line is built once outside the loop, because the battle type must not alter the
    // code in it.
    const std::string pool = "pool 16 1 " + std::to_string(GetParam().poolCode) + " 9001 501";
    for (BattleTP mode : {BattleTP::MainBattle, BattleTP::ExpeditionInstance, BattleTP::CharFragInstance}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Game().CurBattleType = mode;
        Bind();
        EXPECT_TRUE(button->isGuide);
        EXPECT_FLOAT_EQ(button->curTime, button->maxCd * CommonData::Current().InitSkillRotaCD) << "the usual first wait";
        // Ends the first wait by hand; `SetState` then moves the button on, which is the moment a
        // tutorial would stop the game.
        button->curTime = 0;
        button->SetState();
        EXPECT_EQ(Game().GameTimeScale(), 1) << "no tutorial pause";
        log.clear();
        button->OnClickSkill();
        // The debuff button's log has a "MainBattleSkill" line before the callback; its absence
        // here is the proof that no statistics event was sent.
        EXPECT_EQ(log, (std::vector<std::string>{"stat 1 501 9001 -1 1", pool, "create", "callback"}));
    }
}

TEST_P(SideFormTest, AutoBattleAsksThisModesEnemyManager) {
    // Every other side has nothing left to create: only the own one may count.
    for (auto flag : {&CanCreate<MainBattleEnemyMgr>, &CanCreate<DebuffInstanceBattleEnemyMgr>,
                      &CanCreate<MinerBattleEnemyMgr>, &CanCreate<CharFragInstanceBattleEnemyMgr>,
                      &CanCreate<ExpeditionInstanceBattleEnemyMgr>})
        flag() = false;
    Game().isAuto = true;
    // With its own flag set the button must hold back, although the other modes have finished
    // creating; with it cleared the button must cast. Reading any other manager would give the
    // same answer both times.
    for (bool canCreate : {true, false}) {
        SCOPED_TRACE(canCreate);
        GetParam().canCreate() = canCreate;
        BindReady();
        button->OnCdSelf();
        EXPECT_EQ(Casts(), !canCreate);
    }
}

}  // namespace
}  // namespace skillbutton_test
