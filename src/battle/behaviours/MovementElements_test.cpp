// Behaviours that move, place, drop and end characters, on live characters.
#include <gtest/gtest.h>

#include "battle/behaviours/BehaviourTestKit.h"
#include "battle/behaviours/MoveBehaviourElements.h"
#include "battle/behaviours/PlaceBehaviourElements.h"
#include "battle/ABGameMgr.h"
#include "battle/SGameManager.h"

namespace {

using MovementElementTest = BehaviourTest;
constexpr int Inite = static_cast<int>(CharacterEventTP::Inite);
// The id the elements under test pass on with; counting its arrivals counts their pass-ons.
constexpr int Next = 300;

TEST_F(MovementElementTest, MoveCoversExactlyItsDistanceAndGivesTheWalkingBack) {
    struct Case {
        std::string more;
        float distance;
        // The first case relies on the defaults, 20 units at 1 per second. In the second, frames
        // of 0.125 s do not divide 1.3 evenly: ten make 1.25 and the eleventh covers the last
        // 0.05, so it ends at 1.375 s.
        double seconds;  // of moving, the last frame included
    } cases[] = {{"", 20, 20}, {R"(,"MoveDis":1.3,"MoveSpeed":1)", 1.3f, 1.375}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.distance);
        CharacterActionControl* c = Behave({E("Move", Inite, Next, k.more)}, {}, 100, {4, 0, 0});
        EXPECT_TRUE(c->IsMoveRent());
        const double t0 = clock;
        // Starts above the path of a downward move, so a handler that never ran cannot look like a
        // right answer.
        float yAtPassOn = 1;
        // The height is taken inside the event, because reading it after the frame could not show
        // a pass-on sent before the last step.
        c->AllActionEvent.Add([&yAtPassOn, c](int id, const CharacterContrBase::EventArgs&) {
            if (id == Next) yAtPassOn = c->transform()->position().y;
        });
        while (Count(c, Next) == 0 && clock - t0 < k.seconds + 1) Pass(Dt);
        ASSERT_EQ(Times(c, Next).size(), 1u);
        // Half a frame of tolerance, so arriving one frame early or late fails.
        EXPECT_NEAR(Times(c, Next)[0] - t0, k.seconds, Dt / 2);
        EXPECT_FLOAT_EQ(yAtPassOn, -k.distance) << "the last frame moves only what is left";
        EXPECT_FALSE(c->IsMoveRent());
        // Another second shows that no step stays registered and that no second pass-on follows.
        Pass(1);
        EXPECT_FLOAT_EQ(c->transform()->position().y, -k.distance);
        EXPECT_EQ(Count(c, Next), 1);
    }
}

TEST_F(MovementElementTest, MoveStoppedHalfwayStaysAndGivesTheWalkingBack) {
    // The direction has length 2 on purpose: 5 s at speed 2 is 10 units when it is normalised, and
    // would be 20 if its length counted.
    CharacterActionControl* c = Behave({E("Move", Inite, Next, R"(,"MoveDirc":{"x":0,"y":-2},"MoveSpeed":2)")});
    Pass(5);
    auto* move = ActionOf<MoveCharacterAction>(c);
    ASSERT_NE(move, nullptr);
    // Copied before the stop, because Withdraw sets curMoveDis back to 0.
    const float covered = move->curMoveDis;
    EXPECT_NEAR(covered, 10, 0.3);
    move->StopAction(true);
    EXPECT_EQ(Count(c, Next), 1) << "a stop with continue passes on";
    EXPECT_FALSE(c->IsMoveRent());
    EXPECT_EQ(move->curMoveDis, 0);
    EXPECT_FLOAT_EQ(c->transform()->position().y, -covered) << "along the normalised direction";
    Pass(2);
    EXPECT_FLOAT_EQ(c->transform()->position().y, -covered) << "the step is gone";
    EXPECT_LT(c->transform()->position().x, 4) << "it walks again";
    EXPECT_EQ(Count(c, Next), 1);
}

TEST_F(MovementElementTest, DropLandsOnItsHeightAndPassesOnAsAsked) {
    struct Case {
        bool endNext;
        // With IsEndNext the pass-on waits for the landing: 20 units from 15 to -5 at 10 per
        // second take 2 s. Without it, the pass-on belongs to the start, within the first 0.125 s.
        double passOnBy;  // latest time of the pass-on
    } cases[] = {{true, 2}, {false, 0.125}};
    for (const Case& k : cases) {
        const double t0 = clock;
        CharacterActionControl* c =
            Behave({E("Drop", Inite, Next,
                      R"(,"ToMinY":-5,"ToMaxY":-5,"SpeedTime":10,"IsEndNext":)" + std::string(k.endNext ? "true" : "false"))},
                   {}, 100, {4, 15, 0});
        // One frame short of landing, at about -3.75; the next 0.125 s covers the remaining 1.25.
        Pass(1.875);
        EXPECT_GT(c->transform()->position().y, -5);
        // Holds in both cases: an early pass-on must not give the movement back while the
        // character is still falling.
        EXPECT_TRUE(c->IsMoveRent());
        Pass(0.125);
        EXPECT_FLOAT_EQ(c->transform()->position().y, -5) << "IsEndNext " << k.endNext;
        EXPECT_FALSE(c->IsMoveRent()) << "walking resumes";
        ASSERT_EQ(Times(c, Next).size(), 1u);
        EXPECT_LE(Times(c, Next)[0] - t0, k.passOnBy);
        // The lower bound catches a pass-on that comes before the landing when IsEndNext asks to
        // wait.
        EXPECT_GE(Times(c, Next)[0] - t0, k.passOnBy - 0.125);
        Pass(1);
        EXPECT_FLOAT_EQ(c->transform()->position().y, -5);
    }
}

