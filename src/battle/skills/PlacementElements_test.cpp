// Elements that move the bullet or a part of the caster's figure after the selection.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/skills/SelectTestKit.h"
#include "battle/skills/SetBoneBySelectSkillData.h"
#include "battle/skills/SetFromAniToSelectSkillData.h"

namespace {

using nlohmann::json;

// Compares axis by axis with a tolerance, since parent transforms and normalising leave rounding
// errors; `what` tells which step of a test failed.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

// Fixture with one caster of the player's camp. The inherited passedOn counter runs on across
// bullets, so a test that starts two expects 1 and then 2.
class PlacementTest : public SelectTest {
protected:
    // Seconds per frame. An eighth is exact in binary, so per-frame limits such as 10 * Step =
    // 1.25 carry no rounding.
    static constexpr float Step = 0.125f;

    void SetUp() override {
        SelectTest::SetUp();
        caster = Make(Walker, {-2, 0, 0}, CampTP::Player);
        // Part dereferences SkAni(), and a fatal failure here keeps the test body from running
        // without a skeleton.
        ASSERT_NE(caster->SkAni(), nullptr);
    }
    /// A part `name` of the caster's figure at local `pos` under `parent` (the skeleton
    /// object by default).
    engine::Transform* Part(const std::string& name, engine::Vector3 pos, engine::Transform* parent = nullptr) {
        auto* o = engine::SceneObject::Create(name);
        o->transform()->SetParent(parent ? parent : caster->SkAni()->transform(), false);
        // Set after the parenting, so `pos` counts in the parent's space.
        o->transform()->SetLocalPosition(pos);
        return o->transform();
    }
    /// A bullet of the caster at `pos` with `selected` selected, then `element` started.
    BattleSkillBulletControl* Go(json element, const std::vector<CharacterContrBase*>& selected,
                                 engine::Vector3 pos = {0, 0, 0}) {
        // Message 5 holds the element back until the selection is filled; the broadcast below then
        // starts it.
        element["StarMsgIndex"] = 5;
        BattleSkillBulletControl* bullet = Start(json::array({element}), caster, pos);
        for (CharacterContrBase* c : selected) bullet->AddSelect(c);
        bullet->BroadcastListening(5);
        return bullet;
    }
    template <class T>
    static T* ActionOf(BattleSkillBulletControl* bullet) {
        // Looks at the first action alone, which is enough as Go starts one element; null when the
        // list is empty or the type differs.
        return bullet->ActionList.empty() ? nullptr : dynamic_cast<T*>(bullet->ActionList[0].get());
    }
    static void Frame() { engine::Loop::Step(Step); }

