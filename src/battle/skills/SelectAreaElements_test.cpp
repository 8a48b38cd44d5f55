/*
 * Checks whom the area, camp, kind and ray elements select, when repeated checks run, and that the
 * elements pass on. The tests place characters around a bullet, start it with elements written as
 * JSON, and compare the names picked or the ordered log of additions and removals. Casters stand
 * far off at (20, 0, 0), so a pick near the origin shows that areas are measured from the bullet
 * and not from the caster.
 */
#include <algorithm>
#include <set>

#include "battle/skills/SelectTestKit.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Random.h"

namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

// For checks where the order of selection does not matter; tests that do care compare Picked
// directly.
Names Sorted(Names n) {
    std::sort(n.begin(), n.end());
    return n;
}

}  // namespace

TEST_F(SelectTest, CampMasksChooseTheGroupsOfTheShapeAndWholeCampChecks) {
    Enemy("enemy", {1, 0, 0});
    Enemy("soldier", {1, 1, 0}, CampTP::Player, CharacterTP::PlayerCall);
    Enemy("other", {-1, 0, 0}, CampTP::Other, CharacterTP::OtherCall);
    Role("role", {0, 1, 0});
    house->gameObject()->SetName("house");
    house->transform()->SetPosition({-1, -1, 0});
    // Both casters are outside the radius of 3 used below, yet they are candidates for the
    // whole-camp checks, which is why "ec" turns up in those results.
    CharacterActionControl* playerCaster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* enemyCaster = Enemy("ec", {20, 0, 0});

    const Names everyone{"enemy", "house", "other", "role", "soldier"};
    const Names playerCamp{"house", "role", "soldier"};
    struct Case {
        const char* type;
        CharacterContrBase* caster;
        json camp;
        Names selected;
    };
    // An empty object means the defaults: the side opposing the caster. IsSelectSelf turns to the
    // caster's own side, and with IsFloorSelfAttr false Attr decides instead. IsContansOther does
    // not simply add: it brings "other" in for the player's caster, but for an enemy caster with
    // IsSelectSelf the circle check has "other" without the flag and loses it with the flag.
    const std::vector<Case> cases = {
        {"SelectCircleCheckElement", playerCaster, json::object(), {"enemy"}},
        {"SelectCircleCheckElement", playerCaster, {{"IsContansOther", true}}, {"enemy", "other"}},
        {"SelectCircleCheckElement", enemyCaster, json::object(), playerCamp},
        {"SelectCircleCheckElement", enemyCaster, {{"IsSelectSelf", true}}, {"enemy", "other"}},
        {"SelectCircleCheckElement", enemyCaster, {{"IsSelectSelf", true}, {"IsContansOther", true}}, {"enemy"}},
        {"SelectCircleCheckElement", playerCaster, {{"IsFloorSelfAttr", false}, {"Attr", 8}}, everyone},
        {"SelectCircleCheckElement", playerCaster, {{"IsFloorSelfAttr", false}, {"Attr", 4}}, playerCamp},
        {"SelectedAllCampSkillData", playerCaster, json::object(), {"ec", "enemy"}},  // wherever they stand
        {"SelectedAllCampSkillData", playerCaster, {{"IsContansOther", true}}, {"ec", "enemy", "other"}},
        {"SelectedAllCampSkillData", enemyCaster, {{"IsSelectSelf", true}}, {"ec", "enemy"}},
        {"SelectedAllCampSkillData", enemyCaster, {{"IsSelectSelf", true}, {"IsContansOther", true}}, {"ec", "enemy"}},
        {"SelectedAllCampSkillData",
         playerCaster,
         {{"IsFloorSelfAttr", false}, {"Attr", 8}, {"IsSelectSelf", true}},
         {"other"}},
    };
    for (const Case& c : cases) {
        json fields = c.camp;
        // Set for the whole-camp checks too, where it must not limit anything: "ec" is picked from
        // 20 away.
        fields["Radius"] = 3;
        BattleSkillBulletControl* bullet = Start(json::array({E(c.type, fields)}), c.caster);
        EXPECT_EQ(Sorted(Picked(*bullet)), Sorted(c.selected))
            << c.type << " " << c.camp.dump() << " " << Name(c.caster);
        EXPECT_EQ(passedOn, 1);
        passedOn = 0;
    }
}