// The second message restarts the element in mid-fall. Hold removes the frame step before adding
// it, so a single one runs, and the start position is read again from the character.
TEST_F(MovementElementTest, DropTriggeredTwiceLandsOnce) {
    CharacterActionControl* c = Behave(
        {E("Drop", 77, Next, R"(,"IsAtionOne":false,"ToMinY":-5,"ToMaxY":-5,"SpeedTime":10,"IsEndNext":true)")}, {},
        100, {4, 15, 0});
    c->BroadcastListening(77);
    Pass(0.5);
    c->BroadcastListening(77);  // the fall starts again from where it is
    // About 15 units are left after the first half second, which take 1.5 s; the rest of the 3 s
    // would expose a second landing.
    Pass(3);
    EXPECT_FLOAT_EQ(c->transform()->position().y, -5);
    EXPECT_EQ(Count(c, Next), 1) << "one step per frame, gone at the landing";
    EXPECT_FALSE(c->IsMoveRent());
}

TEST_F(MovementElementTest, DropDieFallsToItsHeightBeforeTheDeathAnimation) {
    // Read from the common data so that the second case starts below the limit whatever its value
    // is.
    const float ground = CommonData::Current().EnemyDiMaxPosY;
    struct Case {
        float startY;
        float restY;      // where the body lies
        // From 3 to -7 at 10 per second is 1 s of falling. The body that starts under the limit
        // does not fall, so its death and pass-on come at once.
        double passOnAt;  // seconds after the death
    } cases[] = {{3, -7, 1}, {ground - 1, ground - 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.startY);
        CharacterActionControl* c = Behave(
            {E("DropDie", Inite, Next, R"(,"ToMinY":-7,"ToMaxY":-7,"SpeedTime":10,"IsEndNext":true)")}, {}, 100,
            {4, k.startY, 0});
        // The element has run but waits for the death, and with IsEndNext on it must stay silent
        // until then.
        EXPECT_EQ(Count(c, Next), 0);
        // A Ref rather than the bare pointer, since the body may be destroyed while time passes
        // after the death; the handler keeps its own copy.
        const engine::Ref<CharacterActionControl> body(c);
        float yAtPassOn = 100;
        c->AllActionEvent.Add([&yAtPassOn, body](int id, const CharacterContrBase::EventArgs&) {
            if (id == Next && body) yAtPassOn = body->transform()->position().y;
        });
        const double diedAt = clock;
        Hit(c, 1000);
        ASSERT_TRUE(c->isDead());
        EXPECT_TRUE(c->CustomDieFunc == nullptr) << "called once";
        Pass(0.5);
        ASSERT_TRUE(body);
        // Only the case that falls has a midpoint to look at; the other already lies at its
        // resting height.
        if (k.passOnAt > 0) {
            EXPECT_GT(c->transform()->position().y, k.restY) << "still falling";
        }
        // Brings the total to 1.125 s, one frame more than the fall needs, because the routine
        // takes its first step in the frame after it starts.
        Pass(0.625);
        ASSERT_EQ(Times(c, Next).size(), 1u);
        // The tolerance is just over one frame of 0.125 s.
        EXPECT_NEAR(Times(c, Next)[0] - diedAt, k.passOnAt, 0.13);
        EXPECT_FLOAT_EQ(yAtPassOn, k.restY) << "the death animation starts where the fall ends";
        ASSERT_TRUE(body);
        EXPECT_FLOAT_EQ(c->transform()->position().y, k.restY);
    }
}

// Covers the use that ends while it still waits: Withdraw must take its function off the
// character, and the later death must not fall.
TEST_F(MovementElementTest, DropDieStoppedBeforeTheDeathLeavesTheUsualDeath) {
    CharacterActionControl* c =
        Behave({E("DropDie", Inite, Next, R"(,"ToMinY":-7,"ToMaxY":-7,"SpeedTime":10)")}, {}, 100, {4, 3, 0});
    EXPECT_EQ(Count(c, Next), 1) << "IsEndNext off passes on at once";
    // The early pass-on does not end the use; the death function has to stay in place after it.
    ASSERT_TRUE(c->CustomDieFunc != nullptr);
    ActionOf<DropDieCharacterAction>(c)->StopAction(false);
    EXPECT_TRUE(c->CustomDieFunc == nullptr);
    Hit(c, 1000);
    Pass(0.5);
    EXPECT_FLOAT_EQ(c->transform()->position().y, 3) << "dies where it stands";
}

