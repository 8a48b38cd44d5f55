/*
 * Exercises a battle skill button from binding to destruction: cooldowns, the face of each state,
 * casts by tap, long press and auto-battle, the tutorial, and the events it hears. The tests drive
 * it through its public fields, simulated touches and stepped frames, and compare the effects
 * recorded in the fixture's log in order. Setting the own cooldown to 0 and then calling SetState
 * is the short way to a ready button; the state does not follow from the field alone. Several
 * managers are shared by all tests, so some tests undo what they set there.
 */
#include "screens/battle/ExComSkill.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "config/SkillBaseConfig.h"
#include "engine/assets/Sprite.h"
#include "data/account/GuideStep.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "framework/GameDriver.h"
#include "screens/battle/SkillButtonTestKit.h"

namespace skillbutton_test {
namespace {

// The role's cooldown is 20 s. Binding starts at half of it and a cast restarts the whole, so the
// first row runs 10 s and then 20 s.
TEST_F(SkillButtonTest, CooldownIsTheRolesWithTheAccountBuffAndHalfOfItRunsFirst) {
    // Buff 4 leaves the cooldown as it is and buff 1 takes a fifth off; buffs 2 and 3 end at the
    // floor of 0.01 s, which keeps later divisions by the cooldown valid.
    struct Case {
        int buff;  // 0: none
        float full;
    } cases[] = {{0, 20}, {4, 20}, {1, 16}, {2, 0.01f}, {3, 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buff);
        // Added before Bind, since the full cooldown is checked right after it.
        if (c.buff) BuffManager::Instance().AddComBuff(c.buff);
        Bind();
        EXPECT_FLOAT_EQ(button->maxCd, c.full);
        EXPECT_FLOAT_EQ(button->curTime, c.full * 0.5f);
        EXPECT_EQ(button->state, ExComSkill::Cooling);
        // Ends the first cooldown by hand, so the click below is a cast from a ready button.
        button->curTime = 0;
        button->SetState();
        button->OnClickSkill();
        EXPECT_FLOAT_EQ(button->curTime, c.full);
        EXPECT_FLOAT_EQ(button->image_Pro->fillAmount(), 1);
        // The buff sits in a shared manager and would otherwise carry over into the next row.
        if (c.buff) BuffManager::Instance().RemoveComBuff(c.buff);
    }
    // Without a buff the texts read 10 at the start and 20 after a cast.
    Bind();
    EXPECT_EQ(button->text_Cd->text(), "10");
    button->curTime = 0;
    button->SetState();
    button->OnClickSkill();
    EXPECT_EQ(button->text_Cd->text(), "20");
}

TEST_F(SkillButtonTest, TheIconIsTheMaxSkillsAndTheBlockOfTheRoleCarriesOver) {
    engine::Sprite* sprite = engine::AssetTestHooks::Add("LoadImage/Skill/fire", engine::Sprite::FromJson("fire", "{}"));
    SkillBaseConfig maxSkill;
    maxSkill.Icon = "LoadImage/Skill/fire";
    role->SkillMaxBaseConfig = &maxSkill;
    // The role is blocked before the button exists for it, so no message tells the button; binding
    // has to copy the flag.
    role->isStopBigSkill = true;
    Bind();
    EXPECT_EQ(button->image_Icon->sprite(), sprite);
    EXPECT_TRUE(button->isStopMaxSkill);
    // Ready in every other respect, so the block alone explains why touches are refused.
    button->curTime = 0;
    button->SetState();
    EXPECT_FALSE(button->m_canTouch);
    // The config is a local variable; the role must not keep a pointer to it after this test.
    role->SkillMaxBaseConfig = nullptr;
}

TEST_F(SkillButtonTest, CountdownRunsAtTheRolesSpeedAndRewritesOnlyNewWholeSeconds) {
    Bind();
    // Countdown texts round up, so 4.2 s reads 5.
    button->curTime = 4.2f;
    button->SetState();
    EXPECT_EQ(button->text_Cd->text(), "5");
    // A marker that survives as long as the button does not write the text again.
    button->text_Cd->SetText("kept");
    Frame(0.125);  // 4.075 still reads 5
    EXPECT_EQ(button->text_Cd->text(), "kept");
    // 3.95 s left is the first value to round up to 4, so now the marker is replaced.
    Frame(0.125);
    EXPECT_EQ(button->text_Cd->text(), "4");
    EXPECT_NEAR(button->image_Pro->fillAmount(), 3.95f / 20, 1e-5f);

    role->SetBigSkillCDSpeed(0);
    Frame(1);
    EXPECT_NEAR(button->curTime, 3.95f, 1e-5f) << "speed 0 halts the countdown";
    // Speed 2 takes two seconds off per second, but the block set next has to win over it.
    role->SetBigSkillCDSpeed(2);
    button->isStopMaxSkill = true;
    Frame(1);
    EXPECT_NEAR(button->curTime, 3.95f, 1e-5f) << "a blocked max skill halts it";
    button->isStopMaxSkill = false;
    // Unblocked at speed 2, one second takes 3.95 down to 1.95; the next would pass zero and must
    // stop exactly there.
    Frame(1);
    EXPECT_NEAR(button->curTime, 1.95f, 1e-5f);
    Frame(1);
    EXPECT_EQ(button->curTime, 0);
    EXPECT_EQ(button->state, ExComSkill::Ready);
}

// One row per state, drawn directly with UpadateStateShow, so no cooldown or role condition has to
// be arranged.
TEST_F(SkillButtonTest, EachStateShowsItsParts) {
    Bind();
    struct Case {
        // Columns follow the checks below. State 6 is the mixed one: it shows the progress cover
        // like a cooldown, has no countdown text, and still takes touches.
        int state;
        bool pro, cd, com, bg, select, empty, icon, touch;
    } cases[] = {
        {1, true, true, false, true, false, false, true, false},
        {2, false, false, true, true, false, false, true, false},
        {3, false, false, false, true, true, false, true, true},
        {4, false, false, false, false, false, true, false, false},
        {5, false, false, false, true, true, false, true, true},
        {6, true, false, false, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A leftover fill, set so that the reset to 0 is visible in every state, including those
        // that hide the image.
        button->image_ComCdPro->SetFillAmount(0.7f);
        button->UpadateStateShow(c.state);
        EXPECT_EQ(Visible(button->image_Pro), c.pro);
        EXPECT_EQ(Visible(button->text_Cd), c.cd);
        EXPECT_EQ(Visible(button->image_ComCdPro), c.com);
        EXPECT_EQ(Visible(button->image_Bg), c.bg);
        EXPECT_EQ(Visible(button->image_Select), c.select);
        EXPECT_EQ(Visible(button->image_Empty), c.empty);
        EXPECT_EQ(Visible(button->image_Icon), c.icon);
        EXPECT_EQ(button->image_ComCdPro->fillAmount(), 0);
        EXPECT_EQ(button->m_canTouch, c.touch);
        button->isStopMaxSkill = true;
        button->UpadateStateShow(c.state);
        EXPECT_FALSE(button->m_canTouch) << "a blocked max skill refuses touches";
        button->isStopMaxSkill = false;
    }
    // Binding no role makes the slot empty; the touch that follows must not reach a cast.
    button->SetExCom(1, nullptr, nullptr);
    EXPECT_EQ(button->state, ExComSkill::Empty);
    Press();
    Release();
    EXPECT_TRUE(log.empty()) << "an empty slot refuses touches";
}

// Three buttons stand in for a skill bar: one casts, one is ready, and one is still in its first
// cooldown.
TEST_F(SkillButtonTest, ACastStartsTheBarsCommonCooldownOnEveryReadyButton) {
    ProbeRole* other = MakeRole(1002);
    auto second = ExComSkill::CreateInstance();
    auto third = ExComSkill::CreateInstance();
    ProbeRole* cooling = MakeRole(1003);
    std::vector<ExComSkillCore*> bar{button.get(), second.get(), third.get()};
    float common = 0;
    // Does the host's part: it starts five seconds of common cooldown and flags every button, the
    // caster included.
    auto cast = [&] {
        common = 5;
        for (ExComSkillCore* b : bar) b->SetIsComCooling(true);
    };
    button->SetExCom(0, role, cast);
    second->SetExCom(1, other, cast);
    third->SetExCom(2, cooling, cast);
    for (ExComSkillCore* b : {button.get(), static_cast<ExComSkillCore*>(second.get())}) {
        b->curTime = 0;
        b->SetState();
    }
    button->OnClickSkill();
    // The caster is flagged too, but its own cooldown takes precedence in the state.
    EXPECT_EQ(button->state, ExComSkill::Cooling);
    EXPECT_EQ(second->state, ExComSkill::ComCooling);
    EXPECT_EQ(third->state, ExComSkill::Cooling) << "its own cooldown keeps showing";
    // The host's frame: own steps, then the common countdown down to a last call with 0.
    for (int i = 0; i < 10; ++i) {
        engine::Loop::Step(0.5);
        for (ExComSkillCore* b : bar) b->OnCdSelf();
        // Five seconds in steps of 0.5 reach 0 on the tenth frame, and that call with 0 is what
        // releases the waiting button.
        common = std::max(0.0f, common - 0.5f);
        for (ExComSkillCore* b : bar) b->CommonCd(common);
        // Six steps have run, so 2 of the 5 seconds are left.
        if (i == 5) {
            EXPECT_FLOAT_EQ(second->image_ComCdPro->fillAmount(), 2.0f / 5);
        }
        if (i < 9) {
            EXPECT_EQ(second->state, ExComSkill::ComCooling);
        }
    }
    EXPECT_EQ(second->state, ExComSkill::Ready);
    EXPECT_FALSE(second->IsComCooling());
    // Only 5 of its 20 s have passed, and the end of the common cooldown must not make it ready.
    EXPECT_EQ(button->state, ExComSkill::Cooling);
}

// The log is compared as a whole, so a missing, extra or reordered effect fails: statistic, pool
// event, skill creation, skill statistic, host callback.
TEST_F(SkillButtonTest, ACastReportsCreatesAndRestartsInOrder) {
    struct Case {
        BattleTP mode;
        // The third number of the event is the mode's code, 1 or 4 here; the two modes without a
        // code send nothing, but cast all the same.
        const char* pool;  // null: no pool event
    } cases[] = {{BattleTP::MainBattle, "pool 16 1 1 1001 501"},
                 {BattleTP::ExpeditionInstance, "pool 16 1 4 1001 501"},
                 {BattleTP::DebuffInstance, nullptr},
                 {BattleTP::CharFragInstance, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Game().CurBattleType = c.mode;
        BindReady();
        button->OnClickSkill();
        std::vector<std::string> expected{"stat 1 501 1001 -1 1"};
        if (c.pool) expected.push_back(c.pool);
        for (const char* s : {"create", "MainBattleSkill {\"velmora_arg0\":501}", "callback"}) expected.push_back(s);
        EXPECT_EQ(log, expected);
        EXPECT_EQ(button->state, ExComSkill::Cooling);
    }
    // Nothing before the fight starts or after it ends.
    Game().CurBattleType = BattleTP::MainBattle;
    BindReady();
    // Outside a running fight the click must leave no trace: no log entry and no restarted
    // cooldown.
    Game().GameIsStart = false;
    button->OnClickSkill();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(button->state, ExComSkill::Ready);
}

TEST_F(SkillButtonTest, ACastWithAnEquipmentSkillReportsItsKindAndValue) {
    // The running flag is reported for type 1 alone; other types send 0 even when started. The
    // value is the energy for types 2 and 4 and the soldier level for type 5. For type 3 it is the
    // maximum over the current chance, 0.5 / 0.25 = 2, or 0 without a chance. An unknown type
    // sends zeros.
    struct Case {
        int type;
        bool started;
        std::vector<std::pair<std::string, float>> board;
        int running;
        const char* value;
    } cases[] = {
        {1, true, {}, 1, "0.0"},
        {1, false, {}, 0, "0.0"},
        {2, true, {{"energyNum", 2}}, 0, "2.0"},
        {3, true, {{"criticalPosibility", 0.25f}, {"criticalPosibilityMax", 0.5f}}, 0, "2.0"},
        {3, true, {{"criticalPosibilityMax", 0.5f}}, 0, "0.0"},  // no chance yet: no infinite ratio
        {4, true, {{"energyNum", 1.5f}}, 0, "1.5"},
        {5, true, {{"callSoldierLevel", 3}}, 0, "3.0"},
        {9, true, {}, 0, "0.0"},
    };
    // Bound once for all rows: the click is called directly and casts even though the previous row
    // left a cooldown running.
    BindReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Equip(c.type, c.board).m_isStart = c.started;
        log.clear();
        button->OnClickSkill();
        ASSERT_FALSE(log.empty());
        // The host's callback is logged last, so the equipment statistic is the entry before it.
        EXPECT_EQ(log[log.size() - 2], fmt::format("EquipmentSkillRelease {{\"velmora_arg0\":501,\"velmora_arg1\":{},"
                                                   "\"velmora_arg2\":{},\"velmora_arg3\":{}}}",
                                                   c.type, c.running, c.value));
    }
}

TEST_F(SkillButtonTest, TheFirstCastTutorialPausesOnReadyAndTheCastResumes) {
    role->ID = 9001;
    Bind();
    EXPECT_FALSE(button->isGuide);
    // With its tutorial step unsaved this role starts at 15 s instead of half its cooldown.
    EXPECT_FLOAT_EQ(button->curTime, 15);
    // 29 frames of 0.5 s make 14.5 s; the thirtieth ends the cooldown and must pause the battle in
    // that same frame.
    for (int i = 0; i < 29; ++i) Frame(0.5);
    EXPECT_EQ(button->state, ExComSkill::Cooling);
    EXPECT_EQ(Game().GameTimeScale(), 1);
    Frame(0.5);
    EXPECT_EQ(button->state, ExComSkill::Ready);
    EXPECT_EQ(Game().GameTimeScale(), 0) << "the battle waits for the tutorial tap";
    EXPECT_EQ(std::count(log.begin(), log.end(), "guide 1101"), 1);
    // The tap has to work while the time scale is 0, and the cast itself sets the battle going
    // again.
    Hold(0.25);
    EXPECT_TRUE(Casts());
    EXPECT_EQ(Game().GameTimeScale(), 1);
    EXPECT_TRUE(button->isGuide);

    // The other role's tutorial has no first delay, so it pauses as it binds; a saved
    // step leaves a role's first cooldown alone.
    GuideManager::Instance().IsInGuide = false;
    log.clear();
    role->ID = 9005;
    Bind();
    EXPECT_EQ(button->state, ExComSkill::Ready);
    EXPECT_EQ(log, std::vector<std::string>{"guide 1501"});
    EXPECT_EQ(Game().GameTimeScale(), 0);
    GuideManager::Instance().SaveGuide(1501);
    // No tap ended this tutorial, so the pause is lifted by hand before binding again.
    Game().PuseGame(false);
    Bind();
    EXPECT_TRUE(button->isGuide);
    // With the step saved, the role gets the ordinary first cooldown, half of 20 s.
    EXPECT_FLOAT_EQ(button->curTime, 10);
}

// The threshold is two seconds and exclusive. An idle CONSTANT skill casts either way but starts
// only on a long press; a running one ignores a short press and is stopped by a long one without a
// cast. Other types cast however long the hold is.
TEST_F(SkillButtonTest, LongPressesStartAndStopAConstantSkill) {
    struct Case {
        const char* name;
        int type;
        bool started;
        double held;
        bool casts, startsAfter;
        int removals;
    } cases[] = {
        {"plain tap", 0, false, 0.25, true, false, 0},
        {"idle, 2.0 s is short", 1, false, 2.0, true, false, 0},
        {"idle, 2.01 s is long", 1, false, 2.01, true, true, 0},
        {"running, 2.0 s does nothing", 1, true, 2.0, false, true, 0},
        {"running, long stops it", 1, true, 2.01, false, false, 1},
        {"other kinds cast", 3, true, 2.5, true, true, 0},
    };
    auto* held = engine::SceneObject::Create("MaxSkill")->AddComponent<BattleSkillControl>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropped so that the plain-tap row really has no equipment skill.
        role->equipAction.reset();
        role->removed.clear();
        if (c.type) {
            EquipmentAction& equip = Equip(c.type);
            equip.m_isStart = c.started;
            // A running skill needs its control here, since stopping it has to hand exactly that
            // control to the role for removal.
            equip.m_skillControl = c.started ? held : nullptr;
        }
        BindReady();
        Hold(c.held);
        EXPECT_EQ(Casts(), c.casts);
        if (c.type) {
            EXPECT_EQ(role->equipAction->m_isStart, c.startsAfter);
        }
        EXPECT_EQ(role->removed.size(), static_cast<std::size_t>(c.removals));
        if (c.removals) {
            EXPECT_EQ(role->removed[0], held);
            EXPECT_EQ(button->state, ExComSkill::Ready) << "back to what the cooldowns say";
        }
    }
}

// Stands in for the guide's equipment step, which lives above the screens.
struct EquipStepProbe : GuideStep {
    void Excute() override {}
    void Update() override {}
};

// Two cases in which a hold must not act as usual: a tutorial step that insists on the long press,
// and a role blocked in the middle of a touch.
TEST_F(SkillButtonTest, AConstantSkillWaitsForTheTutorialsLongPressAndABlockedRole) {
    GuideStep::Regist("GuideStep_EquipTypeConstant", [] { return std::make_shared<EquipStepProbe>(); });
    Equip(1);
    BindReady();
    GuideManager::Instance().StartGuide(1700);
    // Without a current step the short hold below would cast, so the test stops here if the step
    // did not start.
    ASSERT_TRUE(GuideManager::Instance().CurrentCustomGuideStep);
    // Outside the tutorial this short hold would cast; during the step it is ignored, and the long
    // one below casts and starts the skill.
    Hold(0.5);
    EXPECT_FALSE(Casts());
    Hold(2.5);
    EXPECT_TRUE(Casts());
    EXPECT_TRUE(role->equipAction->m_isStart);

    // Ends the step, so the second half tests the block and nothing else.
    GuideManager::Instance().CurrentCustomGuideStep.reset();
    role->equipAction->m_isStart = false;
    BindReady();
    // Emptied so that the full bar at the end can only come from redrawing the idle face.
    button->image_State1Pro->SetFillAmount(0);
    Press();
    // Set on the role directly, without a message, so the release has to ask the role itself and
    // not rely on what the touch began with.
    role->isStopBigSkill = true;  // blocked while held
    engine::Loop::Step(2.5);
    Release();
    EXPECT_FALSE(Casts());
    EXPECT_FALSE(role->equipAction->m_isStart);
    EXPECT_EQ(button->image_State1Pro->fillAmount(), 1) << "the idle face";
}

// Charges count by rounding, as in the display: 0.5 rounds to 0 and is refused, 0.51 rounds to 1
// and casts.
TEST_F(SkillButtonTest, AChargingSkillCastsWhileAWholeChargeIsReady) {
    struct Case {
        float energy;
        bool casts;
    } cases[] = {{0, false}, {0.5f, false}, {1.5f, true}, {0.51f, true}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        Equip(2, {{"energyNum", c.energy}}).m_isStart = true;
        // Bind and not BindReady: the own cooldown is meant to be running, because a charging
        // skill casts in spite of it.
        Bind();
        EXPECT_EQ(button->state, ExComSkill::ChargingRuns);
        EXPECT_GT(button->curTime, 0) << "its own cooldown still runs";
        log.clear();
        Hold(0.25);
        EXPECT_EQ(Casts(), c.casts);
        // The cast restarts the own cooldown, yet the button stays in its charging state.
        EXPECT_EQ(button->state, ExComSkill::ChargingRuns);
    }
}

TEST_F(SkillButtonTest, OnlyAReleaseOnTheHitZoneCasts) {
    BindReady();
    Press();
    // A held icon is tinted to 200 of 255, about 0.78, and has to return to white even when the
    // release casts nothing.
    EXPECT_FLOAT_EQ(button->image_Icon->color().r, 200 / 255.0f);
    Release(500, 600);  // above the 160 x 160 zone
    EXPECT_FALSE(Casts());
    EXPECT_EQ(button->image_Icon->color(), (engine::Color{1, 1, 1, 1}));
    Press();
    // The zone spans 420 to 580 on both axes around (500, 500), so this point is one unit inside
    // two of its edges.
    Release(579, 421);  // the zone's lower right corner
    EXPECT_TRUE(Casts());

    // Pausing while held ends the touch as a release, without the hit test.
    BindReady();
    Press();
    // A slowdown that does not stop the battle leaves the touch alone; only the pause below ends
    // it.
    MsgArgs slower(MsgArgs::Array{1.0f, 0.5f});
    MsgManager::Instance().Broadcast(BattleMsg::GameDeceleration, &slower);
    EXPECT_TRUE(button->m_isTouchBegin);
    Game().PuseGame(true);
    EXPECT_FALSE(button->m_isTouchBegin);
    EXPECT_TRUE(Casts());
    // The finger lifts after the touch has already ended, which must not cast a second time, as
    // the single creation shows.
    Release(0, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "create"), 1);
}

// Auto-battle has two reasons to cast: three enemies on the field, or no waves left to come, even
// with none standing.
TEST_F(SkillButtonTest, AutoBattleCastsOnlyWhenItShouldAndLeavesTheSpeedAlone) {
    auto& enemies = MainBattleEnemyMgr::Instance();
    BattleEnemyManager::Instance().CurBattleEnemyMsg = &enemies;
    std::vector<engine::Ref<CharacterActionControl>> three;
    for (int i = 0; i < 3; ++i)
        three.emplace_back(engine::SceneObject::Create("Enemy")->AddComponent<CharacterActionControl>());
    // Each refusal changes what it tests while a reason to cast still holds, apart from the second
    // row, where two enemies are too few and waves remain.
    struct Case {
        const char* name;
        int enemies;
        bool canCreate, auto_, paused, stopped, casts;
    } cases[] = {
        {"three enemies", 3, true, true, false, false, true},
        {"two enemies, waves to come", 2, true, true, false, false, false},
        {"no waves left", 0, false, true, false, false, true},
        {"auto off", 3, false, false, false, false, false},
        {"paused", 3, false, true, true, false, false},
        {"blocked max skill", 3, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enemies.EnemyList.assign(three.begin(), three.begin() + c.enemies);
        enemies.isCanCreate = c.canCreate;
        Game().isAuto = c.auto_;
        // The unpaused rows run at double speed, so a cast that set the speed back to 1 would be
        // noticed.
        Game().SetGameTimeScale(c.paused ? 0 : 2);
        role->isStopBigSkill = c.stopped;
        BindReady();
        // Set after binding, so the row does not depend on the flag being copied from the role.
        button->isStopMaxSkill = c.stopped;
        button->OnCdSelf();
        EXPECT_EQ(Casts(), c.casts);
        EXPECT_EQ(log.empty(), !c.casts) << "nothing is reported for a cast that did not happen";
        EXPECT_EQ(button->state, c.casts ? ExComSkill::Cooling : ExComSkill::Ready);
        EXPECT_EQ(Game().GameTimeScale(), c.paused ? 0 : 2);
    }
    // The list belongs to a shared manager and would keep these enemies for later tests.
    enemies.EnemyList.clear();
}

TEST_F(SkillButtonTest, ABlockedMaxSkillIsHeardOnlyForTheButtonsRole) {
    BindReady();
    ProbeRole* other = MakeRole(1002);
    // Broadcasts to every listener; the role in the first argument is what lets a button tell
    // whether it is meant.
    auto send = [](CharacterContrBase* who, bool stopped) {
        MsgArgs args(MsgArgs::Array{engine::Ref<CharacterContrBase>(who), stopped});
        MsgManager::Instance().Broadcast(BattleMsg::IsStopCreateMaxSkill, &args);
    };
    send(other, true);
    EXPECT_TRUE(button->m_canTouch);
    send(role, true);
    EXPECT_TRUE(button->isStopMaxSkill);
    // Touches follow the message at once in both directions, without a new binding or a frame in
    // between.
    EXPECT_FALSE(button->m_canTouch);
    send(role, false);
    EXPECT_TRUE(button->m_canTouch);
}

// The button holds one state icon at a time: the first path shown keeps the place until that same
// path is hidden.
TEST_F(SkillButtonTest, ABuffsStateIconShowsOnceAndGoesWithItsOwnPath) {
    for (const char* path : {"Buff/IconA", "Buff/IconB"})
        engine::AssetTestHooks::Add(path, engine::Template::FromJson(path, R"({"name": "Icon"})"));
    BindReady();
    auto raise = [&](int id, const std::string& path, bool show) {
        role->BroadcastListening(CharacterEventTP::ChangeSkillIconState, {id, path, show});
    };
    // A foreign role id and an empty path are both ignored, so neither creates an icon.
    raise(RoleId + 1, "Buff/IconA", true);
    raise(RoleId, "", true);
    EXPECT_FALSE(button->curStateIcon);
    raise(RoleId, "Buff/IconA", true);
    ASSERT_TRUE(button->curStateIcon);
    // Kept for an identity check: the second path must neither replace the icon nor remove it.
    engine::SceneObject* icon = button->curStateIcon.get();
    EXPECT_EQ(icon->transform()->parent(), button->recTrans_State.get());
    raise(RoleId, "Buff/IconB", true);
    raise(RoleId, "Buff/IconB", false);
    EXPECT_EQ(button->curStateIcon.get(), icon);
    EXPECT_EQ(button->curStateIconPath, "Buff/IconA");
    raise(RoleId, "Buff/IconA", false);
    EXPECT_FALSE(button->curStateIcon);
    EXPECT_TRUE(button->curStateIconPath.empty());

    // The place is free again after the matching removal, so another path can take it.
    raise(RoleId, "Buff/IconB", true);
    button->CloseExCom();
    EXPECT_FALSE(button->curStateIcon) << "closing releases it";
}

TEST_F(SkillButtonTest, BindingAgainDoesNotPileUpHandlersAndClosingDropsThemAll) {
    // Collects the five places the button registers in. The role's event table may lack the entry,
    // which counts as 0, and the last value is a yes or no and not a count.
    auto handlers = [&] {
        const auto& bus = role->enemyActionEventDic;
        auto it = bus.find(static_cast<int>(CharacterEventTP::ChangeSkillIconState));
        return std::vector<std::size_t>{
            it == bus.end() ? 0 : it->second->Count(), GameDriver::Instance()->UpdateEventHandler.Count(),
            button->touch_hitzone->OnTouchBegin.Count(), button->touch_hitzone->OnTouchEnd.Count(),
            static_cast<std::size_t>(MsgManager::Instance().Contains(BattleMsg::IsStopCreateMaxSkill))};
    };
    // Taken before the first binding, because the driver may carry handlers that are not the
    // button's.
    const std::size_t drivers = GameDriver::Instance()->UpdateEventHandler.Count();
    Bind();
    Bind();
    Bind();
    // After three bindings there is still one handler in each place.
    EXPECT_EQ(handlers(), (std::vector<std::size_t>{1, drivers + 1, 1, 1, 1}));
    button->CloseExCom();
    EXPECT_EQ(handlers(), (std::vector<std::size_t>{0, drivers, 0, 0, 0}));
    EXPECT_EQ(button->_idx, -1);
    Bind();
    // Destroyed while bound, without CloseExCom, so the destructor has to drop the handlers by
    // itself.
    button.reset();
    EXPECT_EQ(GameDriver::Instance()->UpdateEventHandler.Count(), drivers) << "a destroyed button leaves nothing";
    EXPECT_FALSE(MsgManager::Instance().Contains(BattleMsg::IsStopCreateMaxSkill));
}

}  // namespace
}  // namespace skillbutton_test