TEST_F(SelectTest, TheShapesTestTheHitPointAroundTheBulletOnThePlane) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* a = Enemy("a", {1.5f, 0, 5});  // depth plays no part
    CharacterActionControl* b = Enemy("b", {0, 1.5f, 0});
    CharacterActionControl* c = Enemy("c", {0, 3.5f, 0});
    (void)a, (void)b, (void)c;
    struct Case {
        json element;
        Names selected;
    };
    // The characters a and b are 1.5 away, to the right and up; c is 3.5 up. A rectangle of Hight
    // 3 from the bullet reaches b but not c. Started at (1, 1), it has b and c 1 beside its axis
    // and a 1 behind its start. A sector of 60 degrees spans 30 to each side of up; 200 spans 100
    // and so takes in a at 90. MinRadius 2 cuts out b.
    const std::vector<Case> cases = {
        {E("SelectCircleCheckElement", {{"Radius", 2}}), {"a", "b"}},
        {E("SelectCircleCheckElement", {{"Radius", 1}}), {}},
        // Up the bullet's axis from its local (0, 1): b at 0.5 and c at 2.5 ahead.
        {E("SelectRectCheckElement", {{"Hight", 3}, {"Wide", 1}, {"OffSetStartPos", {{"x", 0}, {"y", 1}}}}),
         {"b", "c"}},
        {E("SelectRectCheckElement", {{"Hight", 3}, {"Wide", 1}}), {"b"}},
        {E("SelectRectCheckElement", {{"Hight", 3}, {"Wide", 1}, {"OffSetStartPos", {{"x", 1}, {"y", 1}}}}), {}},
        {E("SelectSectorCheckElement", {{"Radius", 4}, {"Angle", 60}}), {"b", "c"}},
        {E("SelectSectorCheckElement", {{"Radius", 4}, {"Angle", 60}, {"MinRadius", 2}}), {"c"}},
        {E("SelectSectorCheckElement", {{"Radius", 4}, {"Angle", 200}}), {"a", "b", "c"}},
    };
    for (const Case& k : cases) {
        BattleSkillBulletControl* bullet = Start(json::array({k.element}), caster);
        // Only the picked names are sorted here, so the expected lists above must be written in
        // alphabetical order.
        EXPECT_EQ(Sorted(Picked(*bullet)), k.selected) << k.element.dump();
    }
}

TEST_F(SelectTest, RepeatedChecksRunTheirCountOfPassesAndAStopEndsThemForEveryKind) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* enemy = Enemy("e", {0, 1, 0});
    // One object carries the fields of all five kinds. The spacing of 0.5 s is 4 frames of 0.125
    // s.
    const json area = {{"Radius", 2}, {"Hight", 2}, {"Wide", 4}, {"Angle", 360}, {"TP", 16}, {"CheckSpaceTime", 0.5}};
    struct Timing {
        int count;
        std::vector<int> passFrames;  // frames of 0.125 s; the element is stopped at frame 13
    };
    for (const char* type : {"SelectCircleCheckElement", "SelectRectCheckElement", "SelectSectorCheckElement",
                             "SelectedAllCampSkillData", "SelectedByCharacterSkillData"}) {
        // Three passes fall on frames 0, 4 and 8. A count of 0 repeats until the stop at frame 13,
        // so 12 is its last pass; the loop runs on to frame 20 to show that none comes at 16 or
        // 20.
        for (const Timing& t : {Timing{3, {0, 4, 8}}, Timing{0, {0, 4, 8, 12}}}) {
            json fields = area;
            fields.update({{"CheckCount", t.count}, {"Idx", 4}});
            BattleSkillBulletControl* bullet = Start(json::array({E(type, fields)}), caster);
            // Each pass selects the enemy again after the test took it out.
            std::vector<int> passFrames;
            for (int frame = 0; frame <= 20; ++frame) {
                // Frame 0 is read before any time passes, as the first pass runs at the start
                // itself.
                if (frame) Frames(1);
                if (SelectGroups::IsSelected(*bullet, enemy)) {
                    passFrames.push_back(frame);
                    bullet->RemoveSelect(enemy);
                }
                if (frame == 13) bullet->RemoveAction(4);
            }
            EXPECT_EQ(passFrames, t.passFrames) << type << " " << t.count;
            // The element passes on once, however many passes it makes.
            EXPECT_EQ(passedOn, 1) << type;
            passedOn = 0;
            bullet->SkillActionEnd();
        }
    }
}