    CharacterActionControl* caster = nullptr;
};

TEST_F(PlacementTest, SetPosPutsTheBulletOnTheHitPointKeepingItsXWhenAsked) {
    for (bool forbidX : {true, false}) {
        CharacterActionControl* e = Enemy("e", {5, 0, 0});
        auto* hit = engine::SceneObject::Create("Hit")->transform();
        hit->SetParent(e->transform(), false);
        // Two units above the enemy's root, so a bullet put on the root instead would show up in
        // y.
        hit->SetPosition({5, 2, 0});
        e->AttackHitTrans = hit;
        BattleSkillBulletControl* bullet = Go(E("SetPosOfSelectSkillData", {{"ForbidX", forbidX}}), {e}, {1, 7, 0});
        // From (1, 7, 0), ForbidX takes over just the height and gives (1, 2, 0); without it the
        // bullet lands on (5, 2, 0).
        ExpectNear(bullet->transform()->position(), forbidX ? engine::Vector3{1, 2, 0} : engine::Vector3{5, 2, 0},
                   forbidX ? "x kept" : "on the hit point");
        EXPECT_EQ(passedOn, forbidX ? 1 : 2);
    }
}

TEST_F(PlacementTest, SetPosWaitsForTheFirstSelectedThenJumpsOnceAndStays) {
    // Start is used instead of Go so that the element runs while the selection is still empty.
    BattleSkillBulletControl* bullet = Start(json::array({E("SetPosOfSelectSkillData")}), caster, {1, 1, 0});
    EXPECT_EQ(passedOn, 1) << "it passes on while waiting";
    Frames(3);
    ExpectNear(bullet->transform()->position(), {1, 1, 0}, "nobody selected");

    CharacterActionControl* a = Enemy("a", {3, 0, 0});
    CharacterActionControl* b = Enemy("b", {4, 0, 0});
    // No frame runs between this and the check: joining the selection itself makes the bullet
    // jump.
    bullet->AddSelect(a);
    ExpectNear(bullet->transform()->position(), {3, 0, 0}, "jumped onto the first to join");
    // Neither the move of a nor the arrival of b may shift the bullet from (3, 0, 0), where a
    // stood when it joined.
    a->transform()->SetPosition({3.5f, 0, 0});
    bullet->AddSelect(b);
    Frames(3);
    ExpectNear(bullet->transform()->position(), {3, 0, 0}, "once only");
}

TEST_F(PlacementTest, SetPosFollowingSwitchesWhenTheFollowedOneLeavesTheSelection) {
    CharacterActionControl* a = Enemy("a", {3, 0, 0});
    CharacterActionControl* b = Enemy("b", {4, 1, 0});
    BattleSkillBulletControl* bullet = Go(E("SetPosOfSelectSkillData", {{"IsFloorSelectChange", true}}), {a, b});
    for (float x : {3.2f, 3.4f}) {
        a->transform()->SetPosition({x, 0, 0});
        Frame();
        ExpectNear(bullet->transform()->position(), {x, 0, 0}, "follows a");
    }
    // With a gone, b is the first selected. The bullet must reach it on the next frame, and the
    // later move of b shows that it is followed, not just jumped to.
    bullet->RemoveSelect(a);
    Frame();
    ExpectNear(bullet->transform()->position(), {4, 1, 0}, "b once a left");
    b->transform()->SetPosition({4.5f, 1, 0});
    Frame();
    ExpectNear(bullet->transform()->position(), {4.5f, 1, 0}, "follows b");
}

TEST_F(PlacementTest, SetBoneGlidesToTheEnemysHeightAndPassesOnOnArrival) {
    engine::Transform* hand = Part("Hand", {0, 0, 0});
    const engine::Vector3 startWorld = hand->position();
    CharacterActionControl* e = Enemy("e", {3, 2, 0});
    Go(E("SetBoneBySelectSkillData", {{"BoneName", "Hand"}, {"IsEndNext", true}}), {e});
    // The hand's own world x with the enemy's height 2, turned into the parent's local space
    // because the loop compares local positions.
    const engine::Vector3 goal = hand->parent()->InverseTransformPoint({startWorld.x, 2, 0});
    int frames = 0;
    // The limit of 50 frames makes a glide that never arrives fail at the height check below
    // instead of hanging.
    for (engine::Vector3 before = hand->localPosition(); !(hand->localPosition() == goal) && frames < 50; ++frames) {
        EXPECT_EQ(passedOn, 0) << "still gliding";
        Frame();
        const float moved = engine::Vector3::Distance(before, hand->localPosition());
        // The speed limit is 10 local units a second, so 1.25 in a frame of 0.125 s.
        EXPECT_LE(moved, 10 * Step + 1e-4f);
        before = hand->localPosition();
    }
    EXPECT_GT(frames, 1) << "a glide, not a jump";
    EXPECT_NEAR(hand->position().x, startWorld.x, 1e-4f) << "x kept";
    EXPECT_NEAR(hand->position().y, 2, 1e-4f);
    // The loop only checks that the element has not passed on before arrival; one frame later it
    // must have done so.
    Frame();
    EXPECT_EQ(passedOn, 1);
}

TEST_F(PlacementTest, SetBoneJumpsAtOnceAndNeverHeadsForAGoalOfAnEarlierUse) {
    engine::Transform* hand = Part("Hand", {0, 0, 0});
    const json jump = E("SetBoneBySelectSkillData", {{"BoneName", "Hand"}, {"IsSetTo", true}});
    CharacterActionControl* first = Enemy("first", {3, 2, 0});
    BattleSkillBulletControl* bullet = Go(jump, {first});
    // Checked without a frame in between, since IsSetTo replaces the glide with a jump.
    EXPECT_NEAR(hand->position().y, 2, 1e-4f) << "jumped at once";
    EXPECT_EQ(passedOn, 1);
    bullet->RecoveryDestroy();

    // The pooled action comes back with the old goal; nobody is selected now.
    hand->SetLocalPosition({0, 0, 0});
    const engine::Vector3 rest = hand->position();
    BattleSkillBulletControl* again = Go(jump, {});
    ASSERT_NE(ActionOf<SetBoneBySelectSkillAction>(again), nullptr);
    ExpectNear(hand->position(), rest, "stays until someone is selected");
    EXPECT_EQ(passedOn, 2);
    CharacterActionControl* second = Enemy("second", {3, -1, 0});
    // The height -1 differs from both the rest position and the earlier goal of 2, so heading for
    // the old goal would be noticed.
    again->AddSelect(second);
    EXPECT_NEAR(hand->position().y, -1, 1e-4f) << "to the character of this use";
}

TEST_F(PlacementTest, SetFromAniCirclesTheCentreTowardTheEnemyAndReturnsAtStop) {
    engine::Transform* centre = Part("Center", {0, 0, 0});
    // Starts far from OldPos, so the check at rest proves that the element moved the part to (1,
    // 0, 0).
    engine::Transform* part = Part("Part", {9, 9, 0});
    CharacterActionControl* e = Enemy("e", {-2, 6, 0});
    const engine::Vector3 oldPos{1, 0, 0};
    BattleSkillBulletControl* bullet = Go(E("SetFromAniToSelectSkillData", {{"CenterName", "Center"},
                                                                            {"TargetName", "Part"},
                                                                            {"OldPos", {{"x", 1}, {"y", 0}}}}),
                                          {e});
    auto* action = ActionOf<SetFromAniToSelectSkillAction>(bullet);
    ASSERT_NE(action, nullptr);
    ExpectNear(part->localPosition(), oldPos, "at rest first");
    EXPECT_NEAR(action->raduis, engine::Vector3::Distance(part->position(), centre->position()), 1e-5f);

    const engine::Vector3 d = (e->transform()->position() - centre->position()).normalized();
    // The point of the circle nearest the enemy. With a centre at (-2, 0, 0) and a radius of 1,
    // the enemy at (-2, 6, 0) would give (-2, 1, 0).
    const engine::Vector3 goal = centre->position() + d * action->raduis;
    for (int i = 0; i < 40 && !(part->position() == goal); ++i) {
        const engine::Vector3 before = part->position();
        Frame();
        const engine::Vector3 moved = part->position() - before;
        EXPECT_LE(moved.magnitude(), 0.3f + 1e-4f);
        // The dot product of two unit vectors above 0.9999 allows less than one degree between
        // them, so the part takes the straight line and not the arc.
        EXPECT_GT(engine::Vector3::Dot(moved.normalized(), (goal - before).normalized()), 0.9999f) << "straight on";
    }
    ExpectNear(part->position(), goal, "on the circle, on the enemy's side");

    // Stops this action while the bullet lives on. The extra frame afterwards shows that no update
    // handler is left to move the part.
    bullet->RemoveAction(action->Idx());
    ExpectNear(part->localPosition(), oldPos, "back at rest");
    Frame();
    ExpectNear(part->localPosition(), oldPos, "no longer moved");
}

TEST_F(PlacementTest, ChangeFromSelectedMakesTheCasterUnselectableAndUnhurt) {
    Start(json::array({E("ChangeFromSelectedSkillData")}), caster);
    EXPECT_FALSE(caster->IsCanSelected());
    const std::int64_t hp = caster->HP();
    caster->Attacked(30, nullptr, 0, false, false);
    caster->Attacked(-30, nullptr, 0, false, false);
    EXPECT_EQ(caster->HP(), hp);
    // The flag defaults to false in the first use; a second bullet with it set to true makes the
    // same caster selectable again.
    Start(json::array({E("ChangeFromSelectedSkillData", {{"IsCanSelected", true}})}), caster);
    EXPECT_TRUE(caster->IsCanSelected());
}

TEST_F(PlacementTest, SetDirecTurnsTheBulletsUpAxisTowardTheFirstSelected) {
    CharacterActionControl* e = Enemy("e", {4, 3, 0});
    BattleSkillBulletControl* bullet = Go(E("SetDirecToOneSelectElement"), {e}, {1, -1, 0});
    // From (1, -1, 0) to (4, 3, 0) is (3, 4, 0), so up is (0.6, 0.8, 0). Starting off the origin
    // tells this apart from the enemy's bare position, which would give (0.8, 0.6, 0).
    ExpectNear(bullet->transform()->up(), engine::Vector3{3, 4, 0}.normalized(), "up toward the enemy");
    EXPECT_EQ(passedOn, 1);
}
