/*
 * Places characters at exact coordinates, gives them targets and checks the goals, directions,
 * facing and move blocks that follow. Nothing walks by itself: a test plays an arrival with
 * SetIsMoveEnd(true), after SetPosition where the place matters, and then calls
 * UpdateTargetPos(false) as the routine recheck. Tests that need particular ranges or a house
 * distance write them into `row` before calling Make.
 */
#include <gtest/gtest.h>

#include "battle/characters/CharacterTestKit.h"
#include "battle/skills/BattleSkillControl.h"

namespace {

using engine::Vector3;

class CharacterMoveTest : public CharacterKitTest {};

TEST_F(CharacterMoveTest, EnemyWithoutSoldierTargetWalksToItsDistanceBeforeTheHouseAndStops) {
    row.AutoHouseNorAttackDis = 2;
    ProbeCharacter* house = Make(CampTP::Player, {0, 0, 0}, false, CharacterTP::House);
    ProbeCharacter* enemy = Make(CampTP::Enemy, {10, 1, 0});
    enemy->SetTargetCharacter(house);
    // The house is at x 0 and the distance is 2, so the goal is x 2. The y of 1 is the enemy's
    // own, since y is locked.
    EXPECT_EQ(enemy->TargetPos(), (Vector3{2, 1, 0}));
    EXPECT_EQ(enemy->MoveDirc(), (Vector3{-1, 0, 0}));
    EXPECT_FALSE(enemy->isMoveEnd());

    enemy->transform()->SetPosition({2, 1, 0});
    enemy->SetIsMoveEnd(true);
    ASSERT_NE(Last(CharacterEventTP::ArrveTarget), nullptr);
    // 2 - 0 is not more than the distance of 2, so the unforced check returns without a new walk.
    enemy->UpdateTargetPos(false);
    EXPECT_TRUE(enemy->isMoveEnd()) << "within the distance it stays";

    // Pushed back beyond the distance, it walks in again.
    enemy->transform()->SetPosition({3, 1, 0});
    enemy->UpdateTargetPos(false);
    EXPECT_FALSE(enemy->isMoveEnd());
    EXPECT_EQ(enemy->TargetPos(), (Vector3{2, 1, 0}));
}

TEST_F(CharacterMoveTest, PlayerSoldierWithoutEnemyWalksBackToItsRestPointThenFacesRight) {
    ProbeCharacter* soldier = Make(CampTP::Player, {8, 0, 0}, true, CharacterTP::NorPlayer);
    ASSERT_NE(soldier->SkAni(), nullptr);
    // The base scale is 0.5, so -0.5 below means mirrored to the right and 0.5 means facing left.
    EXPECT_EQ(soldier->OrScale, (Vector3{0.5f, 0.5f, 1}));
    // Set apart from the start at x 8, so that losing the target gives the soldier somewhere to
    // walk.
    soldier->PlayerTPCeneter = {3, 0, 0};
    ProbeCharacter* enemy = Make(CampTP::Enemy, {12, 0, 0});
    soldier->SetTargetCharacter(enemy);
    EXPECT_EQ(soldier->SkAni()->transform()->localScale().x, -0.5f) << "walking right";
    EXPECT_EQ(soldier->VfxRoot->localScale(), (Vector3{-1, 1, 1}));

    soldier->SetTargetCharacter(nullptr);
    EXPECT_EQ(soldier->TargetPos(), (Vector3{3, 0, 0}));
    EXPECT_EQ(soldier->MoveDirc(), (Vector3{-1, 0, 0}));
    EXPECT_EQ(soldier->SkAni()->transform()->localScale().x, 0.5f) << "walking back left";
    EXPECT_EQ(soldier->VfxRoot->localScale(), Vector3::one());
    const auto* change = Last(CharacterEventTP::ChangeTarget);
    ASSERT_NE(change, nullptr);
    // The event carries an empty reference for "no target", not a raw null pointer.
    EXPECT_FALSE(std::any_cast<engine::Ref<CharacterContrBase>>(change->args[1]));

    soldier->transform()->SetPosition({3, 0, 0});
    soldier->SetIsMoveEnd(true);
    // The last direction was left, so only the rule for resting at the centre can explain the
    // mirrored scale.
    EXPECT_EQ(soldier->SkAni()->transform()->localScale(), (Vector3{-0.5f, 0.5f, 1})) << "at rest it faces right";
    EXPECT_EQ(soldier->played.back(), "idle");
    soldier->UpdateTargetPos(false);
    EXPECT_TRUE(soldier->isMoveEnd()) << "standing on its rest point it stays";
}

TEST_F(CharacterMoveTest, GoalStopsTheMinimumRangeShortOfTheTargetsCheckPoint) {
    row.MinAttackRange = 1.5f;
    ProbeCharacter* soldier = Make(CampTP::Player, {0, 0, 0});
    ProbeCharacter* enemy = Make(CampTP::Enemy, {10, 0, 0});
    auto* check = engine::SceneObject::Create("Check");
    check->transform()->SetParent(enemy->transform(), false);
    // Child of the enemy at x 10 with an offset of -1 and 3, which puts the check point at (9, 3,
    // 0).
    check->transform()->SetLocalPosition({-1, 3, 0});
    enemy->CheckTrans = check->transform();

    soldier->SetTargetCharacter(enemy);
    EXPECT_EQ(soldier->TargetCharacterPos(), (Vector3{9, 3, 0}));
    // The plain position keeps the height of 3, while this one takes the soldier's own y of 0.
    EXPECT_EQ(soldier->TargetCharacterPosCheck(), (Vector3{9, 0, 0})) << "y is prohibited";
    EXPECT_EQ(soldier->MoveDirc(), (Vector3{1, 0, 0}));
    // 9 - 1.5 = 7.5: the range is measured from the check point, not from the enemy's position at
    // 10.
    EXPECT_EQ(soldier->TargetPos(), (Vector3{7.5f, 0, 0}));
}

TEST_F(CharacterMoveTest, StandingAtItsGoalKeepsItWhileTheTargetIsAheadAndInReach) {
    row.MaxAttackRange = 4;
    // At 3 the target is ahead and within 4; at 5 it is ahead but out of reach; at -3 it is within
    // reach but behind; at 0.5 it is very close, and the soldier does not back away.
    const struct {
        float targetX;
        bool keeps;
    } cases[] = {{3, true}, {5, false}, {-3, false}, {0.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetX);
        ProbeCharacter* soldier = Make(CampTP::Player, {0, 0, 0});
        ProbeCharacter* enemy = Make(CampTP::Enemy, {10, 0, 0});
        soldier->SetTargetCharacter(enemy);
        // Marks the soldier as arrived although it still stands at 0, so targetX is also the
        // signed distance. Without this the unforced update would return at once.
        soldier->SetIsMoveEnd(true);
        const Vector3 goal = soldier->TargetPos();
        enemy->transform()->SetPosition({c.targetX, 0, 0});
        soldier->UpdateTargetPos(false);
        EXPECT_EQ(soldier->isMoveEnd(), c.keeps);
        EXPECT_EQ(soldier->TargetPos() == goal, c.keeps);
        if (!c.keeps) {
            // A recomputed goal also turns the soldier: right for 5, left for -3.
            EXPECT_EQ(soldier->MoveDirc().x > 0, c.targetX > 0);
        }
    }
}

TEST_F(CharacterMoveTest, GoalIsNotRecomputedDuringAForcedMoveOrWhileWalking) {
    ProbeCharacter* soldier = Make(CampTP::Player, {0, 0, 0});
    ProbeCharacter* enemy = Make(CampTP::Enemy, {10, 0, 0});
    soldier->SetTargetCharacter(enemy);
    const Vector3 goal = soldier->TargetPos();
    // Moves the enemy to the other side, so any recompute would visibly change the goal.
    enemy->transform()->SetPosition({-10, 0, 0});
    soldier->UpdateTargetPos(false);
    EXPECT_EQ(soldier->TargetPos(), goal) << "still walking: unforced does nothing";

    soldier->MoveRentSet(true, {-1, 0, 0}, 5);
    EXPECT_TRUE(soldier->IsMoveRent());
    EXPECT_EQ(soldier->RentMoveSpeed, 5);
    EXPECT_EQ(soldier->MoveDirc(), (Vector3{-1, 0, 0}));
    EXPECT_FALSE(soldier->IsCanMove());
    // Forcing normally skips the movement checks, but not the one for a rented move.
    soldier->UpdateTargetPos(true);
    EXPECT_EQ(soldier->TargetPos(), goal) << "a forced move holds the goal";

    // The direction and is not used when the move ends; the soldier turns left because the enemy
    // now stands at -10.
    soldier->MoveRentSet(false, {}, 0);
    EXPECT_NE(soldier->TargetPos(), goal) << "its end recomputes at once";
    EXPECT_EQ(soldier->MoveDirc(), (Vector3{-1, 0, 0}));
}

TEST_F(CharacterMoveTest, ZeroDirectionFacesByCampAndProhibitedAxesStayZero) {
    // The player camp starts from (1, 1, 1) and the others from its negative. Locked axes then
    // drop out, which leaves x alone, or x and y at equal length when y is free.
    const struct {
        CampTP camp;
        bool freeY;
        Vector3 expected;
    } cases[] = {
        {CampTP::Player, false, {1, 0, 0}},
        {CampTP::Enemy, false, {-1, 0, 0}},
        {CampTP::Other, false, {-1, 0, 0}},
        {CampTP::Player, true, Vector3{1, 1, 0}.normalized()},
    };
    for (const auto& c : cases) {
        ProbeCharacter* ch = Make(c.camp, {0, 0, 0});
        ch->IsProhibitY = !c.freeY;
        ch->isRefreshMove = false;
        ch->SetMoveDirc(Vector3::zero());
        EXPECT_EQ(ch->MoveDirc(), c.expected);
        EXPECT_TRUE(ch->isRefreshMove);
        ch->isRefreshMove = false;
        // Three times the length is still the same direction after normalising, so the refresh
        // flag stays down.
        ch->SetMoveDirc(c.expected * 3);
        EXPECT_FALSE(ch->isRefreshMove) << "the same direction changes nothing";
    }
}

TEST_F(CharacterMoveTest, BeforeInitialisationThePlayerCampFacesRightAndOthersLeft) {
    ProbeCharacter* soldier = Make(CampTP::Player, {0, 0, 0}, true);
    ProbeCharacter* enemy = Make(CampTP::Enemy, {0, 0, 0}, true);
    for (ProbeCharacter* c : {soldier, enemy}) {
        c->isInite = false;
        // Two opposite directions ensure that at least one differs from the current one and
        // refreshes the facing. The final scales follow the camp, not the last direction.
        c->SetMoveDirc({-1, 0, 0});
        c->SetMoveDirc({1, 0, 0});
    }
    EXPECT_EQ(soldier->SkAni()->transform()->localScale().x, -0.5f);
    EXPECT_EQ(enemy->SkAni()->transform()->localScale().x, 0.5f);
    EXPECT_EQ(enemy->VfxRoot->localScale(), Vector3::one());
}

TEST_F(CharacterMoveTest, MoveBlockIsCountedAndNeverGoesBelowZero) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    // If this surplus release took the count to -1, the block that follows would only bring it
    // back to 0.
    c->IsStopMove(false);
    EXPECT_EQ(c->moveStopStateNum, 0);
    EXPECT_TRUE(c->isCanMove);
    c->IsStopMove(true);
    c->IsStopMove(true);
    // Two blocks less one release leaves 1, so movement is still stopped.
    c->IsStopMove(false);
    EXPECT_EQ(c->moveStopStateNum, 1);
    EXPECT_FALSE(c->isCanMove);
    c->IsStopMove(false);
    EXPECT_TRUE(c->isCanMove);
}

