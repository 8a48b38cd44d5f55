/*
 * Tests the AnimBundle routines by stepping the engine loop by hand: the waits when there are no
 * copies, the spawn rhythm and return of real copies, and the stop when the template is missing.
 * The fixture supplies a one-object coin template and a parent, and the tests watch the end flag,
 * the per-copy count and the parent's children.
 */
#include "ui/widgets/AnimBundle.h"

#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/core/Time.h"
#include "ui/testing/UiTestBase.h"

namespace {

using NuvoFramework::NuvoTool::AnimBundle;

class AnimBundleTest : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        // Registered under the very path the copy test passes as its template name, so the loader
        // can find it.
        engine::AssetTestHooks::Add("Prefabs/UI/Common/_Image_Coin",
                                    engine::Template::FromJson("_Image_Coin", R"({"name": "_Image_Coin"})"));
        parent = engine::SceneObject::Create("Parent")->transform();
    }
    /// Seconds of game time until `flag` turned true.
    double RunUntil(const bool& flag) {
        double t = 0;
        // Gives up after about 10 seconds, so a flag that is never set fails the caller's checks
        // instead of hanging the run.
        while (!flag && t < 10) {
            engine::Loop::Step(0.05);
            t += 0.05;
        }
        return t;
    }
    engine::Transform* parent = nullptr;
};

TEST_F(AnimBundleTest, NoCopiesWaitsThePauseAndTheFlightTime) {
    // Both forms pause for 0.3 s. The fixed-time form then waits its 0.5 s flight time, while the
    // speed form has no flight to wait for.
    struct Case {
        bool speedForm;
        double expected;
    } cases[] = {{false, 0.3 + 0.5}, {true, 0.3}};
    for (const Case& c : cases) {
        bool ended = false;
        int ones = 0;
        auto end = [&] { ended = true; };
        auto one = [&] { ++ones; };
        GameDriver::Instance()->StartRoutine(
            c.speedForm ? AnimBundle::IGenerateTargetUI1({0, 0, 0}, {1, 1, 0}, 0, 1, 0.5f, 3, "x", parent, one, end, 0.3f)
                        : AnimBundle::IGenerateTargetUI({0, 0, 0}, {1, 1, 0}, 0, 1, 0.5f, 0.5f, "x", parent, one, end,
                                                        0.3f));
        // Each wait may end a frame late (0.05 s steps), a wait of 0 takes one frame.
        const double took = RunUntil(ended);
        // The small tolerance absorbs the rounding from adding up 0.05 steps.
        EXPECT_GE(took, c.expected - 1e-6) << c.speedForm;
        EXPECT_LE(took, c.expected + 0.1 + 1e-6) << c.speedForm;
        EXPECT_EQ(ones, 0);
    }
}

TEST_F(AnimBundleTest, CopiesBurstOnePerFrameFlyAndReturn) {
    bool ended = false;
    int ones = 0;
    GameDriver::Instance()->StartRoutine(AnimBundle::IGenerateTargetUI1(
        {0, 0, 7}, {3, 4, 0}, 3, 1, 0.5f, 5, "Prefabs/UI/Common/_Image_Coin", parent, [&] { ++ones; },
        [&] { ended = true; }, 0.3f));
    // StartRoutine runs up to the first frame wait, so one copy exists before any step.
    EXPECT_EQ(parent->childCount(), 1) << "the first copy at once, the rest one per frame";
    engine::Loop::Step(0.01);
    EXPECT_EQ(parent->childCount(), 2);
    engine::Loop::Step(0.01);
    EXPECT_EQ(parent->childCount(), 3);
    // The 0.3 s pause is still running, so only burst tweens may be live; a flight would show
    // InExpo.
    for (auto& t : engine::TweenManager::Live()) EXPECT_EQ(t->ease(), engine::Ease::OutBack);
    // 1.5 seconds, well past the 0.3 s pause and the 0.5 s burst.
    engine::Loop::StepFrames(30, 0.05);
    // Burst targets lie on z 0 whatever the start's z.
    for (engine::Transform* c : parent->children()) EXPECT_EQ(c->position().z, 0);
    RunUntil(ended);
    EXPECT_TRUE(ended);
    // One call for each of the three copies, made after its bounce.
    EXPECT_EQ(ones, 3);
}

TEST_F(AnimBundleTest, MissingTemplateStopsWithoutTheEndCall) {
    bool ended = false;
    GameDriver::Instance()->StartRoutine(AnimBundle::IGenerateTargetUI(
        {0, 0, 0}, {1, 1, 0}, 2, 1, 0.5f, 0.5f, "Prefabs/UI/Common/None", parent, nullptr, [&] { ended = true; }, 0.3f));
    // Three seconds, far beyond the 0.8 s that a working flight would need after its spawns.
    engine::Loop::StepFrames(60, 0.05);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(Logged("AnimBundle: no copy of Prefabs/UI/Common/None"));
}

}  // namespace
