/*
 * Checks how a parent system and its child "Spark" play, stop and end together, and what the stop
 * action then does to the object. The objects come from JSON built by Effect, so the reading of
 * the action's name is covered too. Time moves only through Loop::Step.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

/// A one-second system with a two-second child "Spark".
std::string Effect(const std::string& stopAction, bool loop = false) {
    return R"({"name": "Fx", "components": [{"type": "ParticleSystem", "duration": 1, "startLifetime": 0,
               "loop": )" +
           std::string(loop ? "true" : "false") + R"(, "stopAction": ")" + stopAction + R"("}],
               "children": [{"name": "Spark", "components": [
                 {"type": "ParticleSystem", "duration": 1.5, "startLifetime": 0.5}]}]})";
}

class ParticleSystemTest : public testing::EngineTest {
protected:
    SceneObject* Make(const std::string& json) {
        return Instantiate(AssetStore::Adopt(Template::FromJson("Fx", json)));
    }
    static ParticleSystem* Spark(SceneObject* o) {
        return o->transform()->Find("Spark")->gameObject()->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ChildrenPlayAndStopWithTheirParent) {
    SceneObject* o = Make(Effect("None"));
    auto* root = o->GetComponent<ParticleSystem>();
    root->Play();
    EXPECT_TRUE(Spark(o)->isPlaying());
    root->Stop();
    EXPECT_FALSE(Spark(o)->isPlaying());
    // Both systems are stopped at this point, so the child could only be playing if this call had
    // started it.
    root->Play(false);
    EXPECT_FALSE(Spark(o)->isPlaying()) << "a play without children leaves them";
}

TEST_F(ParticleSystemTest, TheStopActionFollowsTheEndOfTheWholeSystem) {
    struct Case {
        const char* action;
        bool active, alive;
    };
    // An unknown action name is expected to behave like "None".
    for (const Case& c : {Case{"None", true, true}, Case{"Disable", false, true}, Case{"Destroy", false, false},
                          Case{"Unknown", true, true}}) {
        SceneObject* o = Make(Effect(c.action));
        // The Ref tells whether the object still exists. After a destroy the raw pointers must not
        // be used, so the later checks read them only once the Ref has been tested.
        Ref<SceneObject> ref(o);
        auto* root = o->GetComponent<ParticleSystem>();
        root->Play();
        // 1.25 seconds is past the parent's span of 1 but short of the child's 1.5 + 0.5 = 2.
        Loop::Step(1.25);
        EXPECT_FALSE(root->isPlaying()) << c.action;
        EXPECT_TRUE(root->stopActionPending()) << c.action << ": the child still plays";
        EXPECT_TRUE(ref && o->IsActiveSelf()) << c.action;
        Loop::Step(1);
        // The step before brings the child to 2.25 seconds and ends it. If the parent was updated
        // ahead of the child in that step, it still saw the child playing, and it applies its
        // action only in this extra one.
        Loop::Step(0.01);
        ASSERT_EQ(static_cast<bool>(ref), c.alive) << c.action;
        if (ref) {
            EXPECT_EQ(o->IsActiveSelf(), c.active) << c.action;
            EXPECT_FALSE(root->stopActionPending()) << c.action;
        }
    }
}

TEST_F(ParticleSystemTest, StoppedOrLoopingSystemsKeepTheirObject) {
    SceneObject* stopped = Make(Effect("Destroy"));
    SceneObject* looping = Make(Effect("Destroy", true));
    Ref<SceneObject> a(stopped), b(looping);
    stopped->GetComponent<ParticleSystem>()->Play();
    looping->GetComponent<ParticleSystem>()->Play();
    // Half a second is inside the parent's span, so the Stop below comes before the natural end
    // and no action becomes pending.
    Loop::Step(0.5);
    stopped->GetComponent<ParticleSystem>()->Stop();
    // Long enough for several spans of the looping system, and for the stopped one to have ended
    // had it kept running.
    Loop::Step(5);
    EXPECT_TRUE(a && a->IsActiveSelf());
    ASSERT_TRUE(b);
    EXPECT_TRUE(looping->GetComponent<ParticleSystem>()->isPlaying());
}

}  // namespace
}  // namespace engine
