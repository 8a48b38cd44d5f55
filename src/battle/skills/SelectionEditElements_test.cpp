/*
 * Tests elements that edit a running bullet's selection, by removing characters or by following
 * the nearest enemy, and one that sends a message. Most tests go through Edit, which starts the
 * bullet, fills its selection and then broadcasts message 5 to start the element. Results are read
 * from Picked, from the recorded changes and from passedOn, which counts message 9.
 */
#include "battle/skills/ContinuousSelectionSkillData.h"
#include "battle/skills/SelectTestKit.h"

namespace {

using nlohmann::json;

}  // namespace

class SelectionEditTest : public SelectTest {
protected:
    /// A bullet of `caster` with `selected` selected, then `element` started on 5.
    BattleSkillBulletControl* Edit(json element, const std::vector<CharacterContrBase*>& selected,
                                   CharacterContrBase* caster) {
        // Replaces the start message 0 that E fills in, so the element waits for the broadcast
        // below and meets a selection that is already filled.
        element["StarMsgIndex"] = 5;
        BattleSkillBulletControl* bullet = Bullet(json::array({element}), caster);
        bullet->StartLauncher();
        for (CharacterContrBase* c : selected) bullet->AddSelect(c);
        // Drops the "+name" entries of the setup, leaving only what the element itself causes.
        changes.clear();
        bullet->BroadcastListening(5);
        return bullet;
    }
    std::vector<CharacterContrBase*> Five() {
        std::vector<CharacterContrBase*> out;
        for (int i = 0; i < 5; ++i) out.push_back(Enemy("e" + std::to_string(i), {static_cast<float>(i), 0, 0}));
        return out;
    }
};

TEST_F(SelectionEditTest, RemoveCountDropsTheFirstWithMessagesOrAllSilently) {
    struct Case {
        int count;
        std::vector<std::string> changes, left;
    };
    // With five selected, 2 drops e0 and e1 with a message each, 5 and 0 empty the selection
    // without messages, and -1 leaves it as it was.
    for (const Case& c : std::vector<Case>{{2, {"-e0", "-e1"}, {"e2", "e3", "e4"}},
                                           {5, {}, {}},
                                           {0, {}, {}},
                                           {-1, {}, {"e0", "e1", "e2", "e3", "e4"}}}) {
        BattleSkillBulletControl* bullet = Edit(E("RemoveAllSelectElement", {{"RemoveCount", c.count}}), Five(), nullptr);
        EXPECT_EQ(changes, c.changes) << c.count;
        EXPECT_EQ(Picked(*bullet), c.left) << c.count;
        engine::Destroy(bullet->gameObject());
        Frames(1);
    }
}

