/*
 * Drives the bullet steps that move, turn and place it, frame by frame, and compares where the
 * bullet stands, where its up axis points and when the step passes on. A test describes its
 * elements as JSON, launches a bullet with Start, or with Bullet and StartLauncher when something
 * must be set up in between, and lets time run with Frames at 0.125 s a frame. The counter
 * passedOn tells how many steps have ended; tests that measure several flights set it back to 0 in
 * between. Expected frame counts follow from speed times frame time, so another frame length would
 * shift them.
 */
#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "battle/TouchScreenManager.h"
#include "battle/skills/BulletAim.h"
#include "battle/skills/SelectTestKit.h"
#include "data/roles/SkillManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Time.h"

namespace {

using nlohmann::json;
using engine::Vector3;

// Distance between two points, for results that carry rounding; places the code sets outright are
// compared exactly instead.
float Off(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

/// Bullets moved by the motion elements over characters that stand still.
class MotionTest : public SelectTest {
protected:
    /// An enemy standing (at its move end), so that no aim-ahead applies.
    CharacterActionControl* Standing(const std::string& name, Vector3 pos) {
        CharacterActionControl* c = Enemy(name, pos);
        // At its move end a target is led by the line flight only if IsMoveRent holds, and the
        // curved flight takes its hit point as it is.
        c->SetIsMoveEnd(true);
        return c;
    }
    /// The frames until the bullet passes on, at most `limit`; -1 when it never does.
    int FramesToPassOn(int limit) {
        // passedOn is not cleared here, so a caller that measures a second flight sets it to 0
        // first. A frame runs before the first look, so a step that had already ended at launch
        // gives 1; that is why flights below are expected to take more than 1.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (passedOn > 0) return i;
        }
        return -1;
    }
};

// The walker starts at the origin and the aim is where it meets the bullet, from |bullet - dirc *
// speed * t| = bulletSpeed * t. For the slow bullet 10 - 2t = t gives t = 10/3 and 2t - 10 = t
// gives t = 10; the later one counts, so the aim is 2 * 10 = 20. At equal speeds the squares
// cancel and a single root is left, t = 5.
TEST(BulletAim, AimAheadMeetsTheWalkerOrFallsBackToItsPlace) {
    struct Case {
        const char* what;
        Vector3 bullet, dirc;
        float bulletSpeed, speed;
        Vector3 aim;
    } cases[] = {
        {"a fast bullet meets a walker coming at it once", {10, 0, 0}, {1, 0, 0}, 2, 1, {10.0f / 3, 0, 0}},
        {"a slow bullet takes the later of two meetings", {10, 0, 0}, {1, 0, 0}, 1, 2, {20, 0, 0}},
        {"no meeting: the walker's place", {0, 10, 0}, {1, 0, 0}, 1, 2, {0, 0, 0}},
        {"equal speeds meet half-way", {10, 0, 0}, {1, 0, 0}, 1, 1, {5, 0, 0}},
        {"equal speeds walking away never meet", {10, 0, 0}, {-1, 0, 0}, 1, 1, {0, 0, 0}},
        {"a walker of no speed stays where it is", {10, 0, 0}, {1, 0, 0}, 1, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 aim = BulletAim::AimAhead(c.bullet, {0, 0, 0}, c.dirc, c.bulletSpeed, c.speed);
        EXPECT_LT(Off(aim, c.aim), 1e-4f) << c.what << ": " << aim.x << "," << aim.y;
    }
}

// Speed 3 makes 0.375 a frame: five frames reach 1.875, short of MoveDis 2, and the sixth would
// reach 2.25 and is cut to 2. The end can be compared exactly because the last frame sets start
// plus MoveDis instead of adding up steps.
TEST_F(MotionTest, AStraightFlightArrivesInTheFirstFrameItsDistanceIsCoveredExactlyThere) {
    BattleSkillBulletControl* bullet =
        Start(json::array({E("MoveToDisElement", {{"Velocity", {{"y", 3}}}, {"MoveDis", 2}, {"IsAniEndNext", true}})}),
              nullptr, {1, 1, 0});
    EXPECT_EQ(FramesToPassOn(10), 6);  // 5 x 0.125 s is short of 2/3 s
    EXPECT_EQ(bullet->transform()->position().x, 1);
    EXPECT_EQ(bullet->transform()->position().y, 3);
    // Two more frames would carry the bullet 0.75 further if Move were still subscribed.
    Frames(2);
    EXPECT_EQ(bullet->transform()->position().y, 3) << "the movement is detached";
}

TEST_F(MotionTest, ALineFlightAimsAtTheFirstLivingSelectedAndFliesLevelAtTheHouseFromLowDown) {
    CharacterActionControl* dead = Standing("dead", {3, 3, 0});
    dead->SetIsDead(true);
    CharacterActionControl* alive = Standing("alive", {3, -1, 0});
    // The 0.1 is the element's default YOffset, which the JSON below leaves unset.
    const Vector3 aliveGoal = BulletAim::HitPoint(*alive) + Vector3(0, 0.1f, 0);
    struct Case {
        const char* what;
        std::vector<CharacterContrBase*> selected;
        Vector3 from, goal;
    } cases[] = {
        {"dead first, alive second", {dead, alive}, {0, -1, 0}, aliveGoal},
        {"the house from below the lowest enemy line", {house}, {2, -7, 0}, {HouseX, -6.9f, 0}},
        {"nobody: no flight", {}, {1, 1, 0}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        passedOn = 0;
        BattleSkillBulletControl* bullet = Bullet(
            json::array({E("MoveToSelectByLineElement", {{"StarMsgIndex", 5}, {"MoveSpeed", 4}, {"IsAniEndNext", true}})}),
            nullptr, c.from);
        bullet->StartLauncher();
        for (CharacterContrBase* s : c.selected) bullet->AddSelect(s);
        // The step waits for message 5, so the selection is complete when it starts. This order
        // matters: the target is picked and the goal fixed at that moment, and a character added
        // later would not be seen.
        bullet->BroadcastListening(5);
        if (c.selected.empty()) {
            EXPECT_EQ(passedOn, 1) << c.what << ": the step ends at once";
        } else {
            // Checked before a frame has run, since the turn is made as the step starts and not
            // during the flight.
            EXPECT_LT(Off(bullet->transform()->up(), (c.goal - c.from).normalized()), 1e-5f) << c.what;
            EXPECT_GT(FramesToPassOn(40), 1) << c.what;
        }
        // For the empty selection the goal equals the starting point, so this also shows that
        // nothing flew.
        EXPECT_LT(Off(bullet->transform()->position(), c.goal), 1e-5f) << c.what;
    }
}

TEST_F(MotionTest, AFollowingReturnKeepsTheBulletOnAMovingCasterForGood) {
    CharacterActionControl* caster = Standing("caster", {2, 0, 0});
    BattleSkillBulletControl* bullet =
        Start(json::array({E("MoveToFromSkillData", {{"IsFloor", true}, {"MoveSpeed", 8}})}), caster, {0, 0, 0});
    // Homing has no arrival to wait for, so the step passes on while Follow keeps running.
    EXPECT_EQ(passedOn, 1) << "the step ends at once";
    // Speed 8 is 1 unit a frame, so two frames cover the 2 units to the caster.
    Frames(2);
    EXPECT_EQ(bullet->transform()->position(), Vector3(2, 0, 0));
    // The caster moves 0.1 a frame, less than the bullet's step of 1. Follow would overshoot and
    // therefore sets the caster's own position, which allows the exact comparison.
    for (int i = 0; i < 20; ++i) {
        caster->transform()->SetPosition({2, 0.1f * static_cast<float>(i), 0});
        Frames(1);
        EXPECT_EQ(bullet->transform()->position(), caster->transform()->position()) << i;
    }
    EXPECT_FALSE(bullet->isDestroy);
}

TEST_F(MotionTest, ACurvedFlightTakesDistanceOverSpeedEasedByItsKeysAndFollowsTheBattleSpeed) {
    // Two keys without slopes give a curve that is flat at both ends. At a quarter of the time it
    // stands at 3 * 0.0625 - 2 * 0.015625 = 0.15625, which is 0.78 of the 5 units, where the
    // linear flight has 1.25.
    const json flatKeys = json::array({{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 1}}});
    struct Case {
        const char* what;
        json keys;
        float afterQuarter;  // x after 0.125 s of a 0.5 s flight over 5
    } cases[] = {{"no keys: linear", json::array(), 1.25f}, {"flat keys: slow start", flatKeys, 5 * 0.15625f}};
    for (const Case& c : cases) {
        passedOn = 0;
        BattleSkillBulletControl* bullet = Start(
            json::array({E("MoveToSelectByParabolaElement",
                           {{"IsCustomPos", true}, {"TargetPos", {{"x", 5}}}, {"OffestVector", json::object()},
                            {"IsRandom", false}, {"IsAniEndNext", true}, {"FlyPathType", 0},
                            {"CurPathFrames", c.keys}})}),
            nullptr, {0, 0, 0});
        Frames(1);
        EXPECT_NEAR(bullet->transform()->position().x, c.afterQuarter, 1e-4) << c.what;
        // With IsRandom off the middle point of the path lies on the line from start to goal, so y
        // has no reason to leave 0.
        EXPECT_NEAR(bullet->transform()->position().y, 0, 1e-5) << c.what << ": the line stays straight";
        EXPECT_LT(Off(bullet->transform()->up(), {1, 0, 0}), 1e-4f) << c.what << ": turned along the flight";
        // One frame has already run, so three more complete the four frames of 0.125 s.
        EXPECT_EQ(FramesToPassOn(10), 3) << c.what;  // 0.5 s in all
        EXPECT_EQ(bullet->transform()->position(), Vector3(5, 0, 0)) << c.what;
    }

    // Slowed to half a quarter of the way (along the default spline): the rest takes twice
    // as long, on the battle's speed once (the frame clock slows too, the flight not twice).
    passedOn = 0;
    BattleSkillBulletControl* bullet = Start(
        json::array({E("MoveToSelectByParabolaElement",
                       {{"IsCustomPos", true}, {"TargetPos", {{"x", 5}}}, {"OffestVector", json::object()},
                        {"IsRandom", false}, {"IsAniEndNext", true}})}),
        nullptr, {0, 0, 0});
    Frames(1);
    // The first frame covers 0.125 s of the flight and the next, at half speed, 0.0625 s, so x
    // gains about 0.625 instead of 1.25. Of the 0.5 s, 0.3125 s are then left, which is five
    // frames of 0.0625 s. Slowed twice, a frame would count 0.03125 s and the rest would take ten.
    Game().SetGameTimeScale(0.5f);
    Frames(1);
    EXPECT_NEAR(bullet->transform()->position().x, 1.25f + 0.625f, 0.02);
    EXPECT_NEAR(bullet->transform()->position().y, 0, 1e-4);
    EXPECT_EQ(FramesToPassOn(10), 5);
}

TEST_F(MotionTest, ASwipePlacesTheBulletAtItsEndAlongItOrLeavesTheStepWaiting) {
    BattleSkillBulletControl* bullet = Start(json::array({E("SlidingScreenSetPosSkillData")}), nullptr, {0, 0, 0});
    TouchScreenManager& touch = TouchScreenManager::Instance();
    ASSERT_TRUE(touch.isCanTouch);
    Frames(4);
    EXPECT_EQ(passedOn, 0) << "no swipe, no end";
    // The step has left its callback in the touch manager; the test calls it with a start and an
    // end point in place of a real touch.
    ASSERT_TRUE(touch.m_ScreenEndCall);
    touch.m_ScreenEndCall({1, 1, 0}, {4, 5, 0});
    EXPECT_EQ(passedOn, 1);
    EXPECT_EQ(bullet->transform()->position(), Vector3(4, 5, 0));
    // From (1, 1) to (4, 5) is (3, 4) with length 5, hence the direction (0.6, 0.8).
    EXPECT_LT(Off(bullet->transform()->up(), {0.6f, 0.8f, 0}), 1e-5f);
}

TEST_F(MotionTest, ABulletThatEndsDuringTheSwipeDisarmsItsSwipeButNoOneElses) {
    TouchScreenManager& touch = TouchScreenManager::Instance();
    BattleSkillBulletControl* first = Start(json::array({E("SlidingScreenSetPosSkillData")}), nullptr, {0, 0, 0});
    ASSERT_TRUE(touch.isCanTouch);
    // The swipe state sits in one manager shared by the bullets. If the end of this bullet left it
    // armed, the next touch would still be handed to a step that is over.
    first->SkillActionEnd();
    EXPECT_FALSE(touch.isCanTouch) << "the next touch is no longer taken for a swipe";
    EXPECT_FALSE(touch.m_ScreenEndCall);
    EXPECT_FALSE(touch.m_IsStartMove);

    // A later swipe, armed by another bullet, outlives the end of an earlier one.
    BattleSkillBulletControl* second = Start(json::array({E("SlidingScreenSetPosSkillData")}), nullptr, {0, 0, 0});
    BattleSkillBulletControl* third = Start(json::array({E("SlidingScreenSetPosSkillData")}), nullptr, {0, 0, 0});
    // The third bullet has replaced the second one's callback by now. An end that cleared the
    // manager without checking whose swipe is armed would leave the third waiting for good.
    second->SkillActionEnd();
    EXPECT_TRUE(touch.isCanTouch);
    ASSERT_TRUE(touch.m_ScreenEndCall);
    touch.m_ScreenEndCall({0, 0, 0}, {2, 0, 0});
    EXPECT_EQ(third->transform()->position(), Vector3(2, 0, 0));
}

TEST_F(MotionTest, PlacementsPutAndTurnTheBulletByTheLauncherOrTheCaster) {
    auto* launcher = engine::SceneObject::Create("Launcher")->AddComponent<BattleSkillLauncherControl>();
    launcher->transform()->SetPosition({1, 2, 0});
    // The quarter turn maps the launcher's x axis to world +y. The local point (1, 0) thus lies at
    // (1, 2) + (0, 1) = (1, 3), and the expected up of (0, -1) is the launcher's -x axis after the
    // turn.
    launcher->transform()->SetEulerAngles({0, 0, 90});
    struct Case {
        const char* what;
        json element;
        Vector3 position, up;
    } cases[] = {
        {"world position", E("SetWordPositionElement", {{"WordPos", {{"x", 7}, {"y", -2}}}}), {7, -2, 0}, {0, 1, 0}},
        {"world direction", E("SetWordDirectElement", {{"Dirc", {{"x", 2}}}}), {0, 0, 0}, {1, 0, 0}},
        {"direction turned by the launcher", E("SetLocalDirectElement"), {0, 0, 0}, {0, -1, 0}},
        {"point of the launcher", E("SetLocalPositionElement", {{"LocalPos", {{"x", 1}}}}), {1, 3, 0}, {0, 1, 0}},
        {"on the launcher", E("SetPosFllowLuncherSkillData"), {1, 2, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        BattleSkillBulletControl* bullet = Bullet(json::array({c.element}), nullptr, {0, 0, 0}, launcher);
        // Detached and put at the origin, so that a position or turn found afterwards comes from
        // the element and is not inherited from the launcher.
        bullet->transform()->SetParent(nullptr);
        bullet->transform()->SetPosition({0, 0, 0});
        bullet->StartLauncher();
        Frames(1);
        EXPECT_LT(Off(bullet->transform()->position(), c.position), 1e-5f) << c.what;
        EXPECT_LT(Off(bullet->transform()->up(), c.up), 1e-5f) << c.what;
    }
}

TEST_F(MotionTest, PartsOfTheCasterAreShownOrHiddenAndAMissingBoneLeavesTheBulletBe) {
    CharacterActionControl* caster = Standing("caster", {2, 0, 0});
    ASSERT_NE(caster->SkAni(), nullptr);
    engine::Transform* vfx = caster->transform()->Find("VFXRoot");
    ASSERT_NE(vfx, nullptr);
    Start(json::array({E("SetFromPathAtiveSkillData", {{"Path", "VFXRoot"}, {"IsActive", false}}),
                       E("SetFromPathAtiveSkillData", {{"Path", "No/Such"}, {"IsActive", false}})}),
          caster);
    EXPECT_FALSE(vfx->gameObject()->IsActiveSelf());
    // The path that does not exist changes nothing but must still end its step, or the chain would
    // hang; so both steps count.
    EXPECT_EQ(passedOn, 2);

    // Two steps share this bullet: the first names a bone the skeleton lacks, the second waits for
    // message 6 and names one it has.
    BattleSkillBulletControl* bullet =
        Start(json::array({E("SetPosOfAniBoneSkillData", {{"BoneName", "nope"}, {"IsFloor", true}}),
                           E("SetPosOfAniBoneSkillData", {{"StarMsgIndex", 6}, {"BoneName", "root"}})}),
              caster, {9, 9, 0});
    // A frame runs so that a per-frame update left behind for the missing bone would show as a
    // move away from (9, 9).
    Frames(1);
    EXPECT_EQ(bullet->transform()->position(), Vector3(9, 9, 0));
    bullet->BroadcastListening(6);
    EXPECT_LT(Off(bullet->transform()->position(), caster->SkAni()->transform()->position()), 1e-5f);
}

TEST_F(MotionTest, ATurnEndsTheStepWhenItCompletesAndStoppingItKillsIt) {
    BattleSkillBulletControl* bullet = Start(
        json::array({E("RotateElement", {{"RotateAngle", {{"z", 90}}}, {"AniTime", 0.25}, {"IsAinEndNext", true}})}),
        nullptr);
    // A turn of 0.25 s takes two frames, and 90 degrees about z bring up from +y to -x.
    EXPECT_EQ(FramesToPassOn(6), 2);
    EXPECT_LT(Off(bullet->transform()->up(), {-1, 0, 0}), 1e-5f);

    passedOn = 0;
    bullet = Start(json::array({E("RotateElement", {{"RotateAngle", {{"z", 90}}}, {"AniTime", 1}})}), nullptr);
    EXPECT_EQ(passedOn, 1) << "without waiting, the step ends at once";
    Frames(2);
    // Stopped 0.25 s into a turn of 1 s. The ten frames that follow last 1.25 s, longer than the
    // 0.75 s left, so a turn that outlived the stop would show in the up axis.
    bullet->ActionList.at(0)->StopAction(false);
    const Vector3 up = bullet->transform()->up();
    Frames(10);
    EXPECT_EQ(bullet->transform()->up(), up);
}

}  // namespace

namespace {

// Takes the skills from SkillManager instead of JSON written here, so loaded data, flight, strike
// and the bullet's end are checked together.
TEST_F(MotionTest, TheSampleRangedSkillsFlyToTheirTargetStrikeItAndEnd) {
    Game().GameIsStart = true;
    for (int id : {2301, 2302}) {
        CharacterActionControl* caster = Make(Walker, {0, 0, 0}, CampTP::Enemy);
        CharacterActionControl* victim = Make(Guard, {3, 0, 0}, CampTP::Player, 100000);
        caster->SetTargetCharacter(victim);
        auto skill = SkillManager::Instance().GetBattleSkillData(id, 1, caster->ID);
        ASSERT_NE(skill, nullptr) << id;
        // The bullet gets a pointer into this skill's data, so the skill is held beyond the loop
        // pass.
        copies.push_back(skill);
        auto* bullet = engine::SceneObject::Create("Bullet")->AddComponent<BattleSkillBulletControl>();
        bullet->IniteData(nullptr, &skill->LauncherData.SkillBullet);
        // Caster, camp and skill id are in place before StartLauncher, because a step may begin
        // right then and read FromCharacter.
        bullet->FromCharacter = caster;
        bullet->CampType = caster->CampType;
        bullet->SkillID = caster->NorSkillID();
        bullet->StartLauncher();
        const std::int64_t hp = victim->HP();
        int frames = 0;
        // Forty frames are 5 s; the limit turns a bullet that does not end into a failed check
        // instead of an endless loop.
        for (; frames < 40 && !bullet->isDestroy; ++frames) Frames(1);
        EXPECT_TRUE(bullet->isDestroy) << id;
        EXPECT_GT(frames, 1) << id << ": it flies before it strikes";
        EXPECT_LT(victim->HP(), hp) << id;
    }
    // Messages about bad skill data begin with this word, as the one in the curved flight's range
    // check does, so neither skill may have caused one.
    EXPECT_FALSE(Logged("策划"));
}

}  // namespace

namespace {

TEST_F(MotionTest, FlightsAimAheadOfAWalkerUnlessThatLiesPastWhereItWalksTo) {
    const json line = E("MoveToSelectByLineElement", {{"StarMsgIndex", 5}, {"MoveSpeed", 4}, {"IsAniEndNext", true}});
    const json curve = E("MoveToSelectByParabolaElement", {{"StarMsgIndex", 5}, {"FlyTime", 4}, {"IsRandom", false},
                                                           {"OffestVector", json::object()}, {"IsAniEndNext", true}});
    // With the bullet 4 above, bullet speed 4 and walker speed 2, 16 + 4t² = 16t² gives t = 1.1547
    // and a lead of 2.3094 towards the house. From x = 4 that ends near 1.69, short of the house
    // at -4. From x = -3 it would end near -5.31, past the house, so the hit point is kept.
    struct Case {
        const char* what;
        json element;
        float lift;   // what the element adds to the goal's height
        float x;      // where the walker stands; it walks to the house at x = -4
        float aimDx;  // where the flight ends, from its hit point along x
    } cases[] = {
        {"line, far from the house: ahead of it", line, 0.1f, 4, -2.3094f},
        {"line, close to the house: at it", line, 0.1f, -3, 0},
        {"curve, far from the house: ahead of it", curve, 0, 4, -2.3094f},
        {"curve, close to the house: at it", curve, 0, -3, 0},
    };
    for (const Case& c : cases) {
        passedOn = 0;
        CharacterActionControl* walker = Enemy("walker", {c.x, 0, 0});
        // The reverse of Standing: without a walk in progress, a direction and a speed, the
        // flights could take the hit point without any lead.
        walker->SetIsMoveEnd(false);
        walker->SetMoveDirc({-1, 0, 0});
        walker->SetSpeed(2);
        // The lead is cut off by where the walker is heading, so the numbers above hold only if
        // that is the house.
        ASSERT_EQ(walker->TargetCharacterPos(), Vector3(HouseX, 0, 0));
        const Vector3 hit = BulletAim::HitPoint(*walker);
        // Straight above the hit point at twice its speed: they meet after 2.31 of its steps.
        BattleSkillBulletControl* bullet = Bullet(json::array({c.element}), nullptr, hit + Vector3(0, 4, 0));
        bullet->StartLauncher();
        bullet->AddSelect(walker);
        bullet->BroadcastListening(5);
        EXPECT_GT(FramesToPassOn(40), 1) << c.what;
        EXPECT_LT(Off(bullet->transform()->position(), hit + Vector3(c.aimDx, c.lift, 0)), 1e-3f) << c.what;
    }
}

TEST_F(MotionTest, AReturnToAStuckCasterFliesAlongItsUpAxisToAboveItsHitPointAndEndsThere) {
    CharacterActionControl* caster = Standing("caster", {2, 0, 0});
    caster->IsStopMove(true);
    // A caster that cannot walk is met at its hit point without aim-ahead; 0.5 is the default
    // YOffset.
    const Vector3 goal = BulletAim::HitPoint(*caster) + Vector3(0, 0.5f, 0);
    BattleSkillBulletControl* bullet = Start(
        json::array({E("MoveToFromSkillData", {{"MoveSpeed", 8}, {"IsMoveEndNext", true}})}), caster,
        goal + Vector3(4, 0, 0));
    EXPECT_LT(Off(bullet->transform()->up(), {-1, 0, 0}), 1e-5f);
    EXPECT_EQ(passedOn, 0);
    EXPECT_EQ(FramesToPassOn(10), 4);  // 4 units at 1 a frame
    // The fourth step leaves nothing ahead, which MoveToPoint takes as arrival, and it then sets
    // the goal itself; hence the exact match.
    EXPECT_EQ(bullet->transform()->position(), goal);
    // Moving the caster after arrival would draw the bullet along if this flight homed in as
    // Follow does.
    caster->transform()->SetPosition({0, 0, 0});
    Frames(3);
    EXPECT_EQ(bullet->transform()->position(), goal) << "the goal was fixed at the start";
}

}  // namespace
