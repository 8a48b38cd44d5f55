// Elements that act on the house's storeys, and the homing one named after following.
#include <gtest/gtest.h>

#include <string>

#include "battle/skills/HouseFloorElements.h"
#include "battle/skills/SelectTestKit.h"
#include "battle/skills/SkinToFloorSkillElement.h"

namespace {

using nlohmann::json;

}  // namespace

/// A house of three storeys: anchors "Floor_1".."Floor_3" at x = -4 and heights 0, 2
/// and 4 under the build root, one fitment each.
class FloorTest : public SelectTest {
protected:
    // A power of two, so sums of steps stay exact in floating point: speed 4 moves 0.5 units a
    // step.
    static constexpr float Step = 0.125f;

    // Storeys are numbered from 1 but `pieces` from 0, so storey n is `pieces[n - 1]`. The pieces
    // sit half a unit above their anchors, at heights 0.5, 2.5 and 4.5, which lets a test tell a
    // piece's position from its anchor's.
    void SetUp() override {
        SelectTest::SetUp();
        engine::Transform* build = engine::SceneObject::Create("Build")->transform();
        houseSide.BuildRoot = build;
        for (int n = 1; n <= 3; ++n) {
            engine::Transform* anchor = engine::SceneObject::Create("Floor_" + std::to_string(n))->transform();
            anchor->SetParent(build, false);
            anchor->SetPosition({HouseX, 2.0f * (n - 1), 0});
            engine::Transform* piece = engine::SceneObject::Create("Piece" + std::to_string(n))->transform();
            piece->SetParent(build, false);
            piece->SetPosition({HouseX, 2.0f * (n - 1) + 0.5f, 0});
            houseSide.m_FloorAllFitment[n] = {piece};
            pieces.push_back(piece);
        }
        // Has to agree with the anchors and the fitment map, because the tests also address the
        // top storey by this count.
        houseSide.MaxFloor = houseSide.orgMaxFloor = 3;
        caster = Make(Walker, {2, 0, 0}, CampTP::Enemy);
    }
    /// `element` run at once by a bullet of the caster.
    BattleSkillBulletControl* Go(json element) { return Start(json::array({element}), caster); }
    // Lists the pieces' own active flags from the lowest storey up.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (engine::Transform* p : pieces) out.push_back(p->gameObject()->IsActiveSelf());
        return out;
    }
    // Hangs a movable handle under the caster's skeleton, where the skin elements look it up by
    // `BoneName`. The local position is set after parenting, so it is relative to the skeleton.
    engine::Transform* Handle(engine::Vector3 local) {
        engine::Transform* h = engine::SceneObject::Create("Hand")->transform();
        h->SetParent(caster->SkAni()->transform(), false);
        h->SetLocalPosition(local);
        return h;
    }

    std::vector<engine::Transform*> pieces;
    CharacterActionControl* caster = nullptr;
};

// With default fields the element hides the highest storey that is still shown, not the one at
// `MaxFloor`. That is why the same JSON run three times hides storeys 3, 2 and 1 in turn.
TEST_F(FloorTest, FloorActiveWalksDownTheShownStoreysAndIgnoresUnknownOnes) {
    const json hideTop = E("FloorActiveSkillData");
    Go(hideTop);
    Go(hideTop);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    Go(hideTop);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "the third from the top";
    // With `IsMax` off the storey is picked by number, so the middle one can return while its
    // neighbours stay hidden.
    Go(E("FloorActiveSkillData", {{"IsMax", false}, {"FloorNum", 2}, {"IsActive", true}}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));

    // One number below the range, one above it and one negative. The path "Build" does exist, so
    // the storey is the sole reason for the parenting step to do nothing.
    for (int unknown : {0, 4, -1}) {
        Go(E("FloorActiveSkillData", {{"IsMax", false}, {"FloorNum", unknown}, {"IsActive", true}}));
        Go(E("FloorParentSkillData", {{"IsMax", false}, {"FloorNum", unknown}, {"path", "Build"}}));
    }
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    // Three hides, one show and two elements for each of three unknown numbers make 10; a step
    // that stalled on a bad storey would lower the count.
    EXPECT_EQ(passedOn, 10) << "every step ends";
}

// The first two deletions take the count from 3 to 1 without ending the battle. The third removes
// the last storey, which must send `EndGame` once and leave the battle lost.
TEST_F(FloorTest, FloorNumDelOnTheLastStoreyKillsTheHouseOnce) {
    Game().GameIsStart = true;
    Go(E("FloorNumDelSkillData"));
    Go(E("FloorNumDelSkillData"));
    EXPECT_EQ(houseSide.MaxFloor, 1);
    EXPECT_EQ(Heard(BattleMsg::EndGame), 0);
    Go(E("FloorNumDelSkillData"));
    EXPECT_EQ(Heard(BattleMsg::EndGame), 1);
    EXPECT_FALSE(Game().IsSuccess);
    EXPECT_EQ(passedOn, 3);
}

