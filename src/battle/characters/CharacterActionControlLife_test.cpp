/*
 * Drives battle characters through whole lives, from initialisation over targeting, walking,
 * casting and animation to death, removal and reuse from a pool, and checks the state and events
 * they leave. The fixture makes characters, Run advances the battle by frames, and Raised,
 * LastArgs, Heard and Logged tell what was announced meanwhile. Casts end as soon as they are
 * announced unless a test clears endCastsAtOnce, which has to happen before Make, since the
 * handler is attached there. Most expectations are worked out from speeds and frame times, so a
 * change to the sample data can move them. The last tests load the sample templates and step an HP
 * bar through its states.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "battle/characters/CharacterActionControl.h"
#include "battle/FightTestKit.h"
#include "battle/behaviours/CharacterActionDataManager.h"
#include "data/roles/CharacterManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "data/roles/SkillManager.h"
#include "engine/core/Time.h"
#include "engine/testing/SampleData.h"

namespace {

/// Ends every cast as soon as it starts, as a skill without bullets would.
class LifeTest : public FightTest {
protected:
    // Hides the base Make to add the cast-ending handler. The flag is read here, so changing it
    // later does not affect characters already made.
    CharacterActionControl* Make(int id, engine::Vector3 pos, CampTP camp = CampTP::Enemy, std::int64_t hp = 100) {
        CharacterActionControl* c = FightTest::Make(id, pos, camp, hp);
        if (c && endCastsAtOnce)
            c->AllActionEvent.Add([](int e, const CharacterContrBase::EventArgs& a) {
                // The two skill events carry a cast as their first argument. Others may carry
                // nothing or another type, where reading a[0] as a cast would fail, so they are
                // left before it.
                if (e != static_cast<int>(CharacterEventTP::NorSkill) && e != static_cast<int>(CharacterEventTP::OtherSkill))
                    return;
                if (auto cast = std::any_cast<engine::Ref<BattleSkillControl>>(a[0])) cast->RecoveryDestroy();
            });
        return c;
    }
    // Null arguments, meaning the event was not raised, give a null cast. An event whose first
    // argument is not a cast throws std::bad_any_cast and fails the test.
    static BattleSkillControl* Cast(const CharacterContrBase::EventArgs* args) {
        return args ? std::any_cast<engine::Ref<BattleSkillControl>>((*args)[0]).get() : nullptr;
    }
    static std::string Layer(const CharacterActionControl* c) {
        return engine::LayerMask::LayerToName(c->gameObject()->layer());
    }
    /// Handed back: inactive now, destroyed at the end of the frame.
    static bool Gone(const engine::Ref<CharacterActionControl>& c) { return !c || !c->gameObject()->IsActiveSelf(); }
    /// Casts of the sample normal skill fly on after their caster's death.
    void CastsOutliveTheirCaster() {
        // The row belongs to SkillManager and is changed in place, so the change would reach other
        // tests; restoreMaster keeps the way back for TearDown.
        auto master = SkillManager::Instance().GetBattleSkillData(2101);
        ASSERT_NE(master, nullptr);
        master->IsDestroyFloorFromDie = false;
        restoreMaster = [master] { master->IsDestroyFloorFromDie = true; };
    }
    void TearDown() override {
        // Empty unless CastsOutliveTheirCaster ran. The row is put back before the base takes the
        // battle down.
        if (restoreMaster) restoreMaster();
        FightTest::TearDown();
    }
    bool endCastsAtOnce = true;
    std::function<void()> restoreMaster;
};

// Writes the calls it receives into the caller's list instead of one of its own, so that they and
// the character's events form a single sequence whose order can be compared.
class RecordingRunner : public CharacterActionDataManager {
public:
    explicit RecordingRunner(std::vector<std::string>& log) : log_(log) {}
    void IniteData(CharacterActionControl*) override { log_.push_back("IniteData"); }
    void StartAction() override { log_.push_back("StartAction"); }
    void RecoveryDestroy() override { log_.push_back("RecoveryDestroy"); }
    void StopActionElement(int, int, bool) override {}

private:
    std::vector<std::string>& log_;
};

TEST_F(LifeTest, InitialisationTakesWidgetsByRowTypeAndCamp) {
    // Widgets depend on HP alone, while type and camp decide whether the bar and the numbers may
    // show. The trap row proves that missing HP is an error for a character but not for a trap.
    const struct {
        const char* name;
        int id;
        CampTP camp;
        std::int64_t hp;
        bool widgets, barAllowed, numbersAllowed, logged;
    } cases[] = {
        {"an enemy of type 1", Walker, CampTP::Enemy, 100, true, true, true, false},
        {"type 0: no bar", Herald, CampTP::Enemy, 100, true, false, true, false},
        {"type 2: neither", Quiet, CampTP::Enemy, 100, true, false, false, false},
        {"a soldier: no bar", Walker, CampTP::Player, 100, true, false, true, false},
        {"no HP", Walker, CampTP::Enemy, 0, false, false, false, true},
        {"a trap without HP", TrapId, CampTP::Enemy, 0, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share ids and the log check looks for a line by id, so a line left by an earlier
        // row could answer for this one.
        engine::Console::ClearLines();
        CharacterActionControl* ch = Make(c.id, {0, 0, 0}, c.camp, c.hp);
        ASSERT_NE(ch, nullptr);
        const auto bar = ch->exComSceneHP.lock();
        const auto numbers = ch->exComHurt.lock();
        EXPECT_EQ(bar != nullptr, c.widgets);
        EXPECT_EQ(numbers != nullptr, c.widgets);
        EXPECT_EQ(ch->m_HurtVfx != nullptr, c.widgets);
        // Rows without HP have no widgets to look at; a bar missing where one is due was already
        // reported above.
        if (bar) {
            EXPECT_EQ(bar->isShow, c.barAllowed);
            // The instance id in the name keeps the bars of two characters with the same config id
            // apart.
            EXPECT_EQ(bar->recTrans->gameObject()->name(),
                      "ExComSceneHP_" + std::to_string(c.id) + "_" + std::to_string(ch->gameObject()->GetInstanceID()));
            EXPECT_FALSE(bar->recTrans_HP->gameObject()->IsActiveSelf()) << "full HP shows no row";
        }
        if (numbers) {
            EXPECT_EQ(numbers->isShow, c.numbersAllowed);
        }
        EXPECT_EQ(Logged("CharacterActionControl id:" + std::to_string(c.id) + "  最大血量为0"), c.logged);
    }
}

TEST_F(LifeTest, IniteIsRaisedAfterTheBehavioursStarted) {
    std::vector<std::string> order;
    // Taken from the loader instead of Make, because the recording runner and the handler must be
    // in place before Inite runs.
    auto* c = RsLoadManager::Instance().Get<CharacterActionControl>(FighterPath);
    c->ActionMananger = std::make_unique<RecordingRunner>(order);
    c->AllActionEvent.Add([&](int e, const CharacterContrBase::EventArgs&) {
        if (e == static_cast<int>(CharacterEventTP::Inite)) order.push_back("Inite");
    });
    c->Inite(CharacterActionBaseStruct{Walker, 1, 7101, 11}, CharAttr(100, 100, 10, 2, 0, 0, 0), CharacterTP::NorEnemy,
             CampTP::Enemy, 1, 1);
    // Listeners of Inite may rely on the behaviours being started: the event is the last of the
    // three entries.
    EXPECT_EQ(order, (std::vector<std::string>{"IniteData", "StartAction", "Inite"}));
    EXPECT_TRUE(c->isInite);
    // The second call offers 5 max HP to a character that is already live. Staying at 100 shows
    // the whole call was ignored.
    c->Inite(CharacterActionBaseStruct{Walker, 1, 7101, 11}, CharAttr(5, 5, 1, 0, 0, 0, 0), CharacterTP::NorEnemy,
             CampTP::Enemy, 1, 1);
    EXPECT_EQ(c->MaxHp(), 100) << "a live character is not initialised again";
}

TEST_F(LifeTest, CampChangesMoveTheCharacterBetweenListsAndLayers) {
    // `far` marks the camps that have no rest point and get FarPoint instead; just the soldier
    // side takes the place where it stands.
    const struct {
        const char* name;
        int id;
        CampTP from, to;
        const char* layer;
        bool far, targetsHouse, hpRowShown;
    } cases[] = {
        {"enemy to player", Walker, CampTP::Enemy, CampTP::Player, "Player", false, false, false},
        {"enemy to other", Walker, CampTP::Enemy, CampTP::Other, "Other", true, true, false},
        {"player to enemy", Guard, CampTP::Player, CampTP::Enemy, "Enemy", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterActionControl* ch = Make(c.id, {1, 0, 0}, c.from, 100);
        // Half HP makes the row worth showing, so whether it appears depends on the camp alone: it
        // does for the new enemy and stays hidden for the other two.
        ch->SetHP(50);
        ch->ChangeCamp(c.to);
        EXPECT_EQ(ch->CampType, c.to);
        EXPECT_EQ(Listed(enemySide.EnemyList, ch), c.to == CampTP::Enemy);
        EXPECT_EQ(Listed(playerSide.PlayerSoldierList, ch), c.to == CampTP::Player);
        EXPECT_EQ(CharacterRefs::Contains(Game().OtherCharacterList, ch), c.to == CampTP::Other);
        EXPECT_EQ(Layer(ch), c.layer);
        EXPECT_EQ(ch->PlayerTPCeneter == CharacterContrBase::FarPoint, c.far);
        if (!c.far) {
            EXPECT_EQ(ch->PlayerTPCeneter, (engine::Vector3{1, 0, 0}));
        }
        EXPECT_EQ(ch->TargetCharacter(), c.targetsHouse ? house : nullptr);
        EXPECT_EQ(ch->exComSceneHP.lock()->recTrans_HP->gameObject()->IsActiveSelf(), c.hpRowShown);
        // The event carries the old camp first and the new one second.
        const auto* args = LastArgs(ch, CharacterEventTP::ChangeCamp);
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(std::any_cast<CampTP>((*args)[0]), c.from);
        EXPECT_EQ(std::any_cast<CampTP>((*args)[1]), c.to);

        // A change to the camp it already has must stay silent, so the count is taken before the
        // call and compared after it.
        const int raised = Raised(ch, CharacterEventTP::ChangeCamp);
        ch->ChangeCamp(c.to);
        EXPECT_EQ(Raised(ch, CharacterEventTP::ChangeCamp), raised) << "the same camp again";
    }

    // The trap is made at x 2 and moved to 2.5 before the call. Its camp, layer and event count
    // must not change, yet its rest point has to be the new place.
    CharacterActionControl* trap = Make(TrapId, {2, 0, 0}, CampTP::Enemy, 0);
    trap->transform()->SetPosition({2.5f, 0, 0});
    trap->ChangeCamp(CampTP::Other);
    EXPECT_EQ(trap->CampType, CampTP::Enemy) << "a trap keeps its camp";
    EXPECT_EQ(Layer(trap), "Player");
    EXPECT_EQ(trap->PlayerTPCeneter, (engine::Vector3{2.5f, 0, 0}));
    EXPECT_EQ(trap->TargetCharacter(), nullptr);
    EXPECT_EQ(Raised(trap, CharacterEventTP::ChangeCamp), 0);
}

TEST_F(LifeTest, EnemiesTurnOnSoldiersOnlyWithASkillAPatrolBoxAndWhileWalking) {
    // The enemy stands at x 2 and looks towards smaller x. A soldier at 1.5 is 0.5 ahead and
    // taken, one at 0.4 is 1.6 ahead and too far, and one at 2.5 is behind it.
    const struct {
        const char* name;
        int enemy;
        float soldierX;
        bool takesSoldier;
    } cases[] = {
        {"no patrol box", Walker, 1.5f, false},
        {"no normal skill", Unarmed, 1.5f, false},
        {"in the attack box", Seeker, 1.5f, true},
        {"beyond the attack box", Seeker, 0.4f, false},
        {"behind", Seeker, 2.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterActionControl* enemy = Make(c.enemy, {2, 0, 0});
        CharacterActionControl* soldier = Make(Guard, {c.soldierX, 0, 0}, CampTP::Player);
        // The soldier is held still so that it stays at the distance the row names.
        soldier->IsStopMove(true);
        Run(1);
        // The cast gives both arms of the conditional one common pointer type; a soldier and the
        // house have no other here.
        EXPECT_EQ(enemy->TargetCharacter(), c.takesSoldier ? soldier : static_cast<CharacterContrBase*>(house));
        // Both leave before the next row, or this row's soldier could become the next enemy's
        // target.
        enemy->DestroyDic();
        soldier->DestroyDic();
    }

    // 1.05 from the house is just short of where the enemy stops, so a few frames end its walk.
    CharacterActionControl* atHouse = Make(Seeker, {HouseX + 1.05f, 0, 0});
    Run(5);
    ASSERT_TRUE(atHouse->isMoveEnd());
    // The soldier appears 0.55 ahead, where a walking Seeker would take it. TargetCheck returns
    // early for an enemy that has arrived at the house, so thirty frames change nothing.
    CharacterActionControl* soldier = Make(Guard, {HouseX + 0.5f, 0, 0}, CampTP::Player);
    soldier->IsStopMove(true);
    Run(30);
    EXPECT_EQ(atHouse->TargetCharacter(), house) << "standing at the house, it keeps the house";
}

TEST_F(LifeTest, SoldiersTakeTheNearestLiveEnemyInTheirPatrolBoxAndInView) {
    CharacterActionControl* guard = Make(Guard, {2, 0, 0}, CampTP::Player);
    guard->IsStopMove(true);  // it only picks here
    auto enemyAt = [&](float x, float y) {
        CharacterActionControl* e = Make(Walker, {x, y, 0});
        e->IsStopMove(true);
        return e;
    };
    // Seen from the guard at x 2, the enemy at (0, 0.5) is about 2.06 away and the one at 4.5 is
    // 2.5 away. The one at 2.5 would be nearest of all but is killed, and the one at 5.5 is out of
    // view.
    CharacterActionControl* outOfView = enemyAt(5.5f, 0);
    CharacterActionControl* far = enemyAt(4.5f, 0);
    CharacterActionControl* nearest = enemyAt(0, 0.5f);
    CharacterActionControl* dead = enemyAt(2.5f, 0);
    enemyAt(2, 3);     // above the box
    enemyAt(-3.5f, 0);  // left of it
    dead->Attacked(1000, nullptr, 0, false, false);
    // The guard's block keeps it out of the check: lift it for one frame at a time.
    auto pick = [&] {
        // TargetCheck runs just while IsCanMove() holds. One frame is enough to pick, and too
        // short for the guard's own step to upset the distances.
        guard->IsStopMove(false);
        Run(1);
        guard->IsStopMove(true);
        return guard->TargetCharacter();
    };
    EXPECT_EQ(pick(), nearest);
    nearest->Attacked(1000, nullptr, 0, false, false);
    EXPECT_EQ(pick(), far);
    far->Attacked(1000, nullptr, 0, false, false);
    EXPECT_EQ(pick(), nullptr) << "the only one left in the box is out of view";
    // Without a target the guard's goal falls back to its rest point.
    EXPECT_EQ(guard->TargetPos().x, guard->PlayerTPCeneter.x) << "back to the rest point";
    // Moving the last enemy from 5.5 to 4.9 brings it into view, the one condition it lacked, so
    // the guard now takes it.
    outOfView->transform()->SetPosition({4.9f, 0, 0});
    EXPECT_EQ(pick(), outOfView);
}

TEST_F(LifeTest, TheFirstNormalSkillGoesOffOnTheFrameTheGoalIsReached) {
    // The cast has to stay in its list, as its entry and its caster are examined at the end.
    endCastsAtOnce = false;
    CharacterActionControl* enemy = Make(Walker, {HouseX + 2, 0, 0});
    int arrived = -1, cast = -1;
    // The walk covers one unit at speed 2, or 0.04 in a frame of 0.02 s, so about 25 frames pass.
    // The limit of 100 just stops the loop if no cast comes.
    for (int frame = 0; frame < 100 && cast < 0; ++frame) {
        Run(1);
        // Arrival is noted before the cast, and both may fall in one frame: Update calls MoveStep
        // ahead of NorSkillTimer, so isMoveEnd() is already true when the timer looks.
        if (arrived < 0 && enemy->isMoveEnd()) arrived = frame;
        if (Raised(enemy, CharacterEventTP::NorSkill) > 0) cast = frame;
    }
    EXPECT_GE(arrived, 10);
    EXPECT_EQ(cast, arrived);
    EXPECT_FLOAT_EQ(enemy->transform()->position().x, HouseX + 1) << "it stops at its house distance";
    ASSERT_EQ(enemy->m_skillNorControlList.size(), 1u);
    EXPECT_EQ(Cast(LastArgs(enemy, CharacterEventTP::NorSkill)), enemy->m_skillNorControlList[0].get());
    // The loop ends in the frame of the cast, before the fresh cooldown has lost any time.
    EXPECT_FLOAT_EQ(enemy->norSkillCdDownTime, enemy->NorSkillCD());
    EXPECT_EQ(enemy->m_skillNorControlList[0]->FromCharacter.get(), enemy);
}

TEST_F(LifeTest, ANormalSkillNeedsAnOpponentWithinReachInX) {
    const float reach = 1.5f;
    // 99 and -9 park a character or the house out of reach. The reach is inclusive, so a house at
    // -1.5 is hit and one at -1.51 is not. For the soldier a house 0.1 away does not count,
    // because the house is no opponent of its camp.
    const struct {
        const char* name;
        CampTP camp;
        float selfX, houseX, soldierX, enemyX;
        bool opponentUsable;
        bool casts;
    } cases[] = {
        {"house at the reach", CampTP::Enemy, 0, -reach, 99, 99, true, true},
        {"house past it", CampTP::Enemy, 0, -reach - 0.01f, 99, 99, true, false},
        {"house behind, within it", CampTP::Enemy, 0, 1, 99, 99, true, true},
        {"a soldier when the house is far", CampTP::Enemy, 0, -9, 1.4f, 99, true, true},
        {"an unselectable soldier", CampTP::Enemy, 0, -9, 1.4f, 99, false, false},
        {"a soldier and an enemy", CampTP::Player, 0, -0.1f, 99, -1.5f, true, true},
        {"a soldier and an unselectable enemy", CampTP::Player, 0, -0.1f, 99, -1.5f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        house->transform()->SetPosition({c.houseX, 0, 0});
        CharacterActionControl* self = Make(c.camp == CampTP::Player ? Guard : Walker, {c.selfX, 0, 0}, c.camp);
        CharacterActionControl* soldier = Make(Guard, {c.soldierX, 0, 0}, CampTP::Player);
        CharacterActionControl* enemy = Make(Walker, {c.enemyX, 0, 0});
        soldier->SetIsCanSelected(c.opponentUsable);
        enemy->SetIsCanSelected(c.opponentUsable);
        // Called directly, so neither the walk nor the cooldown has a say. The fixture ends the
        // cast during its announcement, yet the call still returns it, which is why it is just
        // compared with null.
        EXPECT_EQ(self->CreateNorSkill(self->NorSkillID(), 1) != nullptr, c.casts);
        // All three go, so that no row finds an opponent left over from the one before.
        for (auto* ch : {self, soldier, enemy}) ch->DestroyDic();
    }
}

TEST_F(LifeTest, OtherSkillsAreAnnouncedAndRefusedWhenTheyMustBe) {
    endCastsAtOnce = false;
    std::vector<BattleSkillControl*> broadcast;
    MsgManager::Instance().Register(BattleMsg::CreateOtherSkill, MsgManager::MsgDelegate::Make([&](MsgArgs* m) {
                                        broadcast.push_back(m->Get<engine::Ref<BattleSkillControl>>(0).get());
                                    }));
    // With the house one unit away an opponent is in reach, so the refused normal skill further
    // down can be blamed on the running other cast.
    house->transform()->SetPosition({-1, 0, 0});
    CharacterActionControl* enemy = Make(Walker, {0, 0, 0});
    BattleSkillControl* other = enemy->CreateOtherSkill(2102, 3);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Cast(LastArgs(enemy, CharacterEventTP::OtherSkill)), other);
    // The battle-wide message must name the same cast as the character's own event.
    EXPECT_EQ(broadcast, (std::vector<BattleSkillControl*>{other}));
    EXPECT_EQ(other->SkillConfigID, 2102);
    EXPECT_EQ(enemy->CreateNorSkill(enemy->NorSkillID(), 1), nullptr) << "an other cast runs";
    // Once the other cast is off its list, the normal skill that was refused a moment ago is
    // allowed.
    enemy->RemoveOtherSkill(other);
    EXPECT_NE(enemy->CreateNorSkill(enemy->NorSkillID(), 1), nullptr);

    // Each of the three gates is closed in turn: blocked attacks, a battle not running, and death.
    // The first two are opened again so that the next refusal has a single cause.
    enemy->IsStopAttack(true);
    EXPECT_EQ(enemy->CreateOtherSkill(2102, 1), nullptr);
    enemy->IsStopAttack(false);
    Game().GameIsStart = false;
    EXPECT_EQ(enemy->CreateOtherSkill(2102, 1), nullptr);
    Game().GameIsStart = true;
    enemy->Attacked(1000, nullptr, 0, false, false);
    EXPECT_EQ(enemy->CreateOtherSkill(2102, 1), nullptr);
    // Still the one message from the first cast: a refused skill is not announced.
    EXPECT_EQ(broadcast.size(), 1u);
}

TEST_F(LifeTest, OneShotAnimationsHandTheirCompletionOnAndFollowTheGameSpeed) {
    CharacterActionControl* c = Make(Walker, {3, 0, 0});
    engine::SkeletonPlayer* sk = c->SkAni();
    EXPECT_EQ(sk->CurrentName(), "walk");
    // The scale is |2| x 0.5 = 1, the walking speed times moveAniBaseScale.
    EXPECT_FLOAT_EQ(c->AniBaseScale, 2 * 0.5f) << "walk speed: |Speed| x AniBaseSpeed";
    std::vector<std::string> done;
    // The third argument blocks walk and idle; the block outlasts this one-shot and still matters
    // after the second.
    c->PlayAni("attack", false, true, 2, [&] { done.push_back("first"); });
    EXPECT_EQ(sk->CurrentName(), "attack");
    EXPECT_FLOAT_EQ(sk->timeScale, 2);
    // The first callback fires inside this call, before any frame runs. Passing false leaves the
    // block as it is and does not lift it.
    c->PlayAni("attack", false, false, 1, [&] { done.push_back("second"); });
    EXPECT_EQ(done, std::vector<std::string>{"first"}) << "a new one-shot ends the pending one";
    // 30 frames are 0.6 s, long enough for the attack to finish and hand over the second callback.
    Run(30);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(sk->CurrentName(), "attack") << "walk and idle wait for the blocks to be lifted";
    // Lifting the blocks starts the walk at once, without waiting for a frame.
    c->IsCanPlayWalkAndIdle(true, true);
    EXPECT_EQ(sk->CurrentName(), "walk");

    // The replacement is asked for the name about to play, so the request for \"attack\" ends up
    // as \"die\" on the track.
    c->ReplaceAniNameFunc = [](const std::string& n) { return n == "attack" ? std::string("die") : n; };
    c->PlayAni("attack", true, false, 1, nullptr);
    EXPECT_EQ(sk->CurrentName(), "die");

    Game().SetGameTimeScale(2.5f);
    EXPECT_FLOAT_EQ(sk->timeScale, 2.5f * c->CurAniScale());
    Game().SetGameTimeScale(1);
    c->Attacked(1000, nullptr, 0, false, false);
    // 60 frames are 1.2 s, more than the 1 s the death animation lasts.
    Run(60);  // the death has played out
    Game().SetGameTimeScale(3);
    EXPECT_FLOAT_EQ(sk->timeScale, 1) << "the dead no longer follow the speed";
    Game().SetGameTimeScale(1);
}

TEST_F(LifeTest, AForcedMoveTakesTheTargetAgainWhenItEnds) {
    CharacterActionControl* guard = Make(Guard, {0, 0, 0}, CampTP::Player);
    CharacterActionControl* enemy = Make(Walker, {2, 0, 0});
    // The enemy is held at x 2, so the guard finds it in the same place after the push.
    enemy->IsStopMove(true);
    Run(1);
    ASSERT_EQ(guard->TargetCharacter(), enemy);
    // From here the taker moves the guard: MoveStep returns early while the movement is rented.
    // The test plays the taker by setting the position itself.
    guard->MoveRentSet(true, {-1, 0, 0}, 3);
    EXPECT_FALSE(guard->isMoveEnd());
    EXPECT_FALSE(guard->IsCanMove());
    guard->transform()->SetPosition({-1.5f, 0, 0});
    guard->MoveRentSet(false, {}, 0);
    // The hand-back picks the target up again without a frame in between.
    EXPECT_EQ(guard->TargetCharacter(), enemy);
    EXPECT_EQ(guard->PlayerTPCeneter, (engine::Vector3{-1.5f, 0, 0})) << "its rest point is where it was pushed to";

    // The same push on an enemy: its rest point stays FarPoint instead of becoming the place it
    // was pushed to.
    enemy->MoveRentSet(true, {1, 0, 0}, 3);
    enemy->transform()->SetPosition({3, 0, 0});
    enemy->MoveRentSet(false, {}, 0);
    EXPECT_EQ(enemy->PlayerTPCeneter, CharacterContrBase::FarPoint) << "an enemy has no rest point";
}

TEST_F(LifeTest, StepsAreSpeedTimesFrameTimeUpToTheGoalAndCappedOnceSeen) {
    CharacterActionControl* walker = Make(Walker, {3, 0, 0});
    // Speed 2 for 0.1 s is a step of 0.2 towards the house, from 3 to 2.8.
    Run(1, 0.1f);
    EXPECT_FLOAT_EQ(walker->transform()->position().x, 2.8f);
    // Only 0.05 is left to the goal, less than the step of 0.2, so the step is cut to the rest of
    // the way.
    walker->transform()->SetPosition({HouseX + 1.05f, 0, 0});
    Run(1, 0.1f);
    EXPECT_FLOAT_EQ(walker->transform()->position().x, HouseX + 1) << "never past the goal";
    EXPECT_TRUE(walker->isMoveEnd());

    // Pushed back: a negative speed walks it away from its goal, up to the view's edge
    // once it was seen.
    CharacterActionControl* seen = Make(Walker, {4.9f, 0, 0});
    CharacterActionControl* unseen = Make(Walker, {5.5f, 0, 0});
    // 2 - 4 leaves a speed of -2, a step of 0.2 away from the goal. The first walker would reach
    // 5.1 and is held at 5; the second was out of view from the start and goes from 5.5 to 5.7.
    for (auto* c : {seen, unseen}) c->AddSpeed(-4);
    Run(1, 0.1f);
    EXPECT_FLOAT_EQ(seen->transform()->position().x, 5);
    EXPECT_FLOAT_EQ(unseen->transform()->position().x, 5.7f);
    // Another push against the edge must not let the seen walker slip beyond it.
    Run(1, 0.1f);
    EXPECT_FLOAT_EQ(seen->transform()->position().x, 5);
}

TEST_F(LifeTest, ALifeTimeOfMinusTwoEndsTheCharacterOnItsNextFrame) {
    int announced = 0;
    MsgManager::Instance().Register(BattleMsg::CharacterDie,
                                    MsgManager::MsgDelegate::Make([&](MsgArgs*) { ++announced; }));
    CharacterActionControl* c = Make(Bare, {0, 0, 0});
    const engine::Ref<CharacterActionControl> ref(c);
    // -1 would mean no limit. -2 lies below any elapsed time, so the first Update ends the life.
    c->LifeTime = -2;
    // A listener to DieBack must already find the character dead, so the check runs inside the
    // event.
    c->AddListening(CharacterEventTP::DieBack,
                    CharacterContrBase::EnemyActionEvent::Make(
                        [&](int, const CharacterContrBase::EventArgs&) { EXPECT_TRUE(c->isDead()); }));
    Run(1);
    // An expired life raises both death events and counts as a dead enemy, but CharacterDie is not
    // broadcast for it.
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Raised(c, CharacterEventTP::DieFront), 1);
    EXPECT_EQ(Raised(c, CharacterEventTP::DieBack), 1);
    EXPECT_EQ(Heard(BattleMsg::EnemyDie), 1);
    EXPECT_TRUE(Gone(ref));
    EXPECT_TRUE(Game().DieNoDestroyActionList.empty());
}

TEST_F(LifeTest, TheDeadPlayTheirDeathThenFadeThenLeave) {
    CharacterActionControl* c = Make(Walker, {0, 0, 0});
    const engine::Ref<CharacterActionControl> ref(c);
    engine::SkeletonPlayer* sk = c->SkAni();
    ASSERT_NE(sk, nullptr);
    int calledBack = 0;
    // DieCallBack belongs to the moment of death: it has run by the time Attacked returns, long
    // before the animation ends.
    c->DieCallBack.Add([&](CharacterContrBase*) { ++calledBack; });
    c->Attacked(1000, nullptr, 0, false, false);
    EXPECT_EQ(calledBack, 1);
    EXPECT_EQ(sk->CurrentName(), "die");
    EXPECT_TRUE(c->exComSceneHP.expired()) << "the bar goes at once";
    int dieBackFrame = -1, goneFrame = -1;
    float lastAlpha = 1;
    // The limit of 200 frames just keeps the loop from running on if the character does not leave;
    // about 100 are expected.
    for (int frame = 0; frame < 200 && goneFrame < 0; ++frame) {
        Run(1);
        // Checked before anything else is read, because the object may no longer exist after its
        // last frame.
        if (Gone(ref)) {
            goneFrame = frame;
            break;
        }
        // Notes the first frame with DieBack. EnemyDie must be at zero in the frames before it and
        // at one from then on, which ties the report to the end of the animation.
        if (dieBackFrame < 0 && Raised(c, CharacterEventTP::DieBack) > 0) {
            dieBackFrame = frame;
            EXPECT_EQ(Heard(BattleMsg::EnemyDie), 1) << "reported when the death has played";
        }
        if (dieBackFrame < 0) {
            EXPECT_EQ(Heard(BattleMsg::EnemyDie), 0);
        }
        // The alpha may stay or fall but not rise, so it holds at full through the death and then
        // runs down.
        EXPECT_LE(sk->color.a, lastAlpha);
        lastAlpha = sk->color.a;
    }
    // One second at 0.02 s a frame is 50 frames. One frame of tolerance allows for where in a
    // frame the end falls.
    EXPECT_NEAR(dieBackFrame, 50, 1) << "the death animation lasts 1 s";
    EXPECT_NEAR(goneFrame - dieBackFrame, 50, 1) << "the fade lasts SoldierDisplayTime";
    EXPECT_LT(lastAlpha, 0.1f);
    // Neither the report nor the callback is repeated while the character fades and leaves.
    EXPECT_EQ(Heard(BattleMsg::EnemyDie), 1);
    EXPECT_EQ(calledBack, 1);
}

TEST_F(LifeTest, ACharacterWithACastInFlightStaysUntilTheCastEnds) {
    endCastsAtOnce = false;
    // Without this the sample cast would end with its caster, and nothing would be left to wait
    // for.
    CastsOutliveTheirCaster();
    house->transform()->SetPosition({-1, 0, 0});
    CharacterActionControl* c = Make(Bare, {0, 0, 0});
    const engine::Ref<CharacterActionControl> ref(c);
    BattleSkillControl* cast = c->CreateNorSkill(c->NorSkillID(), 1);
    ASSERT_NE(cast, nullptr);
    c->Attacked(1000, nullptr, 0, false, false);
    // This character's death is over as soon as the blow has landed, so the cast is the one thing
    // that still holds it back.
    EXPECT_TRUE(c->isDeadAniEnd);
    // Three frames pass with the cast in flight: the character stays and is listed as awaiting
    // removal.
    Run(3);
    EXPECT_FALSE(Gone(ref));
    EXPECT_TRUE(CharacterRefs::Contains(Game().DieNoDestroyActionList, c));
    // Ending the cast takes it off the list, and RemoveOtherSkill's counterpart for normal skills
    // finds that list empty and calls CheckRemove, so the character leaves within this call.
    cast->RecoveryDestroy();
    EXPECT_TRUE(Gone(ref));
    EXPECT_FALSE(CharacterRefs::Contains(Game().DieNoDestroyActionList, c));
    EXPECT_EQ(Raised(c, CharacterEventTP::RemoveSkill), 1);
}

TEST_F(LifeTest, DestroyDicEndsAnyStateAtOnce) {
    endCastsAtOnce = false;
    CastsOutliveTheirCaster();
    house->transform()->SetPosition({-1, 0, 0});
    CharacterActionControl* live = Make(Walker, {0, 0, 0});
    BattleSkillControl* cast = live->CreateNorSkill(live->NorSkillID(), 1);
    ASSERT_NE(cast, nullptr);
    // No frame runs after the removal, so the handed-back object still exists and can be examined.
    // A live character skips DieFront and RemoveSkill but does raise DieBack.
    live->DestroyDic();
    EXPECT_EQ(Raised(live, CharacterEventTP::DieFront), 0);
    EXPECT_EQ(Raised(live, CharacterEventTP::DieBack), 1);
    EXPECT_EQ(Raised(live, CharacterEventTP::RemoveSkill), 0);
    EXPECT_TRUE(cast->isDestroy);
    EXPECT_TRUE(live->m_skillNorControlList.empty());
    EXPECT_TRUE(Gone(live));
    // Asking the pool for the same skill returns the very object that was just flying, which
    // proves the cast went back.
    EXPECT_EQ(BattleSkillManager::Instance().GetSkillControlFromPool(live->NorSkillID()), cast) << "back in its pool";

    CharacterActionControl* fading = Make(Walker, {0, 0, 0});
    fading->Attacked(1000, nullptr, 0, false, false);
    // 55 frames lie past the 50 of the death animation and inside the 50 of the fade, so the
    // removal meets a running fade.
    Run(55);
    ASSERT_FALSE(Gone(fading));
    ASSERT_NE(fading->endAplaTween, nullptr);
    fading->DestroyDic();
    EXPECT_EQ(fading->SkAni()->color.a, 0) << "the fade is completed";
    EXPECT_TRUE(Gone(fading));
    EXPECT_EQ(Raised(fading, CharacterEventTP::DieBack), 1) << "the death had already played out";

    // Removed before any frame has run, so its death animation is still at the start.
    CharacterActionControl* dying = Make(Walker, {0, 0, 0});
    dying->Attacked(1000, nullptr, 0, false, false);
    dying->DestroyDic();
    EXPECT_TRUE(Gone(dying));
    EXPECT_FALSE(CharacterRefs::Contains(Game().DieNoDestroyActionList, dying))
        << "listed once as awaiting removal, so taken off for good";

    // The fourth state: death played out, and just the cast keeps the character in the battle.
    CharacterActionControl* waiting = Make(Bare, {0, 0, 0});
    ASSERT_NE(waiting->CreateNorSkill(waiting->NorSkillID(), 1), nullptr);
    waiting->Attacked(1000, nullptr, 0, false, false);
    ASSERT_FALSE(Gone(waiting));
    waiting->DestroyDic();
    EXPECT_TRUE(Gone(waiting)) << "a faded character that only waited for its cast leaves too";
    EXPECT_TRUE(Game().DieNoDestroyActionList.empty());
}

TEST_F(LifeTest, APooledCharacterStartsItsNextLifeClean) {
    // Removal must return the object to a pool, so that a later Make can give out the same one.
    Game().CreatePool(FighterPath, 3);
    CharacterActionControl* first = Make(Walker, {0, 0, 0});
    // The instance id stays with the object through its lives, so it recognises the same object in
    // its second one.
    const int instance = first->gameObject()->GetInstanceID();
    CharacterActionControl* bystander = Make(Bare, {1, 0, 0});
    int oldHookCalls = 0;
    // A hook the first life placed on another character, which lives on: it would still fire if
    // the end of that life did not take it off.
    first->OtherHooks.Add(bystander, &CharacterContrBase::UpdateAction,
                          decltype(bystander->UpdateAction)::Make([&] { ++oldHookCalls; }));
    int oldCatchAllCalls = 0;
    first->AllActionEvent.Add([&](int, const CharacterContrBase::EventArgs&) { ++oldCatchAllCalls; });
    first->Attacked(1000, nullptr, 0, false, false);
    // 110 frames cover the death and the fade, about 50 each.
    Run(110);
    ASSERT_FALSE(first->gameObject()->IsActiveSelf()) << "back in its pool";
    EXPECT_GT(oldCatchAllCalls, 0) << "it heard its own death";
    // The first life's handler rightly counted its own death, so the later check compares with
    // this number and not with zero.
    const int heardInFirstLife = oldCatchAllCalls;
    EXPECT_FALSE(Logged("不正常销毁")) << "the dead go quietly";

    // The second life is the same object, so events kept from the first would be counted as its
    // own.
    events.clear();
    CharacterActionControl* second = nullptr;
    // The pool may give out other objects first, so up to three are made, as many as it was
    // created with.
    for (int i = 0; i < 3 && !second; ++i)
        if (CharacterActionControl* c = Make(Walker, {2, 0, 0}); c->gameObject()->GetInstanceID() == instance) second = c;
    ASSERT_NE(second, nullptr) << "the same object, taken from the pool again";
    EXPECT_TRUE(second->isInite);
    EXPECT_FALSE(second->isDead());
    EXPECT_FALSE(second->isDeadAniEnd);
    EXPECT_EQ(second->HP(), 100);
    EXPECT_FLOAT_EQ(second->SkAni()->color.a, 1);
    EXPECT_FALSE(second->exComSceneHP.expired());
    EXPECT_TRUE(Listed(enemySide.EnemyList, second));
    // 60 frames are longer than a death animation, so a completion left over from the first life
    // would have shown itself.
    Run(60);
    EXPECT_EQ(Raised(second, CharacterEventTP::DieBack), 0) << "the last life's death does not come back";
    EXPECT_FALSE(second->isDead());
    EXPECT_EQ(oldHookCalls, 0);
    EXPECT_EQ(oldCatchAllCalls, heardInFirstLife) << "the last life's catch-all handler is gone";
    Game().SetGameTimeScale(2);
    EXPECT_FLOAT_EQ(second->SkAni()->timeScale, 2 * second->CurAniScale()) << "it hears the speed again";
    Game().SetGameTimeScale(1);
}

TEST_F(LifeTest, NewEnemiesAnnounceThemselvesOnceWhenFirstSeen) {
    // The record of met enemies is emptied, so the first Herald counts as new.
    if (auto* record = CharacterManager::Instance().LocalData()) record->UnlockEnemyList.clear();
    const std::string path = CharacterActionControl::UnlockEnemyUI;
    // Registered, so the opening reaches the template load the kit writes down.
    UIManager::Instance().RegistFunctionCallFun(path, "UIUnlockEnemy");
    // Starts just outside the view and walks in. FirstViewCheck comes before MoveStep, so the
    // notice follows one frame after the step that brings it into view.
    CharacterActionControl* herald = Make(Herald, {5.1f, 0, 0});
    Run(1, 0.02f);
    EXPECT_TRUE(opened.empty()) << "not yet in view";
    Run(3, 0.02f);
    EXPECT_EQ(opened, std::vector<std::string>{path});
    EXPECT_TRUE(herald->isFristShowInScreen);
    // The second Herald is of a kind already met and stays silent. Together with Quiet, which is
    // not asked about, and Walker, which is new, that makes one more notice.
    Make(Herald, {0, 0, 0});
    Make(Quiet, {0, 0, 0});  // type 2 never announces
    Make(Walker, {0, 0, 0});  // type 1, a type not met yet
    Run(2);
    EXPECT_EQ(opened, (std::vector<std::string>{path, path}));

    opened.clear();
    CharacterActionControl* hooked = Make(Quiet, {5.5f, 0, 0});
    // Held still, so that it comes into view just when the test puts it there.
    hooked->IsStopMove(true);
    hooked->UpdateAction.Add(hooked, &CharacterActionControl::OnUnlockShow);
    Run(2);
    EXPECT_TRUE(opened.empty());
    // Three frames follow in view, yet one notice is expected, because OnUnlockShow takes itself
    // off after showing.
    hooked->transform()->SetPosition({4, 0, 0});
    Run(3);
    EXPECT_EQ(opened, std::vector<std::string>{path}) << "once, then the hook is gone";
    EXPECT_TRUE(Logged(path)) << "a screen that cannot open is logged";
}

TEST_F(LifeTest, DisablingALiveCharacterIsReported) {
    CharacterActionControl* live = Make(Walker, {0, 0, 0});
    CharacterActionControl* dead = Make(Bare, {0, 0, 0});
    dead->Attacked(1000, nullptr, 0, false, false);
    EXPECT_FALSE(Logged("不正常销毁"));
    // Switching the object off behind a live character's back is what the message reports. The id
    // at its end tells the live character from the dead one, which was handed back without a word.
    live->gameObject()->SetActive(false);
    EXPECT_TRUE(Logged("不正常销毁1001"));
    EXPECT_FALSE(Logged("不正常销毁3001"));
}

TEST_F(LifeTest, HooksOnOthersComeOffWhenTheCharacterStops) {
    // Three ways of stopping, each of which must take down the hooks this character placed on
    // others.
    const struct {
        const char* name;
        std::function<void(CharacterActionControl*)> stop;
    } cases[] = {
        {"dies", [](CharacterActionControl* c) { c->Attacked(1000, nullptr, 0, false, false); }},
        {"is removed", [](CharacterActionControl* c) { c->DestroyDic(); }},
        {"is disabled", [](CharacterActionControl* c) { c->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterActionControl* hooker = Make(Bare, {0, 0, 0});
        CharacterActionControl* other = Make(Bare, {1, 0, 0});
        int deaths = 0, updates = 0;
        // Two different events of the other character are hooked, so the list has to handle more
        // than one kind of delegate.
        hooker->OtherHooks.Add(other, &CharacterContrBase::DieCallBack,
                               decltype(other->DieCallBack)::Make([&](CharacterContrBase*) { ++deaths; }));
        hooker->OtherHooks.Add(other, &CharacterContrBase::UpdateAction,
                               decltype(other->UpdateAction)::Make([&] { ++updates; }));
        // Proves that the hook works while its owner lives; otherwise the unchanged counters below
        // would say nothing.
        Run(1);
        EXPECT_EQ(updates, 1);
        c.stop(hooker);
        EXPECT_EQ(hooker->OtherHooks.size(), 0u);
        // The other character first lives through a frame and then dies, so both events have fired
        // once more and neither counter may move.
        Run(1);
        other->Attacked(1000, nullptr, 0, false, false);
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(deaths, 0);
    }
}

}  // namespace

namespace {

// A file that cannot be opened gives an empty string, not an exception, so its absence shows up
// where the template is built.
std::string DataFile(const std::string& path) {
    std::ifstream file(engine::testing::SampleDataDir() + "/Resources/" + path + ".json");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(LifeTest, TheSampleTemplatesMakeWholeCharactersAndWidgets) {
    // The name is looked up under the prefab folder and put in the trace, so a failure tells which
    // template is at fault.
    for (const char* name : {"Soldier_Zombie", "Soldier_Runner", "Soldier_Brute", "Soldier_Imp", "Soldier_King"}) {
        SCOPED_TRACE(name);
        const auto t = engine::Template::FromJson(name, DataFile(std::string("Prefabs/Battle/Soldier/") + name));
        ASSERT_NE(t, nullptr);
        engine::SceneObject* o = engine::Instantiate(t.get());
        o->SetActive(true);
        auto* c = o->GetComponent<CharacterActionControl>();
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->SkAni(), nullptr);
        // These three are the names the animation tests above expect on the track.
        for (const char* anim : {"idle", "walk", "die"}) EXPECT_TRUE(c->SkAni()->HasAnimation(anim)) << anim;
        EXPECT_TRUE(c->VfxRoot && c->m_skillStartTrans && c->hurtUITranRoot && c->hpUITranRoot);
        EXPECT_GT(c->rect.height, 0);
        // One config row serves all templates, since what is checked is the template's own parts
        // and the bone Inite chooses.
        c->Inite(CharacterActionBaseStruct{Walker, 1, 7101, 11}, CharAttr(100, 100, 10, 0, 0, 0, 0),
                 CharacterTP::NorEnemy, CampTP::Enemy, 1, 1);
        EXPECT_EQ(c->startposBone, "hand") << "skills start at the attack bone";
    }
    EXPECT_NE(engine::Template::FromJson("Vfx_Hit", DataFile(CharacterActionControl::HurtVfxPath)), nullptr);

    const auto hp = engine::Template::FromJson("ExCom_SceneHP", DataFile(ExComSceneHP::AssetsName));
    ASSERT_NE(hp, nullptr);
    // Built directly on the new object instead of through the pool, so the checks see just what
    // the template provides.
    ExComSceneHP bar(engine::Instantiate(hp.get())->transform());
    EXPECT_TRUE(bar.recTrans_HP && bar.image_HPPro && bar.recTrans_Defense && bar.image_DefensePro);
    const auto hurtTemplate = engine::Template::FromJson("ExCom_Hurt", DataFile(ExComHurt::AssetsName));
    ASSERT_NE(hurtTemplate, nullptr);
    ExComHurt hurt(engine::Instantiate(hurtTemplate.get())->transform());
    // Every slot needs all four parts, and the trace number names the slot that lacks one.
    for (int i = 0; i < ExComHurt::SlotCount; ++i) {
        EXPECT_TRUE(hurt.text_HurtArray[i] && hurt.recTrans_CriticalArray[i]) << i;
        EXPECT_TRUE(hurt.recTrans_IconNormalHurtArray[i] && hurt.recTrans_IconMassiveHurtArray[i]) << i;
    }
}

TEST_F(LifeTest, HpBarRowsShowOnlyWhileTheirValueIsPartlyUsed) {
    ExComSceneHP* bar = ExComSceneHP::GetExComHPByPool(nullptr);
    ASSERT_NE(bar, nullptr);
    auto shown = [](const engine::Ref<engine::Transform>& t) { return t->gameObject()->IsActiveSelf(); };
    // The steps build on one another and must keep their order. Fills that a step does not set
    // carry over: hiding the shield leaves 0.3, and (0, 0) leaves 0.1. Showing a shield sets the
    // HP fill from 0.4 to 1. Being allowed again does not bring the bar back by itself; the next
    // hit does.
    const struct {
        const char* name;
        std::function<void()> act;
        bool root, hpRow, defenseRow;
        float hpFill, defenseFill;
    } steps[] = {
        {"full HP", [&] { bar->ShowHP(100, 100); }, true, false, false, 1, 1},
        {"40 of 100", [&] { bar->ShowHP(40, 100); }, true, true, false, 0.4f, 1},
        {"a shield of 30", [&] { bar->ShowDefense(30, 100); }, true, true, true, 1, 0.3f},
        {"no shield", [&] { bar->ShowDefense(0, 100); }, true, true, false, 1, 0.3f},
        {"a whole shield", [&] { bar->ShowDefense(100, 100); }, true, true, false, 1, 0.3f},
        {"not allowed", [&] { bar->SetShowActive(false); }, false, true, false, 1, 0.3f},
        {"hit while not allowed", [&] { bar->ShowHP(20, 100); }, false, true, false, 0.2f, 0.3f},
        {"allowed again", [&] { bar->SetShowActive(true); }, false, true, false, 0.2f, 0.3f},
        {"the next hit", [&] { bar->ShowHP(10, 100); }, true, true, false, 0.1f, 0.3f},
        {"(0, 0)", [&] { bar->ShowHP(0, 0); }, true, false, false, 0.1f, 0.3f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(shown(bar->recTrans), s.root);
        EXPECT_EQ(shown(bar->recTrans_HP), s.hpRow);
        EXPECT_EQ(shown(bar->recTrans_Defense), s.defenseRow);
        EXPECT_FLOAT_EQ(bar->image_HPPro->fillAmount(), s.hpFill);
        EXPECT_FLOAT_EQ(bar->image_DefensePro->fillAmount(), s.defenseFill);
    }
    // Recycling hides the bar and fills both rows again, so its next user does not start with 0.1
    // and 0.3.
    bar->Recycle();
    EXPECT_FALSE(shown(bar->recTrans));
    EXPECT_FLOAT_EQ(bar->image_HPPro->fillAmount(), 1);
    EXPECT_FLOAT_EQ(bar->image_DefensePro->fillAmount(), 1);
    // Getting the same pointer back shows the pool was used, and the bar must be visible again
    // without another call.
    EXPECT_EQ(ExComSceneHP::GetExComHPByPool(nullptr), bar) << "taken again before a new one is made";
    EXPECT_TRUE(shown(bar->recTrans));
}

}  // namespace