TEST_F(SelectTest, ARepeatedCheckTakesOutWhoWalkedOutWhoIsDeadAndWhoOthersAddedOutside) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* walker = Enemy("walker", {1, 0, 0});
    CharacterActionControl* dying = Enemy("dying", {-1, 0, 0});
    CharacterActionControl* outsider = Enemy("outsider", {4, 0, 0});
    CharacterActionControl* hidden = Enemy("hidden", {0, 1, 0});
    BattleSkillBulletControl* bullet = Start(
        json::array({E("SelectCircleCheckElement", {{"Radius", 2}, {"CheckCount", 0}, {"CheckSpaceTime", 0.25}})}),
        caster);
    EXPECT_EQ(changes, (Names{"+walker", "+dying", "+hidden"}));
    changes.clear();
    bullet->AddSelect(outsider);  // as another element would
    walker->transform()->SetPosition({3, 0, 0});
    dying->SetIsDead(true);
    hidden->SetIsCanSelected(false);
    // Two frames are the 0.25 s spacing, so exactly one more pass runs.
    Frames(2);
    // The first entry comes from the test's own AddSelect. The rest is the pass, removing in the
    // order of selection: the walker is now 3 away and the outsider 4, against a radius of 2.
    EXPECT_EQ(changes, (Names{"+outsider", "-walker", "-dying", "-outsider", "-hidden"}));
    EXPECT_TRUE(Picked(*bullet).empty());
    // The walker is back in reach and is selected again; the dead and the unselectable one stay
    // out although they never moved.
    walker->transform()->SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(Picked(*bullet), Names{"walker"});
}

TEST_F(SelectTest, AKindCheckSelectsMatchingKindsUpToItsCountOrDrawsThemAtRandom) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    Enemy("minion", {0, 0, 0});
    for (const char* n : {"boss1", "boss2", "boss3"}) Enemy(n, {5, 0, 0}, CampTP::Enemy, CharacterTP::Boss);
    Enemy("summon", {1, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);

    BattleSkillBulletControl* bullet =
        Start(json::array({E("SelectedByCharacterSkillData", {{"TP", 8}, {"SelectedCount", 2}})}), caster);
    EXPECT_EQ(Picked(*bullet), (Names{"boss1", "boss2"}));
    // Without SelectedCount all matches are taken, wherever they stand, the caster included.
    bullet = Start(json::array({E("SelectedByCharacterSkillData", {{"TP", 8 | 128}})}), caster);
    EXPECT_EQ(Picked(*bullet), (Names{"boss1", "boss2", "boss3", "pc", "summon"}));
    bullet = Start(json::array({E("SelectedByCharacterSkillData", {{"TP", 32 | 1}})}), caster);
    EXPECT_TRUE(Picked(*bullet).empty());

    // Random draws: two distinct bosses, whichever the seed.
    std::set<Names> seen;
    // Three pairs can be drawn from three bosses. Each seed must give a valid pair, and over 12
    // seeds more than one pair must appear, or the draw would not be random.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        bullet = Start(
            json::array({E("SelectedByCharacterSkillData", {{"TP", 8}, {"SelectedCount", 2}, {"IsRandom", true}})}),
            caster);
        Names picked = Sorted(Picked(*bullet));
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_NE(picked[0], picked[1]);
        EXPECT_EQ(picked[0].substr(0, 4), "boss");
        seen.insert(picked);
    }
    EXPECT_GT(seen.size(), 1u);

    // One candidate is chosen; none chooses nothing; either way the element passes on.
    passedOn = 0;
    bullet =
        Start(json::array({E("SelectedByCharacterSkillData", {{"TP", 16}, {"SelectedCount", 3}, {"IsRandom", true}})}),
              caster);
    EXPECT_EQ(Picked(*bullet), Names{"minion"});
    bullet =
        Start(json::array({E("SelectedByCharacterSkillData", {{"TP", 64}, {"SelectedCount", 3}, {"IsRandom", true}})}),
              caster);
    EXPECT_TRUE(Picked(*bullet).empty());
    EXPECT_EQ(passedOn, 2);
}