TEST_F(MovementElementTest, PlacementKindsSetWhereAndHowTheCharacterWalks) {
    // An area of no size leaves one possible point, which makes the random placement predictable.
    // The start of 4, 2, 1 differs from it on all three axes.
    CharacterActionControl* c = Behave({E("RandomPos", Inite, Next, R"(,"Area":{"x":0,"y":0,"width":0,"height":0})")},
                                       {}, 100, {4, 2, 1});
    EXPECT_EQ(c->transform()->position(), engine::Vector3::zero());
    EXPECT_EQ(Count(c, Next), 1);

    // No fields are given, so this checks the defaults of the element.
    c = Behave({E("SetPos", Inite, Next)});
    EXPECT_EQ(c->transform()->position(), (engine::Vector3{35, -9, 0}));
    EXPECT_FALSE(c->IsMoveRent());

    c = Behave({E("SetMoveLineMax", Inite, Next, R"(,"MoveLineMax":{"x":17,"y":45})")});
    EXPECT_EQ(c->MoveLineMax, (engine::Vector2{17, 45}));
    ActionOf<SetMoveLineMaxCharacterAction>(c)->StopAction(false);
    // The stop puts back the value from the common data, not the 17 and 45 the element set.
    EXPECT_EQ(c->MoveLineMax, CommonData::Current().MoveLineMax);

    c = Behave({E("SetMoveState", Inite, Next, R"(,"IsStopMove":true)")});
    EXPECT_FALSE(c->IsCanMove());
}

TEST_F(MovementElementTest, ProhibitAxesLetTheWalkerApproachOnYAndAreRestoredOnStop) {
    // The height of the point on the house that the test takes as the walker's goal; starting 3
    // above it gives the walker a reason to move down.
    const float houseY = CharacterContrBase::CheckPoint(*BattleHouseManager::Instance().Contr()).y;
    struct Case {
        std::string flags;
        bool movesOnY;
    } cases[] = {{R"(,"IsProhibitX":false,"IsProhibitY":false,"IsProhibitZ":false)", true}, {"", false}};
    // The empty flags use the element's defaults, under which the height must not change at all.
    for (const Case& k : cases) {
        CharacterActionControl* c = Behave({E("SetProhibitAxes", Inite, Next, k.flags)}, {}, 100, {4, houseY + 3, 0});
        Pass(1);
        const float y = c->transform()->position().y;
        if (k.movesOnY)
            EXPECT_LT(y, houseY + 3);
        else
            EXPECT_FLOAT_EQ(y, houseY + 3);
        ActionOf<SetProhibitAxesCharacterAction>(c)->StopAction(false);
        // Both cases end with the same flags, X free and Y and Z prohibited, so the stop must undo
        // whatever the element set.
        EXPECT_EQ((std::vector<bool>{c->IsProhibitX, c->IsProhibitY, c->IsProhibitZ}),
                  (std::vector<bool>{false, true, true}));
    }
}

TEST_F(MovementElementTest, SetPathTransMovesAnObjectAndKeepsItsScaleWhenNoneIsGiven) {
    IdleGameMgr game;
    // The element should attach the character below this root, so the scene needs one before
    // Behave runs.
    game.SceneRoot = engine::SceneObject::Create("SceneRoot")->transform();
    Game().CurGameMsg = &game;
    CharacterActionControl* c =
        Behave({E("SetPathTrans", Inite, Next, R"(,"isUseWordParent":true,"LocalPos":{"x":1,"y":2})")});
    EXPECT_EQ(c->transform()->parent(), SGameManager::Instance().SceneRoot());
    // The z left out of LocalPos reads as 0.
    EXPECT_EQ(c->transform()->localPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(c->transform()->localScale(), engine::Vector3::one()) << "a missing LocalScale is no shrink to nothing";

    // A separate character, so that its count of pass-ons starts from nothing.
    CharacterActionControl* d = Behave({E("SetPathTrans", Inite, Next, R"(,"Path":"Nope")")});
    EXPECT_TRUE(Logged("策划")) << "a path that names nothing is the designers' error";
    EXPECT_EQ(Count(d, Next), 1) << "and the graph goes on";
}

// No time passes between the start and the checks, so the death and the removal from the enemy
// list must both happen within the element's own run.
TEST_F(MovementElementTest, DirctDieRemovesTheEnemyAtOnceAndPassesNothingOn) {
    CharacterActionControl* c = Behave({E("DirctDie", Inite, Next)});
    EXPECT_TRUE(c->isDead());
    EXPECT_FALSE(CharacterRefs::Contains(*BattleEnemyManager::Instance().EnemyList(), c));
    EXPECT_EQ(Count(c, Next), 0);
}

}  // namespace