// The carrier is a child of the caster and the crane stands at the scene root, so the two paths
// exercise both places that are searched.
TEST_F(FloorTest, FloorParentHandsTheStoreyToAnObjectBelowTheCasterOrInTheScene) {
    engine::Transform* carrier = engine::SceneObject::Create("Carrier")->transform();
    carrier->SetParent(caster->transform(), false);
    engine::Transform* crane = engine::SceneObject::Create("Crane")->transform();

    Go(E("FloorParentSkillData", {{"path", "Carrier"}}));
    EXPECT_EQ(pieces[2]->parent(), carrier) << "the top storey by count";
    // The height is 2 x 2 + 0.5. The carrier hangs under a caster at x 2, so an unchanged world
    // position shows that the move between parents was compensated.
    EXPECT_EQ(pieces[2]->position(), (engine::Vector3{HouseX, 4.5f, 0})) << "kept in place";
    Go(E("FloorParentSkillData", {{"path", "Crane"}, {"IsMax", false}, {"FloorNum", 1}}));
    EXPECT_EQ(pieces[0]->parent(), crane) << "found in the scene";

    // An unknown path must leave the storey under the build root, log the path and still end the
    // step.
    Go(E("FloorParentSkillData", {{"path", "Nowhere"}, {"IsMax", false}, {"FloorNum", 2}}));
    EXPECT_EQ(pieces[1]->parent(), houseSide.BuildRoot.get()) << "left with the house";
    EXPECT_TRUE(Logged(std::string(FloorParentSkillData::NoParentError) + "Nowhere"));
    EXPECT_EQ(passedOn, 3);
}

// The roles stand at heights 0 and 2, which places them on storeys 1 and 2. Removing storey 2 must
// take out `mid` alone, block its big skill and announce the new icon state.
TEST_F(FloorTest, FloorPlayerRemoveTakesTheRoleOfTheStoreyOutOfTheFight) {
    PlayerContr* low = Role("low", {HouseX, 0, 0});
    PlayerContr* mid = Role("mid", {HouseX, 2, 0});
    low->ID = 101;
    mid->ID = 105;
    playerSide.BattleToRole[0] = NuvoFramework::Persistent::RoleInfo(101);
    // The stored id is negative while the character's `ID` is 105. The icon event below must carry
    // -105, so it has to use the stored entry and not the character's own id.
    playerSide.BattleToRole[1] = NuvoFramework::Persistent::RoleInfo(-105);  // a hired role
    // Filled by reference from the listener, so it must stay alive for as long as events can
    // arrive.
    std::vector<CharacterContrBase::EventArgs> icons;
    mid->AddListening(CharacterEventTP::ChangeSkillIconState,
                      CharacterContrBase::EnemyActionEvent::Make(
                          [&](int, const CharacterContrBase::EventArgs& a) { icons.push_back(a); }));

    Go(E("FloorPlayerRemoveSkillData", {{"IsMax", false}, {"FloorNum", 2}}));
    ASSERT_EQ(playerSide.PlayerList.size(), 1u);
    EXPECT_EQ(playerSide.PlayerList[0].get(), low);
    EXPECT_TRUE(mid->IsStopBigSkill());
    ASSERT_EQ(icons.size(), 1u);
    ASSERT_EQ(icons[0].size(), 3u);
    EXPECT_EQ(std::any_cast<int>(icons[0][0]), -105);
    EXPECT_EQ(std::any_cast<std::string>(icons[0][1]), "Prefabs/UI/MainBattle/Stop");
    EXPECT_TRUE(std::any_cast<bool>(icons[0][2]));
    EXPECT_FALSE(low->IsStopBigSkill());

    // Storey 3 (the top by count) has no role; storey 2's role is already gone.
    Go(E("FloorPlayerRemoveSkillData"));
    // A second removal of the same storey finds nobody, so neither the player list nor the icon
    // events change.
    Go(E("FloorPlayerRemoveSkillData", {{"IsMax", false}, {"FloorNum", 2}}));
    EXPECT_EQ(playerSide.PlayerList.size(), 1u);
    EXPECT_EQ(icons.size(), 1u);
    EXPECT_EQ(passedOn, 3);
}