TEST_F(SelectionEditTest, RemovedKindsLeaveSilentlyAndAreRefusedWhileActive) {
    CharacterActionControl* guard = Enemy("guard", {1, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* boss1 = Enemy("boss1", {2, 0, 0}, CampTP::Enemy, CharacterTP::Boss);
    CharacterActionControl* boss2 = Enemy("boss2", {3, 0, 0}, CampTP::Enemy, CharacterTP::Boss);
    CharacterActionControl* late = Enemy("late", {4, 0, 0}, CampTP::Enemy, CharacterTP::Boss);
    // The mask covers Boss but not PlayerCall, so of the three selected only guard stays.
    BattleSkillBulletControl* bullet =
        Edit(E("RemoveSelectedByTypeSkillData", {{"CharacterType", 280}}), {boss1, boss2, guard}, nullptr);
    EXPECT_EQ(Picked(*bullet), std::vector<std::string>{"guard"});
    EXPECT_EQ(changes, std::vector<std::string>{});
    // late is a Boss that was not selected when the element started, so its refusal shows that the
    // filter also acts on later additions.
    bullet->AddSelect(late);
    EXPECT_EQ(Picked(*bullet), std::vector<std::string>{"guard"});
    bullet->RemoveAction(0);
    bullet->AddSelect(late);
    EXPECT_EQ(Picked(*bullet), (std::vector<std::string>{"guard", "late"})) << "the filter goes with the element";
}

TEST_F(SelectionEditTest, ContinuousSelectionFollowsTheNearestEnemyInReachAndLetsGoOfTheDead) {
    PlayerContr* role = Role("role", {0, 0, 0});
    role->MaxAttackRange = 3;
    BattleSkillBulletControl* bullet =
        Edit(E("ContinuousSelectionSkillData", {{"IsSelectedNext", true}}), {}, role);
    bullet->CampType = CampTP::Player;
    Frames(2);
    EXPECT_EQ(passedOn, 0) << "nothing in reach";
    // far is created before near, so picking near shows that distance decides and not the order of
    // creation.
    CharacterActionControl* far = Enemy("far", {2.5f, 0, 0});
    CharacterActionControl* near = Enemy("near", {1, 0, 0});
    Frames(1);
    EXPECT_EQ(Picked(*bullet), std::vector<std::string>{"near"});
    EXPECT_EQ(passedOn, 1);
    // The blow is large enough to kill near. far, at 2.5, is still within the range of 3 and takes
    // its place.
    role->AttackCharacter(100000, near, 0, false, false);
    Frames(1);
    EXPECT_EQ(Picked(*bullet), std::vector<std::string>{"far"});
    EXPECT_EQ(passedOn, 1) << "passes on once";
    (void)far;
}

TEST_F(SelectionEditTest, ContinuousSelectionEndingAtItsFirstPickFollowsNoOneElseWhenEverThePickCame) {
    // The first pick can come from the start broadcast inside Edit or from a later frame; ending
    // the selection must work on both paths.
    for (bool inReachAtStart : {true, false}) {
        SCOPED_TRACE(inReachAtStart ? "first pick at the start" : "first pick later");
        PlayerContr* role = Role("role", {0, 0, 0});
        role->MaxAttackRange = 3;
        CharacterActionControl* first = inReachAtStart ? Enemy("first", {1, 0, 0}) : nullptr;
        BattleSkillBulletControl* bullet =
            Edit(E("ContinuousSelectionSkillData", {{"IsSelectedEnd", true}}), {}, role);
        bullet->CampType = CampTP::Player;
        Frames(1);
        if (!first) {
            first = Enemy("first", {1, 0, 0});
            Frames(1);
        }
        ASSERT_EQ(Picked(*bullet), std::vector<std::string>{"first"});
        role->AttackCharacter(100000, first, 0, false, false);
        // At x = 2 second is within the range of 3, so a follower that was still active would pick
        // it during these frames.
        CharacterActionControl* second = Enemy("second", {2, 0, 0});
        Frames(3);
        EXPECT_EQ(Picked(*bullet), std::vector<std::string>{}) << "the selection ended with its first pick";
        // Kills second before the next round, which needs to start with no living enemy in reach.
        role->AttackCharacter(100000, second, 0, false, false);
        engine::Destroy(bullet->gameObject());
        Frames(1);
    }
}

TEST_F(SelectionEditTest, ContinuousSelectionInAnEnemyCastLogsEveryFrameAndSelectsNothing) {
    CharacterActionControl* caster = Enemy("caster", {0, 0, 0});
    Enemy("victim", {1, 0, 0});
    BattleSkillBulletControl* bullet = Edit(E("ContinuousSelectionSkillData"), {}, caster);
    Frames(3);
    // The broadcast in Edit gives one line and the three frames one each: 1 + 3 = 4.
    EXPECT_EQ(LinesWith(ContinuousSelectionSkillData::NotPlayerError).size(), 4u) << "once at the start, then every frame";
    EXPECT_EQ(Picked(*bullet), std::vector<std::string>{});
}

TEST_F(SelectionEditTest, ARecycledFollowerNoLongerHearsItsTargetDie) {
    PlayerContr* role = Role("role", {0, 0, 0});
    role->MaxAttackRange = 3;
    CharacterActionControl* near = Enemy("near", {1, 0, 0});
    BattleSkillBulletControl* bullet = Edit(E("ContinuousSelectionSkillData"), {}, role);
    // No frame has run yet, so this pick comes from the start broadcast itself.
    ASSERT_EQ(Picked(*bullet), std::vector<std::string>{"near"});
    bullet->SkillActionEnd();
    // A handler left on near would call into an action that has already ended.
    EXPECT_EQ(near->DieCallBack.Count(), 0u);
}

TEST_F(SelectionEditTest, DestroyBallisticSendsItsMessageWithoutArguments) {
    std::vector<std::size_t> heard;
    // This bullet has no elements of its own; the action under test comes from a second skill and
    // is started on it by hand.
    BattleSkillBulletControl* bullet = Bullet(json::array(), nullptr);
    bullet->StartLauncher();
    bullet->AddListening(12, BattleSkillBulletControl::MsgEvent::Make(
                                 [&](int, const BattleSkillBulletControl::ObjArray& args) { heard.push_back(args.size()); }));
    masters.push_back(BattleSkillData::FromJson(
        {{"ConfigId", 78},
         {"LauncherData",
          {{"SkillBullet", {{"SkillElements", json::array({E("DestroyBallisticSkillData", {{"Index", 12}})})}}}}}},
        "test"));
    auto action = masters.back()->LauncherData.SkillBullet.SkillElements.at(0)->GetAction();
    action->StartAction(bullet);
    // Message 0 starts the element and carries two arguments. The single 0 in heard shows that
    // message 12 came once and that these arguments were not handed on.
    bullet->BroadcastListening(0, {1, 2});
    EXPECT_EQ(heard, std::vector<std::size_t>{0});
    EXPECT_EQ(passedOn, 1);
    // The test obtained the action itself, outside the bullet's element list, so it also gives it
    // back.
    action->RecoveryDestroy();
}