TEST_F(SelectTest, ARayPickReplacesTheSelectionWithTheFirstLiveCharacterItMeetsOnTheOpposingLayer) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* before = Enemy("before", {9, 9, 0});
    // Crossed only by the ray along the bullet's right axis, which meets the dead one first.
    CharacterActionControl* dead = Enemy("dead", {1.6f, 0, 0});
    CharacterActionControl* right = Enemy("right", {0.8f, 0, 0});
    // Its collider sits on a child, as on the templates.
    right->gameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    engine::SceneObject* body = engine::SceneObject::Create("Body");
    body->transform()->SetParent(right->transform(), false);
    body->SetLayer(right->gameObject()->layer());
    body->AddComponent<engine::BoxCollider>();
    // The ray along the up axis meets only a box that carries no character.
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->transform()->SetPosition({0, 1.2f, 0});
    crate->SetLayer(right->gameObject()->layer());
    crate->AddComponent<engine::BoxCollider>();
    // It stands on the up axis close to the bullet, but on the player's layer: the player's ray
    // must pass it by, and the enemy's ray further down must pick it.
    Enemy("ally", {0, 0.5f, 0}, CampTP::Player, CharacterTP::PlayerCall);
    dead->SetIsDead(true);
    ASSERT_EQ(engine::LayerMask::LayerToName(before->gameObject()->layer()), "Enemy");

    // The ray waits for message 5, so that a selection already exists when it is cast.
    BattleSkillBulletControl* bullet =
        Start(json::array({E("SelectRayElement", {{"RayLength", 4}, {"StarMsgIndex", 5}})}), caster);
    bullet->AddSelect(before);
    changes.clear();
    bullet->BroadcastListening(5);
    EXPECT_EQ(Picked(*bullet), Names{"right"});
    EXPECT_EQ(changes, Names{"+right"});  // the earlier pick left without a message
    EXPECT_EQ(passedOn, 1);

    // An enemy's ray looks for the player's layer; nothing in reach leaves it empty.
    CharacterActionControl* enemyCaster = Enemy("ec", {20, 0, 0});
    bullet = Start(json::array({E("SelectRayElement", {{"RayLength", 4}})}), enemyCaster);
    EXPECT_EQ(Picked(*bullet), Names{"ally"});
    // From (10, 10) nobody is within the length of 4; the element still passes on, which makes the
    // third count.
    bullet = Start(json::array({E("SelectRayElement", {{"RayLength", 4}})}), enemyCaster, {10, 10, 0});
    EXPECT_TRUE(Picked(*bullet).empty());
    EXPECT_EQ(passedOn, 3);
}

TEST_F(SelectTest, AnAreaElementWithAFieldOfTheWrongKindIsSkippedAsADesignerError) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    Enemy("e", {0, 2.5f, 0});
    // The first and the last element hold text where a number belongs, so one action and two error
    // lines remain. The middle one spans heights 1 to 3 and finds the enemy at 2.5; without its
    // offset it would end at 2 and miss.
    BattleSkillBulletControl* bullet =
        Start(json::array({E("SelectRectCheckElement", {{"Hight", 2}, {"Wide", 1}, {"OffSetStartPos", {{"x", "far"}}}}),
                           E("SelectRectCheckElement", {{"Hight", 2}, {"Wide", 1}, {"OffSetStartPos", {{"y", 1}}}}),
                           E("SelectCircleCheckElement", {{"Radius", "wide"}})}),
              caster);
    EXPECT_EQ(bullet->ActionList.size(), 1u);
    EXPECT_EQ(Picked(*bullet), Names{"e"});
    EXPECT_EQ(LinesWith("策划数据错误").size(), 2u);
}

// Removing "first" moves "second" into its place in the list, so a pass that walked the live list
// by position would step over "second".
TEST_F(SelectTest, ACharacterTakenOutOfItsListDuringAPassDoesNotHideTheNextOne) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* first = Enemy("first", {0, 0, 0});
    Enemy("second", {1, 0, 0});
    Enemy("third", {-1, 0, 0});
    // Built without starting, because the handler has to be attached before the first pass runs at
    // launch.
    BattleSkillBulletControl* bullet = Bullet(json::array({E("SelectCircleCheckElement", {{"Radius", 2}})}), caster);
    // A handler of the first selection takes it out of the enemy list, as a death would.
    bullet->AddSelectCallBack.Add([&](CharacterContrBase* c) {
        if (c == first) CharacterRefs::Remove(enemySide.EnemyList, first);
    });
    bullet->StartLauncher();
    // Leaving the enemy list does not undo the selection: "first" is still picked.
    EXPECT_EQ(Picked(*bullet), (Names{"first", "second", "third"}));
}