// `IsSetTo` makes the move happen within the start, so the positions are checked without stepping
// a frame.
TEST_F(FloorTest, SkinToFloorJumpsTheCasterAndItsHandleToTheStorey) {
    engine::Transform* hand = Handle({0.5f, 0.25f, 0.75f});
    Go(E("SkinToFloorSkillElement", {{"BoneName", "Hand"},
                                     {"IsSetTo", true},
                                     {"IsMax", false},
                                     {"FloorNum", 3},
                                     {"OffestPos", {{"x", 0.1}, {"y", 0.5}, {"z", 0.2}}}}));
    // The caster goes from x 2 to the house but keeps height 0; the climb to the storey is left to
    // the handle.
    EXPECT_EQ(caster->transform()->position(), (engine::Vector3{HouseX, 0, 0})) << "x only";
    // Storey 3 has its anchor at world height 4, while the handle is placed in its parent's space,
    // so the height is converted first.
    const float storeyY = hand->parent()->InverseTransformPoint({0, 4, 0}).y;
    // The offset is subtracted on each axis. x keeps the handle's own start, 0.5 - 0.1 = 0.4, but
    // z drops its start of 0.75 and becomes 0 - 0.2.
    EXPECT_EQ(hand->localPosition(), (engine::Vector3{0.4f, storeyY - 0.5f, -0.2f}));
    EXPECT_EQ(passedOn, 1);
}

// `IsEndNext` holds the next step back until the handle arrives, so the loop checks before each
// frame that nothing was passed on yet.
TEST_F(FloorTest, SkinToFloorGlidesAndPassesOnAtArrival) {
    engine::Transform* hand = Handle({0, 0, 0});
    Go(E("SkinToFloorSkillElement", {{"BoneName", "Hand"}, {"IsEndNext", true}, {"MoveSpeed", 4}}));
    const float goalY = hand->parent()->InverseTransformPoint({0, 4, 0}).y;
    int frames = 0;
    // The exact comparison can end the loop because arrival puts the handle on the goal itself;
    // the limit of 100 stops a glide that never gets there.
    while (hand->localPosition().y != goalY && frames < 100) {
        EXPECT_EQ(passedOn, 0);
        engine::Loop::Step(Step);
        ++frames;
    }
    // A step covers 4 x 0.125 = 0.5 units and a partial last step counts whole: a distance of 3.8
    // would take 8 frames.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(std::abs(goalY) / (4 * Step))));
    // One more frame is run before the check, since the pass may come on the frame after arrival.
    engine::Loop::Step(Step);
    EXPECT_EQ(passedOn, 1);
}

// One case lacks the handle and the other names storey 9 of 3. Either failure must cancel the
// whole move, so both the caster's x and the handle are compared with their starting values.
TEST_F(FloorTest, SkinToFloorWithoutHandleOrStoreyLogsAndEndsTheStepUntouched) {
    struct Case {
        const char* name;
        json fields;
        std::string log;
    } cases[] = {
        {"no handle", {{"BoneName", "Nope"}, {"IsSetTo", true}}, "路径错误：Nope"},
        {"no storey", {{"BoneName", "Hand"}, {"IsMax", false}, {"FloorNum", 9}}, "楼层错误：9"},
    };
    engine::Transform* hand = Handle({0.5f, 0.5f, 0});
    int ends = 0;
    for (const Case& k : cases) {
        Go(E("SkinToFloorSkillElement", k.fields));
        // Several frames are run so that a glide started in spite of the error would show.
        for (int i = 0; i < 3; ++i) engine::Loop::Step(Step);
        EXPECT_TRUE(Logged(k.log)) << k.name;
        EXPECT_EQ(caster->transform()->position().x, 2) << k.name;
        EXPECT_EQ(hand->localPosition(), (engine::Vector3{0.5f, 0.5f, 0})) << k.name;
        // Both cases share one fixture, so the count grows by one per case.
        EXPECT_EQ(passedOn, ++ends) << k.name;
    }
}

// Runs first without a target, then with one, on the same bullet, which shows that the target is
// looked up again each frame.
TEST_F(FloorTest, FloorTargetHomesInOnTheCastersTargetOnly) {
    caster->SetTargetCharacter(nullptr);
    BattleSkillBulletControl* bullet = Start(json::array({E("FloorTargetSkillData", {{"FloorSpeed", 4}})}), caster);
    for (int i = 0; i < 3; ++i) engine::Loop::Step(Step);
    EXPECT_EQ(bullet->transform()->position(), (engine::Vector3{0, 0, 0})) << "no target";
    // The step is passed on at its start although the homing goes on, as the moves below show.
    EXPECT_EQ(passedOn, 1);

    CharacterActionControl* e = Enemy("e", {1.2f, 0, 0}, CampTP::Player);
    caster->SetTargetCharacter(e);
    // The enemy stands at height 0; the extra 0.5 is the default `YOffset`.
    const engine::Vector3 goal{1.2f, 0.5f, 0};
    const engine::Vector3 dir = goal.normalized();
    engine::Loop::Step(Step);
    EXPECT_EQ(bullet->transform()->position(), dir * 0.5f);
    engine::Loop::Step(Step);
    EXPECT_EQ(bullet->transform()->position(), dir * 1.0f);
    engine::Loop::Step(Step);
    // The goal is 1.3 units away and a step covers 0.5, so the third step would reach 1.5 and is
    // cut back to the goal.
    EXPECT_EQ(bullet->transform()->position(), goal) << "put on the target when a step passes it";
}