TEST_F(CharacterMoveTest, CanMoveNeedsALiveFreeInitialisedCharacterWhoseCastsLetItWalk) {
    // One cast serves several rows, because IsCanMove asks only whether the lists are empty.
    auto* cast = engine::SceneObject::Create("Cast")->AddComponent<BattleSkillControl>();
    // Each row changes a fresh character just enough to test one condition; "free" shows that it
    // can move when left alone.
    const struct {
        const char* what;
        std::function<void(ProbeCharacter*)> set;
        bool can;
    } cases[] = {
        {"free", [](ProbeCharacter*) {}, true},
        {"not initialised", [](ProbeCharacter* c) { c->isInite = false; }, false},
        {"forced move", [](ProbeCharacter* c) { c->isMoveRent = true; }, false},
        {"dead", [](ProbeCharacter* c) { c->SetIsDead(true); }, false},
        {"blocked", [](ProbeCharacter* c) { c->IsStopMove(true); }, false},
        {"normal cast", [cast](ProbeCharacter* c) { c->m_skillNorControlList.emplace_back(cast); }, false},
        {"other cast", [cast](ProbeCharacter* c) { c->m_skillOtherControlList.emplace_back(cast); }, false},
        {"normal cast that lets it walk",
         [cast](ProbeCharacter* c) {
             c->m_skillNorControlList.emplace_back(cast);
             // The cast stays listed, so this flag alone makes the difference from the "normal
             // cast" row.
             c->NorSkillIsStopMove = false;
         },
         true},
        {"cast at speed 0",
         [cast](ProbeCharacter* c) {
             c->m_skillNorControlList.emplace_back(cast);
             // The listed cast would block movement at a positive speed; at 0 it is not
             // considered.
             c->SetSpeed(0);
         },
         true},
    };
    for (const auto& c : cases) {
        // A new character for each row, so stops and listed casts do not carry over.
        ProbeCharacter* ch = Make(CampTP::Enemy, {0, 0, 0});
        c.set(ch);
        EXPECT_EQ(ch->IsCanMove(), c.can) << c.what;
    }
}

}  // namespace
