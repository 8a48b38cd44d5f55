/*
 * Runs the animator and the particle system through the real loop, on an object instantiated from
 * a JSON template. Each test makes its own object with Make, steps the loop by chosen seconds and
 * checks what the components report.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

const char* kEffect = R"({
  "name": "Fx",
  "components": [
    {"type": "Animator", "defaultState": "Idle", "states": {"Idle": 0, "Reveal": 1.5}},
    {"type": "ParticleSystem", "duration": 1, "startLifetime": 0.5},
    {"type": "UIParticle", "scale": 2}
  ]
})";

class AnimatorTest : public testing::EngineTest {
protected:
    SceneObject* Make() {
        Template* t = AssetStore::Adopt(Template::FromJson("Fx", kEffect));
        return Instantiate(t);
    }
};

TEST_F(AnimatorTest, PlaysKnownStatesHoldsTheirEndAndRebindsToTheDefault) {
    SceneObject* o = Make();
    auto* a = o->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CurrentState(), "Idle");

    a->Play("Reveal");
    // Reveal lasts 1.5 seconds: the first step leaves it at 1.0, and the second would reach 2.0
    // but is held at 1.5.
    Loop::Step(1.0);
    EXPECT_FALSE(a->IsStateFinished());
    Loop::Step(1.0);
    EXPECT_TRUE(a->IsStateFinished());
    EXPECT_FLOAT_EQ(a->StateTime(), 1.5f);

    a->Play("Missing");
    EXPECT_EQ(a->CurrentState(), "Reveal");
    EXPECT_FALSE(LinesWith("\"Missing\" not found").empty());

    a->Rebind();
    EXPECT_EQ(a->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ParticlesPlayForDurationPlusLifetimeOnScaledTime) {
    SceneObject* o = Make();
    auto* p = o->GetComponent<ParticleSystem>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FLOAT_EQ(o->GetComponent<UIParticle>()->scale, 2);

    p->Play();
    // The play span is 1 + 0.5 = 1.5 seconds, so 1.2 falls short of it and 1.2 + 0.4 = 1.6 passes
    // it.
    Loop::Step(1.2);
    EXPECT_TRUE(p->isPlaying());
    Loop::Step(0.4);
    EXPECT_FALSE(p->isPlaying());

    p->Play();
    Time::SetTimeScale(0);
    // Five seconds would far outlast the 1.5 second span if the effect ran on unscaled time.
    Loop::Step(5);
    EXPECT_TRUE(p->isPlaying()) << "paused game time holds the effect";
    Time::SetTimeScale(1);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
}

}  // namespace
}  // namespace engine
