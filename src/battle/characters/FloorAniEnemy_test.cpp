/*
 * Checks that a floor skeleton follows its character's animations and skins, and that subscribing
 * does not cut off a callback that was there before. The fixture loads a character whose two
 * skeletons overlap only in part, so each test can pick a name that one side lacks. Changes go in
 * through the character's own calls and are read back from the floor skeleton.
 */
#include <gtest/gtest.h>

#include "battle/FightTestKit.h"
#include "battle/characters/FloorAniEnemy.h"
#include "resources/RsLoadManager.h"

namespace {

/// An enemy whose child "Floor" carries a second skeleton with idle and walk (no attack)
/// and the skins "tou" and "floor".
class FloorAniEnemyTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // The character alone has "attack", "die" and the skin "body"; the floor alone has the
        // skin "floor". These gaps drive the checks for missing names.
        engine::AssetTestHooks::Add("Battle/FloorFighter", engine::Template::FromJson("FloorFighter", R"({
            "name": "Fighter", "components": [{"type": "CharacterActionControl"}], "children": [
              {"name": "Ani", "components": [{"type": "SkeletonPlayer", "skeleton": {"bones": [{"name": "root"}],
                "skins": ["tou", "body"], "animations": [{"name": "idle", "duration": 1}, {"name": "walk", "duration": 1},
                {"name": "attack", "duration": 0.5}, {"name": "die", "duration": 1}]}}]},
              {"name": "Floor", "components": [{"type": "FloorAniEnemy"}, {"type": "SkeletonPlayer", "skeleton": {
                "bones": [{"name": "root"}], "skins": ["tou", "floor"],
                "animations": [{"name": "idle", "duration": 1}, {"name": "walk", "duration": 1}]}}]}]})"));
        enemy = RsLoadManager::Instance().Get<CharacterActionControl>("Battle/FloorFighter");
        floor = enemy->transform()->Find("Floor")->gameObject()->GetComponent<FloorAniEnemy>();
    }
    CharacterActionControl* enemy = nullptr;
    FloorAniEnemy* floor = nullptr;
};

TEST_F(FloorAniEnemyTest, TheFloorCopyRepeatsWhatItsSkeletonHasAndKeepsItsAnimationOtherwise) {
    ASSERT_EQ(floor->ParentContr.get(), enemy) << "found on the parent node";
    engine::SkeletonPlayer* own = floor->SelfAni.get();
    ASSERT_NE(own, nullptr);
    // A battle speed other than 1 shows that both factors count: 2 × 1.5 = 3 below.
    Game().SetGameTimeScale(2);

    enemy->PlayAni("walk", true, false, 1.5f, nullptr);
    EXPECT_EQ(own->CurrentName(), "walk");
    EXPECT_FLOAT_EQ(own->timeScale, 3) << "the battle's speed times the parent's scale";
    // Had the copy taken this change, its time scale would be 2 × 1 = 2; the 3 kept from "walk"
    // shows that the whole change was skipped.
    enemy->PlayAni("attack", false, false, 1, nullptr);
    EXPECT_EQ(own->CurrentName(), "walk") << "a floor skeleton without the animation keeps its own";
    EXPECT_FLOAT_EQ(own->timeScale, 3);

    enemy->ChangeAniSkin("floor");
    EXPECT_EQ(own->skin(), "floor") << "the parent lacks it, the copy has it";
    enemy->ChangeAniSkin("body");
    EXPECT_EQ(own->skin(), "floor");
}

TEST_F(FloorAniEnemyTest, OtherMirrorsOfTheParentStillHearIt) {
    int before = 0;
    auto* second = RsLoadManager::Instance().Get<CharacterActionControl>("Battle/FloorFighter");
    // A plain assignment, so it replaces the callback that this character's own "Floor" child had
    // installed; the counter is now the one earlier callback.
    second->OnChangeAni = [&](int, const std::string&, bool, float) { ++before; };
    auto* copy = engine::SceneObject::Create("Copy");
    copy->transform()->SetParent(second->transform(), false);
    copy->AddComponent<engine::SkeletonPlayer>()->skeletonData = floor->SelfAni->skeletonData;
    // Added last, because its Awake looks for the parent character and the skeleton on its own
    // object, and wraps the counter set above.
    copy->AddComponent<FloorAniEnemy>();
    second->PlayAni("walk", true, false, 1, nullptr);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(copy->GetComponent<engine::SkeletonPlayer>()->CurrentName(), "walk");
}

}  // namespace
