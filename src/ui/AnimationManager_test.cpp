/*
 * Checks the callback timing of Restart and how far each call reaches. The fixture builds small
 * scaling tweens under chosen roots, and the tests advance them by stepping the engine loop by
 * hand. Local scale shows the state of a tween: one when rewound, two when completed.
 */
#include "ui/AnimationManager.h"

#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"

namespace {

class AnimationManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Touches the singleton behind the delayed calls before a test steps the loop.
        TimeTools::Instance();
    }
    // Puts each tween on its own child object, so the scale of one cannot disturb another's.
    engine::TweenAnimation* Anim(engine::SceneObject* root, const char* id, float delay, float duration) {
        engine::SceneObject* o = engine::SceneObject::Create(id);
        o->transform()->SetParent(root->transform());
        auto* a = o->AddComponent<engine::TweenAnimation>();
        a->id = id;
        a->delay = delay;
        a->duration = duration;
        a->endValueV3 = {2, 2, 2};
        a->isIndependentUpdate = true;
        return a;
    }
};

TEST_F(AnimationManagerTest, RestartCallsBackAfterTheLongestOpenTween) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    Anim(root, "open", 0.2f, 0.3f);
    Anim(root, "open", 0.2f, 0.5f);
    // Longer than the 2 s limit of the loop below, so counting this other id in the wait would
    // fail the test.
    Anim(root, "close", 0, 3);
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    hidden->SetActive(false);
    Anim(hidden, "Show", 0, 1);
    auto anims = AnimationManager::GetAllAnim(root);
    ASSERT_EQ(anims.size(), 4u) << "inactive ones included";
    EXPECT_FALSE(anims[0]->autoPlay);
    EXPECT_FALSE(anims[0]->autoKill);

    int calls = 0;
    // The callback has already run when Restart returns, hence the check without a loop step.
    AnimationManager::Restart(anims, "fly", [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "no component carries the id";
    AnimationManager::Restart({}, "open", [&] { ++calls; });
    EXPECT_EQ(calls, 2);

    AnimationManager::Restart(anims, "open", [&] { ++calls; });
    double elapsed = 0;
    // The time limit ends the loop if the callback never comes.
    while (calls == 2 && elapsed < 2) {
        engine::Loop::Step(0.05);
        elapsed += 0.05;
    }
    EXPECT_EQ(calls, 3);
    // The tolerance covers rounding in the repeated additions of 0.05.
    EXPECT_GE(elapsed, 0.7 - 1e-6);
    // The bound allows 0.7 s, up to 0.1 s until the next tick and one 0.05 s step.
    EXPECT_LT(elapsed, 0.85) << "on the first 0.1 s tick after 0.7 s";
}

TEST_F(AnimationManagerTest, PauseAndStopReachEveryTweenWhileStopSelfFilters) {
    engine::SceneObject* mine = engine::SceneObject::Create("Mine");
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    auto* a = Anim(mine, "open", 0, 1);
    auto* b = Anim(other, "open", 0, 1);
    auto* c = Anim(mine, "close", 0, 1);
    auto anims = AnimationManager::GetAllAnim(mine);
    // Called for its side effect on b, whose auto-play and auto-kill it switches off; the list
    // itself is not needed.
    AnimationManager::GetAllAnim(other);
    a->Restart();
    b->Restart();
    c->Restart();
    engine::Loop::Step(0.1);
    AnimationManager::Pause(anims, "open");
    EXPECT_FALSE(b->IsPlaying()) << "another widget's tween of the same id";
    EXPECT_TRUE(c->IsPlaying());
    // Resumes b so that it has moved away from its start scale when the rewinds are checked.
    b->Play();
    engine::Loop::Step(0.3);
    // c is the only listed component with this id, so it returns to scale one while b keeps its
    // progress.
    AnimationManager::StopSelf(anims, "close");
    EXPECT_EQ(c->transform()->localScale(), engine::Vector3::one());
    EXPECT_NE(b->transform()->localScale(), engine::Vector3::one());
    // The list holds only components under "Mine", yet b under "Other" is rewound too.
    AnimationManager::Stop(anims, "open");
    EXPECT_EQ(b->transform()->localScale(), engine::Vector3::one());
    int done = 0;
    // Completes a alone: c is listed but has another id, so it stays rewound.
    AnimationManager::Complete(anims, "open", [&] { ++done; });
    EXPECT_EQ(a->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(c->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(done, 1);
}

}  // namespace
