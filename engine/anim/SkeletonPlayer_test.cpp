/*
 * Steps skeleton players by hand with `Advance` and checks what their handlers hear, so no frame
 * loop or real clock is involved. The playback tests start from `Make`, whose copy already plays
 * "idle" on track 0. Handlers push into local lists or counters, and the tests compare these with
 * `firedEvents`, which grows over the player's whole life. Notices raised inside a handler wait
 * until it returns, and several expected orders rest on that. The last tests cover skins, bones,
 * refused skeleton data and material ownership.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Material.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// The times are picked for the steps below: "blink" lies halfway through a one-second lap, and
// "last" sits exactly on the end of "attack", so a one-shot must include its end time to fire it.
// The bone offsets add up along the parents: "tip" stands at (1 + 0.5, 2 + 0) = (1.5, 2) from the
// root.
const char* kRole = R"({
  "name": "Role",
  "components": [{"type": "SkeletonPlayer", "animation": "idle", "skeleton": {
    "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "position": [1, 2]},
              {"name": "tip", "parent": "hand", "position": [0.5, 0]}],
    "slots": [{"name": "body", "bone": "root", "color": [1, 0.5, 0.5, 1]}],
    "skins": ["tou", "tou2"],
    "animations": [
      {"name": "idle", "duration": 1, "events": [{"name": "blink", "time": 0.5}]},
      {"name": "attack", "duration": 0.4, "events": [{"name": "hit", "time": 0.2}, {"name": "last", "time": 0.4}]}
    ]}}]
})";

class SkeletonPlayerTest : public testing::EngineTest {
protected:
    // Parses the template and hands it to the store on each call, then returns the player of a
    // fresh copy.
    SkeletonPlayer* Make() {
        Template* t = AssetStore::Adopt(Template::FromJson("Role", kRole));
        return Instantiate(t)->GetComponent<SkeletonPlayer>();
    }
};

TEST_F(SkeletonPlayerTest, LoopingEntryFiresEventsInTheirFrameAndCompletesEachLap) {
    SkeletonPlayer* s = Make();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->valid());
    EXPECT_EQ(s->CurrentName(), "idle");
    int completes = 0;
    s->GetCurrent(0)->complete.Add([&](TrackPlay&) { ++completes; });

    // The steps reach 0.4, 0.6, 1.1 and 1.6 seconds: before "blink" at 0.5, past it, past the
    // lap's end at 1, then past the second lap's "blink" at 1.5.
    s->Advance(0.4f);
    EXPECT_TRUE(s->firedEvents().empty());
    s->Advance(0.2f);
    EXPECT_EQ(s->firedEvents(), std::vector<std::string>{"blink"});
    s->Advance(0.5f);
    EXPECT_EQ(completes, 1);
    s->Advance(0.5f);
    EXPECT_EQ(s->firedEvents().size(), 2u);
    // A huge step stands for a lap or two, not hundreds.
    s->Advance(500);
    // One lap had completed before the step, so 500 seconds of a one-second loop may add two
    // completes at most.
    EXPECT_LE(completes, 3);
}

TEST_F(SkeletonPlayerTest, OneShotCompletesOnceHoldsAndMayChainTheNextAnimation) {
    SkeletonPlayer* s = Make();
    std::vector<std::string> order;
    TrackPlay* idle = s->GetCurrent(0);
    // These handlers must be in place before `SetAnimation`, because the replaced entry hears
    // interrupt and end during that call.
    idle->interrupt.Add([&](TrackPlay&) { order.push_back("idle interrupt"); });
    idle->end.Add([&](TrackPlay&) { order.push_back("idle end"); });
    TrackPlay* attack = s->SetAnimation(0, "attack", false);
    ASSERT_NE(attack, nullptr);
    // The handler itself replaces "attack". Its end notice is queued behind the running complete,
    // so "handler returns" comes before "attack end", and the start of "idle" follows last.
    attack->complete.Add([&](TrackPlay&) {
        order.push_back("attack complete");
        // Chained from the handler; its start comes after this handler returns, so a
        // handler added here still hears it.
        s->SetAnimation(0, "idle", true)->start.Add([&](TrackPlay&) { order.push_back("idle start"); });
        order.push_back("handler returns");
    });
    attack->end.Add([&](TrackPlay&) { order.push_back("attack end"); });
    EXPECT_EQ(order, (std::vector<std::string>{"idle interrupt", "idle end"}));

    order.clear();
    // One step of 1 second covers the whole 0.4-second animation, so both events and the complete
    // fall into a single delivery.
    s->Advance(1);
    EXPECT_EQ(s->firedEvents(), (std::vector<std::string>{"hit", "last"}));
    EXPECT_EQ(order, (std::vector<std::string>{"attack complete", "handler returns", "attack end", "idle start"}));
    EXPECT_EQ(s->CurrentName(), "idle");
}

TEST_F(SkeletonPlayerTest, AThrowingHandlerLeavesTheLaterNoticesToTheNextDelivery) {
    SkeletonPlayer* s = Make();
    TrackPlay* attack = s->SetAnimation(0, "attack", false);
    int completes = 0;
    attack->complete.Add([&](TrackPlay&) { ++completes; });
    // Throws for "hit" alone, so "last" and the complete are still queued behind it when the
    // exception leaves `Advance`.
    s->onEvent.Add([](TrackPlay&, const std::string& name) {
        if (name == "hit") throw std::runtime_error("hit");
    });
    EXPECT_THROW(s->Advance(1), std::runtime_error);
    // "hit" is on record although its handler threw: an event counts as fired before its handlers
    // run.
    EXPECT_EQ(s->firedEvents(), std::vector<std::string>{"hit"});
    EXPECT_EQ(completes, 0);
    // The entry has ended: the step raises nothing new and hands over what was left.
    s->Advance(0.1f);
    EXPECT_EQ(s->firedEvents(), (std::vector<std::string>{"hit", "last"}));
    EXPECT_EQ(completes, 1);
}

// An entry given up is reused by a later animation: it starts as a new one would, and
// what was said to its earlier animation never reaches the new one.
TEST_F(SkeletonPlayerTest, AReusedEntryStartsClean) {
    SkeletonPlayer* s = Make();
    std::vector<std::string> heard;
    TrackPlay* attack = s->SetAnimation(0, "attack", true);
    // The scale and the four handlers are leftovers planted on purpose; any that survived the
    // reuse would show in the checks below.
    attack->timeScale = 3;
    for (TrackPlay::Event* event : {&attack->start, &attack->interrupt, &attack->complete, &attack->end})
        event->Add([&](TrackPlay& e) { heard.push_back("old " + e.animationName); });
    s->Advance(0.3f);
    s->SetAnimation(0, "idle", true);
    // Drops what the first play rightly reported, such as its interrupt and end, so that whatever
    // is heard from here on came from a stale handler.
    heard.clear();
    TrackPlay* again = s->SetAnimation(0, "attack", false);
    ASSERT_EQ(again, attack) << "the entry given up first is reused";
    EXPECT_EQ(again->animationName, "attack");
    EXPECT_FALSE(again->loop);
    EXPECT_EQ(again->timeScale, 1);
    EXPECT_EQ(again->trackTime, 0);
    EXPECT_EQ(again->duration, 0.4f);
    int completes = 0;
    again->complete.Add([&](TrackPlay&) { ++completes; });
    // The list also holds the first play's events, so the new ones are cut off from this length
    // on.
    const std::vector<std::string> before = s->firedEvents();
    // The steps reach 0.3, 0.6 and 0.9 seconds: the first passes "hit" at 0.2, the second passes
    // the end at 0.4, and the third finds the entry finished.
    for (int i = 0; i < 3; ++i) s->Advance(0.3f);
    std::vector<std::string> events(s->firedEvents().begin() + static_cast<std::ptrdiff_t>(before.size()),
                                    s->firedEvents().end());
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "last"})) << "played once, at its own speed";
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(heard.empty());

    // An entry still held by a notice in flight is not taken: a handler that chains the
    // next animation from an end gets a fresh entry.
    TrackPlay* chained = nullptr;
    TrackPlay* current = s->GetCurrent(0);
    current->end.Add([&](TrackPlay& ended) {
        chained = s->SetAnimation(0, "idle", true);
        EXPECT_NE(chained, &ended);
    });
    // Ending the current entry runs the handler above within this call, and that handler puts
    // "idle" over the "attack" just set. The chained entry is therefore the one left on the track.
    s->SetAnimation(0, "attack", false);
    ASSERT_NE(chained, nullptr);
    EXPECT_EQ(s->GetCurrent(0), chained);
    EXPECT_EQ(s->CurrentName(), "idle");
}

TEST_F(SkeletonPlayerTest, NonLoopingEntryHoldsItsLastFrameWithoutCompletingAgain) {
    SkeletonPlayer* s = Make();
    // Using track 1 grows the track list to two, while `CurrentName` keeps answering for track 0.
    TrackPlay* attack = s->SetAnimation(1, "attack", false);
    int completes = 0;
    attack->complete.Add([&](TrackPlay&) { ++completes; });
    // This step passes the end at 0.4 and completes the entry; the next one must add no second
    // complete.
    s->Advance(0.5f);
    s->Advance(0.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(s->TrackCount(), 2);
    EXPECT_EQ(s->CurrentName(), "idle");
}

TEST_F(SkeletonPlayerTest, UnknownNamesAnswerNullOrFalseAndKeepTheState) {
    SkeletonPlayer* s = Make();
    // An unknown name and a negative track both give null, and neither disturbs the "idle" already
    // playing.
    EXPECT_EQ(s->SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(s->SetAnimation(-1, "idle", true), nullptr);
    EXPECT_TRUE(Logged("no animation \"fly\""));
    EXPECT_EQ(s->CurrentName(), "idle");
    EXPECT_FALSE(s->SetSkin("dan4"));
    EXPECT_EQ(s->skin(), "");
    EXPECT_EQ(s->SlotColor("none"), nullptr);
    EXPECT_FALSE(s->BoneWorldPosition("none"));
}

TEST_F(SkeletonPlayerTest, SkinResetsSlotsAndBonesFollowTheMirroredTransform) {
    SkeletonPlayer* s = Make();
    // Writes through the returned pointer into the live slot colour. The skin change must bring
    // back the template's colour, alpha 1 and green 0.5, not plain white.
    s->SlotColor("body")->a = 0.2f;
    ASSERT_TRUE(s->SetSkin("tou2"));
    EXPECT_EQ(s->SlotColor("body")->a, 1);
    EXPECT_EQ(s->SlotColor("body")->g, 0.5f);

    // A local scale of -1 on x mirrors the setup position (1.5, 2) into (-1.5, 2).
    s->transform()->SetLocalScale({-1, 1, 1});
    const auto tip = s->BoneWorldPosition("tip");
    ASSERT_TRUE(tip);
    EXPECT_FLOAT_EQ(tip->x, -1.5f);
    EXPECT_FLOAT_EQ(tip->y, 2);
}

TEST_F(SkeletonPlayerTest, InitializeKeepsAValidStateUnlessOverwritten) {
    SkeletonPlayer* s = Make();
    s->SetAnimation(0, "attack", false);
    // Does nothing on a valid player, so "attack" stays; the overwriting call below rebuilds and
    // plays the starting animation again.
    s->Initialize(false);
    EXPECT_EQ(s->CurrentName(), "attack");
    s->Initialize(true);
    EXPECT_EQ(s->CurrentName(), "idle");
}

TEST_F(SkeletonPlayerTest, BrokenSkeletonFilesAreRefusedWithTheirReason) {
    // The texts are well-formed JSON, so parsing succeeds and the refusal comes from
    // `SkeletonData::FromJson`.
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "unknown parent"},
        {R"({"slots": [{"name": "s", "bone": "x"}]})", "unknown bone"},
        {R"({"animations": [{"name": "a", "duration": -1}]})", "negative duration"},
        {R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})", "duplicate"},
        {R"({"animations": [{"name": "a"}]})", "duration"},
        {R"([1, 2])", "not an object"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkeletonData::FromJson(nlohmann::json::parse(c.json), "t"), nullptr) << c.json;
        EXPECT_TRUE(Logged(c.reason)) << c.json;
        // Without this, a line from an earlier case could satisfy a later one: "negative duration"
        // also contains "duration".
        Console::ClearLines();
    }
}

TEST_F(SkeletonPlayerTest, EachCopyDrawsWithAMaterialOfItsOwn) {
    const char* kTinted = R"({"name": "Tinted", "components": [{"type": "UiSkeletonPlayer",
        "materialFloats": {"_LerpValue": 0.25}, "skeleton": {"bones": [{"name": "root"}], "animations": []}}]})";
    Template* t = AssetStore::Adopt(Template::FromJson("Tinted", kTinted));
    // Both copies come from one template and start at its 0.25, so a value shared between them
    // would show once `a` is changed. Asking for the base class also finds the derived
    // `UiSkeletonPlayer`.
    SkeletonPlayer* a = Instantiate(t)->GetComponent<SkeletonPlayer>();
    SkeletonPlayer* b = Instantiate(t)->GetComponent<SkeletonPlayer>();
    ASSERT_TRUE(a && b);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_LerpValue"), 0.25f);
    a->material()->SetFloat("_LerpValue", 1);
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_LerpValue"), 0.25f);

    // A shared material lends its values; the player's changes stay its own.
    Material* shared = Material::Create(nullptr);
    shared->SetFloat("_LerpValue", 0.5f);
    // Takes over the values, not the object: the player then reads 0.5, and setting its own to 0
    // leaves the shared material at 0.5.
    b->SetMaterial(shared);
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_LerpValue"), 0.5f);
    b->material()->SetFloat("_LerpValue", 0);
    EXPECT_FLOAT_EQ(shared->GetFloat("_LerpValue"), 0.5f);
    EXPECT_NE(b->material(), shared);
}

}  // namespace
}  // namespace engine
