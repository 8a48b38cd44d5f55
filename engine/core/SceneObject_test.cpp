/*
 * Steps the engine frame by frame and checks which callbacks run, in what order, and what objects,
 * ids and scenes are left. A Probe behaviour writes entries such as "p.Update" to the list g_trace
 * points at; the fixture owns that list and connects it for the length of one test. Deferred
 * effects, such as Start, destruction at the end of a frame and scene loads, need a Loop::Step
 * before they can be checked. Waking an active object and DestroyNow act at once and are checked
 * without one.
 */
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"

namespace {

std::vector<std::string>* g_trace = nullptr;

class Probe : public engine::Behaviour {
public:
    // AddComponent wakes a Probe before a test can set its tag, so Awake and OnEnable are traced
    // as "p" even when later entries carry another tag.
    std::string tag = "p";
    bool destroySelfInUpdate = false;
    // CreateWith calls this on a revived Probe before Join wakes it. Each field needs its starting
    // value back here, or the old tag would show up in the new trace.
    void Renew() {
        tag = "p";
        destroySelfInUpdate = false;
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (destroySelfInUpdate) engine::Destroy(gameObject());
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (g_trace) g_trace->push_back(tag + "." + what);
    }
};

class SceneObjectTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_trace = &trace;
    }
    // The pointer is cleared after the base teardown, so callbacks raised during it still have the
    // list, and before the list dies with the fixture.
    void TearDown() override {
        EngineTest::TearDown();
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
};

TEST_F(SceneObjectTest, CallbackOrderOverALifetime) {
    auto* o = engine::SceneObject::Create("o");
    o->AddComponent<Probe>();
    // Both ran inside AddComponent, since the object was active; Start waits for the first frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    engine::Loop::Step(0.02);
    engine::Loop::Step(0.02);
    o->SetActive(false);
    o->SetActive(true);
    engine::Destroy(o);
    EXPECT_TRUE(engine::Ref<engine::SceneObject>(o));  // still readable until the frame ends
    engine::Loop::Step(0.02);
    // Three steps but two updates: the object was already marked for destruction when the third
    // began.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate",
                                               "p.Update", "p.LateUpdate", "p.OnDisable", "p.OnEnable",
                                               "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneObjectTest, InactiveParentDefersAwakeUntilActivation) {
    auto* parent = engine::SceneObject::Create("parent");
    parent->SetActive(false);
    auto* child = engine::SceneObject::Create("child");
    // Parented before the Probe is added; added at the active root, it would have woken at once.
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Probe>();
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(child->IsActiveInTree());
    parent->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(SceneObjectTest, DestroyInsideUpdateFinishesTheCallAndNothingRunsAfter) {
    auto* o = engine::SceneObject::Create("o");
    auto* p = o->AddComponent<Probe>();
    p->destroySelfInUpdate = true;
    engine::Ref<Probe> ref(p);
    engine::Loop::Step(0.02);
    // Update destroys the object, so LateUpdate of the same frame is missing, and the step itself
    // ends with OnDisable and OnDestroy.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable",
                                               "p.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(SceneObjectTest, DestroyNowNullsRefsAtOnceAndTakesChildren) {
    auto* parent = engine::SceneObject::Create("parent");
    auto* child = engine::SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    auto* probe = child->AddComponent<Probe>();
    engine::Ref<engine::SceneObject> refChild(child);
    engine::Ref<Probe> refProbe(probe);
    engine::DestroyNow(parent);
    // No step has run yet: destroying the parent has already cut off the child and its component.
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refProbe);
    engine::Loop::Step(0.02);
    EXPECT_EQ(engine::SceneObject::Find("parent"), nullptr);
}

TEST_F(SceneObjectTest, UpdatesRunInExecutionOrderThenCreationOrder) {
    // Execution order is kept by type, so Early needs to exist as a type though it adds nothing to
    // Probe.
    struct Early : Probe {};
    // Has to come before AddComponent, because Join reads the order while attaching.
    engine::ExecutionOrder::Set<Early>(-100);
    auto* a = engine::SceneObject::Create("a")->AddComponent<Probe>();
    a->tag = "a";
    auto* e = engine::SceneObject::Create("e")->AddComponent<Early>();
    e->tag = "e";
    auto* b = engine::SceneObject::Create("b")->AddComponent<Probe>();
    b->tag = "b";
    trace.clear();
    engine::Loop::Step(0.02);
    std::vector<std::string> updates;
    for (auto& t : trace)
        if (t.ends_with(".Update")) updates.push_back(t);
    // e was made second but has order -100; a and b share an order and keep the sequence in which
    // they were made.
    EXPECT_EQ(updates, (std::vector<std::string>{"e.Update", "a.Update", "b.Update"}));

    // Switched off and on again, each keeps its place; while off it is not updated.
    a->SetEnabled(false);
    e->gameObject()->SetActive(false);
    trace.clear();
    engine::Loop::Step(0.02);
    updates.clear();
    for (auto& t : trace)
        if (t.ends_with(".Update")) updates.push_back(t);
    EXPECT_EQ(updates, (std::vector<std::string>{"b.Update"}));
    e->gameObject()->SetActive(true);
    a->SetEnabled(true);
    trace.clear();
    engine::Loop::Step(0.02);
    updates.clear();
    for (auto& t : trace)
        if (t.ends_with(".Update")) updates.push_back(t);
    // b stayed on throughout; had a been put at the end when it came back, it would now follow b.
    EXPECT_EQ(updates, (std::vector<std::string>{"e.Update", "a.Update", "b.Update"}));
}

// Refs resolve through the ids of live objects; ids are never reused, even after many.
TEST_F(SceneObjectTest, RefsOfManyDestroyedObjectsReadNullAndNewOnesLive) {
    const std::size_t before = engine::Object::LiveCount();
    std::vector<engine::Ref<engine::SceneObject>> refs;
    for (int i = 0; i < 10000; ++i) refs.emplace_back(engine::SceneObject::Create("o"));
    // Strictly more, because each object's transform is counted too: 10000 objects raise the count
    // by at least 20000.
    EXPECT_GT(engine::Object::LiveCount(), before + 10000);
    for (auto& r : refs) engine::DestroyNow(r.get());
    for (auto& r : refs) EXPECT_FALSE(r);
    EXPECT_EQ(engine::Object::LiveCount(), before);
    engine::Ref<engine::SceneObject> fresh(engine::SceneObject::Create("fresh"));
    EXPECT_TRUE(fresh);
    // New ids are higher than old ones, which is why an old Ref cannot come to mean a new object.
    EXPECT_GT(fresh.id(), refs.back().id());
    EXPECT_EQ(engine::Object::FindById(refs.front().id()), nullptr);
    EXPECT_EQ(engine::Object::FindById(fresh.id()), fresh.get());
    EXPECT_EQ(engine::Object::FindById(0), nullptr);
}

TEST_F(SceneObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Behaviour {
        Probe* made = nullptr;
        void Update() override {
            if (!made) {
                made = gameObject()->AddComponent<Probe>();
                made->tag = "late";
            }
        }
    };
    engine::SceneObject::Create("s")->AddComponent<Spawner>();
    engine::Loop::Step(0.02);
    // Added in the middle of the Update pass, the Probe wakes but gets neither Start, Update nor
    // LateUpdate in this frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));  // before its tag was set
    engine::Loop::Step(0.02);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable", "late.Start", "late.Update",
                                               "late.LateUpdate"}));
}

// A pass drops a component whose class leaves the pass's callback as the base has it:
// the other passes, and the component's next enabling, must not lose it.
TEST_F(SceneObjectTest, AComponentLeavesOnlyThePassesItHasNoCallbackFor) {
    struct LateOnly : engine::Behaviour {
        int late = 0;
        void LateUpdate() override { ++late; }
    };
    struct UpdateOnly : engine::Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
    };
    auto* o = engine::SceneObject::Create("o");
    auto* late = o->AddComponent<LateOnly>();
    auto* update = o->AddComponent<UpdateOnly>();
    // One row: a change, then one frame, then the totals expected. The counters add up over the
    // rows, so a row depends on those above it.
    struct Step {
        const char* what;
        std::function<void()> change;
        int late, updates;
    };
    // From 3 and 3, switching the late one off for a frame gives 3 and 4. The last row switches
    // off and on with no frame between, so that frame's update still counts: 5 and 6.
    const std::vector<Step> steps = {
        {"first frame", [] {}, 1, 1},
        {"second frame", [] {}, 2, 2},
        {"object off", [o] { o->SetActive(false); }, 2, 2},
        {"object on again", [o] { o->SetActive(true); }, 3, 3},
        {"late one off", [late] { late->SetEnabled(false); }, 3, 4},
        {"late one on again", [late] { late->SetEnabled(true); }, 4, 5},
        {"update one off and on", [update] { update->SetEnabled(false), update->SetEnabled(true); }, 5, 6},
    };
    for (const Step& step : steps) {
        step.change();
        engine::Loop::Step(0.02);
        EXPECT_EQ(late->late, step.late) << step.what;
        EXPECT_EQ(update->updates, step.updates) << step.what;
    }
}

TEST_F(SceneObjectTest, TransformHierarchyAndWorldPositions) {
    auto* a = engine::SceneObject::Create("a");
    auto* b = engine::SceneObject::Create("b");
    auto* c = engine::SceneObject::Create("c");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    b->transform()->SetPosition({14, 0, 0});
    b->transform()->SetParent(a->transform());  // keeps the world position and scale
    // a is at 10 with scale 2, so world x 14 becomes (14 - 10) / 2 = 2, and world scale 1 becomes
    // 1 / 2 = 0.5.
    EXPECT_EQ(b->transform()->localPosition(), engine::Vector3(2, 0, 0));
    EXPECT_EQ(b->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b->transform()->position(), engine::Vector3(14, 0, 0));
    c->transform()->SetLocalPosition({1, 0, 0});
    c->transform()->SetParent(b->transform(), false);  // keeps the local position
    // Local 1 times b's 0.5 times a's 2 is 1, added to b's world x of 14.
    EXPECT_EQ(c->transform()->position(), engine::Vector3(15, 0, 0));

    a->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    // c sat 5 to the right of a; a quarter turn about z puts it 5 above, at 10 + 0 and 0 + 5. The
    // tolerance allows for rounding in the rotation.
    EXPECT_NEAR(c->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(c->transform()->position().y, 5, 1e-4);
    EXPECT_NEAR(c->transform()->InverseTransformPoint({10, 5, 0}).x, 0, 1e-4);

    EXPECT_EQ(a->transform()->Find("b/c"), c->transform());
    EXPECT_EQ(a->transform()->Find("b/x"), nullptr);
    b->SetActive(false);
    EXPECT_EQ(a->transform()->Find("b/c"), c->transform());  // inactive children included
    EXPECT_EQ(engine::SceneObject::Find("a/b/c"), nullptr);   // scene lookup: active only
    b->SetActive(true);
    EXPECT_EQ(engine::SceneObject::Find("a/b/c"), c);
    EXPECT_EQ(engine::SceneObject::Find("c"), c);

    // A parent can't become the child of its own descendant.
    a->transform()->SetParent(c->transform());
    // The call was refused: c hangs under b and b under a, so accepting it would have made a loop
    // that parent walks could not leave.
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(SceneObjectTest, SiblingOrderAndComponentLookups) {
    auto* root = engine::SceneObject::Create("root");
    std::vector<engine::SceneObject*> kids;
    for (const char* n : {"k0", "k1", "k2"}) {
        auto* k = engine::SceneObject::Create(n);
        k->transform()->SetParent(root->transform());
        kids.push_back(k);
    }
    // The order becomes k2, k0, k1, which puts k0 at index 1.
    kids[2]->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), kids[2]->transform());
    EXPECT_EQ(kids[0]->transform()->GetSiblingIndex(), 1);

    kids[1]->AddComponent<Probe>()->tag = "k1";
    kids[0]->SetActive(false);
    kids[0]->AddComponent<Probe>()->tag = "k0";
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    // k0 comes before k1 in sibling order, but it is off and gets passed over.
    EXPECT_EQ(root->GetComponentInChildren<Probe>()->tag, "k1");
}

TEST_F(SceneObjectTest, ParentLookupTakesSelfThenTheNearestAncestor) {
    auto* top = engine::SceneObject::Create("top");
    auto* mid = engine::SceneObject::Create("mid");
    auto* leaf = engine::SceneObject::Create("leaf");
    mid->transform()->SetParent(top->transform());
    leaf->transform()->SetParent(mid->transform());
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), nullptr);
    // Probes are added from the top down, so each new one is nearer to leaf and has to win over
    // the last.
    top->AddComponent<Probe>()->tag = "top";
    EXPECT_EQ(leaf->GetComponentInParent<Probe>()->tag, "top");
    mid->AddComponent<Probe>()->tag = "mid";
    EXPECT_EQ(leaf->GetComponentInParent<Probe>()->tag, "mid");
    leaf->AddComponent<Probe>()->tag = "leaf";
    EXPECT_EQ(leaf->GetComponentInParent<Probe>()->tag, "leaf");
    EXPECT_EQ(top->GetComponentInParent<Probe>()->tag, "top");  // never looks down
}

TEST_F(SceneObjectTest, SingleSceneLoadKeepsOnlySurvivors) {
    // Only stores the builder; it runs when the scene is activated, with Menu as the active scene,
    // so menuRoot lands in it.
    engine::SceneManager::RegisterScene("Menu", [] { engine::SceneObject::Create("menuRoot"); });
    auto* keep = engine::SceneObject::Create("keep");
    // Moves keep out of the active scene, into the one a Single load spares.
    engine::KeepAcrossScenes(keep);
    engine::SceneObject::Create("gone");
    int loaded = 0;
    engine::SceneManager::sceneLoaded().Add([&](engine::Scene*, engine::SceneLoadMode) { ++loaded; });
    engine::SceneManager::LoadScene("Menu");
    EXPECT_NE(engine::SceneObject::Find("gone"), nullptr);  // takes effect in the scene-switch phase
    engine::Loop::Step(0.02);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(engine::SceneObject::Find("gone"), nullptr);
    EXPECT_NE(engine::SceneObject::Find("keep"), nullptr);
    EXPECT_NE(engine::SceneObject::Find("menuRoot"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Menu");

    // Additive keeps the scene; unloading a scene that isn't loaded gives null.
    engine::SceneManager::RegisterScene("Hud", [] { engine::SceneObject::Create("hudRoot"); });
    auto op = engine::SceneManager::LoadSceneAsync("Hud", engine::SceneLoadMode::Additive);
    // Set before the step, because ProcessPending looks at the flag when it reaches the request.
    op->activateWhenLoaded = false;
    engine::Loop::Step(0.02);
    EXPECT_FALSE(op->isDone());
    // Setting the flag starts nothing by itself; the next step does.
    op->activateWhenLoaded = true;
    engine::Loop::Step(0.02);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(engine::SceneObject::Find("menuRoot"), nullptr);
    EXPECT_NE(engine::SceneObject::Find("hudRoot"), nullptr);
    EXPECT_EQ(engine::SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneObjectTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : engine::Behaviour {
        void Update() override { throw std::runtime_error("bad update"); }
    };
    engine::SceneObject::Create("t")->AddComponent<Thrower>();
    engine::SceneObject::Create("p")->AddComponent<Probe>();
    engine::Loop::Step(0.02);
    EXPECT_TRUE(Logged("bad update"));
    // The last entry comes from a pass after the one that threw, so the frame ran on past the
    // exception.
    EXPECT_EQ(trace.back(), "p.LateUpdate");
}

TEST_F(SceneObjectTest, FixedStepsFollowScaledTime) {
    struct Fixed : engine::Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = engine::SceneObject::Create("f")->AddComponent<Fixed>();
    engine::Loop::Step(0.05);  // 2 steps, 0.01 carried
    EXPECT_EQ(f->steps, 2);
    engine::Loop::Step(0.01);
    // The 0.01 carried over plus this 0.01 makes up one more step of 0.02.
    EXPECT_EQ(f->steps, 3);
    engine::Time::SetTimeScale(0);
    engine::Loop::Step(1.0);
    EXPECT_EQ(f->steps, 3);
    // Unscaled time still adds up: 0.05 + 0.01 + 1.0. With scale 0 the last frame added no scaled
    // time, hence no fixed step.
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 1.06f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.0f);
}

// Loops without end, so it stops only when it is stopped from outside, here with its owner. The
// counter is held by reference and has to outlive the routine.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

std::vector<std::string> Updates(const std::vector<std::string>& trace) {
    std::vector<std::string> out;
    // The dot matters: "p.LateUpdate" ends in "Update" but not in ".Update".
    for (const auto& t : trace)
        if (t.ends_with(".Update")) out.push_back(t);
    return out;
}

// What the game makes again and again comes back from the retired ones: destroyed for
// everyone at the end of its frame, and made again it is a new object in all but memory.
TEST_F(SceneObjectTest, ARetiredObjectDiesForAllAndComesBackAsANewOne) {
    engine::KeepRetired<Probe>();
    auto* first = engine::SceneObject::CreateWith<Probe>("first");
    first->tag = "first";
    engine::SceneObject* object = first->gameObject();
    auto* holder = engine::SceneObject::Create("holder");
    // Parent, position, scale, tag and layer are moved off their defaults, so anything left over
    // would show in the revived object.
    object->transform()->SetParent(holder->transform());
    object->transform()->SetLocalPosition({1, 2, 3});
    object->transform()->SetLocalScale({2, 2, 2});
    object->SetTag("Player");
    object->SetLayer(5);
    int frames = 0;
    engine::Routines::Start(first, CountFrames(frames));
    // Made after first but before the revival, so its place in the update order tells whether the
    // revived Probe counts as new.
    engine::SceneObject::CreateWith<Probe>("before")->tag = "before";
    engine::Loop::Step(0.02);
    const engine::Ref<engine::SceneObject> oldObject(object);
    const engine::Ref<engine::Transform> oldTransform(object->transform());
    const engine::Ref<Probe> oldProbe(first);
    // Taken while the object is live; the object, its transform and its Probe make the 3 that go
    // missing below.
    const std::size_t live = engine::Object::LiveCount();

    trace.clear();
    engine::Retire(object);
    const int framesAtRetire = frames;
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(oldProbe) << "readable until the frame ends, as a destroyed one";
    engine::Loop::Step(0.02);
    // The first step ends the destruction; the second shows that nothing of it runs afterwards.
    engine::Loop::Step(0.02);
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldTransform);
    EXPECT_FALSE(oldProbe);
    EXPECT_EQ(engine::Object::LiveCount(), live - 3);
    EXPECT_TRUE(holder->transform()->children().empty());
    EXPECT_EQ(engine::SceneObject::Find("first"), nullptr);
    EXPECT_EQ(engine::RetiredCount<Probe>(), 1u);
    EXPECT_EQ(frames, framesAtRetire) << "its routine stopped with it";
    EXPECT_EQ(Updates(trace), (std::vector<std::string>{"before.Update", "before.Update"}));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "first.OnDestroy"), trace.end());

    // The newest id belongs to this transform, as an object takes its id before its transform
    // does. If it is 100, the revived object, transform and Probe get 101, 102 and 103, and next
    // gets 104.
    const engine::InstanceId last = engine::SceneObject::Create("last")->transform()->GetInstanceID();
    trace.clear();
    Probe* again = engine::SceneObject::CreateWith<Probe>("again");
    const engine::InstanceId next = engine::SceneObject::Create("next")->GetInstanceID();
    ASSERT_EQ(again, first) << "the retired one came back";
    EXPECT_EQ(engine::RetiredCount<Probe>(), 0u);
    engine::SceneObject* o = again->gameObject();
    engine::Transform* t = again->transform();
    EXPECT_EQ(o->GetInstanceID(), last + 1);
    EXPECT_EQ(t->GetInstanceID(), last + 2);
    EXPECT_EQ(again->GetInstanceID(), last + 3);
    EXPECT_EQ(next, last + 4);
    EXPECT_EQ(engine::Object::FindById(again->GetInstanceID()), again);
    // The address is the same but the id is new, and a Ref goes by id.
    EXPECT_FALSE(oldProbe) << "old handles stay dead";
    EXPECT_EQ(o->name(), "again");
    EXPECT_EQ(again->name(), "again");
    EXPECT_EQ(again->tag, "p");
    EXPECT_EQ(o->tag(), "Untagged");
    EXPECT_EQ(o->layer(), 0);
    EXPECT_TRUE(o->IsActiveInTree());
    EXPECT_FALSE(o->IsPendingDestroy());
    EXPECT_EQ(t->parent(), nullptr);
    const auto& roots = engine::World::Get().RootTransforms(o->scene());
    // Guards the unsigned size() - 2 below. next is the last root and again the one before it.
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[roots.size() - 2], t) << "at the active scene's root, before the one made after it";
    EXPECT_EQ(engine::SceneObject::Find("again"), o);
    EXPECT_EQ(t->position(), engine::Vector3::zero());
    EXPECT_EQ(t->localScale(), engine::Vector3::one());
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    engine::Loop::Step(0.02);
    // first was older than before, yet the revived Probe now runs second.
    EXPECT_EQ(Updates(trace), (std::vector<std::string>{"before.Update", "p.Update"}))
        << "runs after what was made before it, as a new one";
}

TEST_F(SceneObjectTest, RetiringParksOnlyObjectsWithOneComponentOfAKeptKind) {
    struct Other : engine::Behaviour {
        // CreateWith calls Renew in its revival branch, so the type needs one to compile even
        // though Other is not kept.
        void Renew() {}
    };
    engine::KeepRetired<Probe>();
    auto* root = engine::SceneObject::CreateWith<Probe>("root");
    auto* child = engine::SceneObject::CreateWith<Probe>("child");
    child->transform()->SetParent(root->transform());
    auto* two = engine::SceneObject::CreateWith<Probe>("two");
    // A second component besides the transform rules this object out for parking.
    two->gameObject()->AddComponent<Other>();
    two->transform()->SetParent(root->transform());
    engine::SceneObject::CreateWith<Other>("other")->transform()->SetParent(child->transform());
    engine::Retire(root->gameObject());
    engine::Loop::Step(0.02);
    EXPECT_EQ(engine::RetiredCount<Probe>(), 2u) << "root and child";
    EXPECT_EQ(engine::RetiredCount<Other>(), 0u) << "not kept";

    // Asked for asleep, it wakes when switched on, as a new one would.
    trace.clear();
    Probe* asleep = engine::SceneObject::CreateWith<Probe>("asleep", false);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(asleep->gameObject()->IsActiveSelf());
    asleep->gameObject()->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    // If child was the one revived, other must not still hang below it.
    EXPECT_TRUE(asleep->transform()->children().empty());

    // One of the two parked objects was revived above, which leaves one to free here.
    engine::FreeRetired<Probe>();
    EXPECT_EQ(engine::RetiredCount<Probe>(), 0u);
    engine::Retire(asleep->gameObject());
    engine::Loop::Step(0.02);
    EXPECT_EQ(engine::RetiredCount<Probe>(), 0u) << "no longer kept: freed";
}

// The flush takes a retired component out of the ordered list under its old id, so one
// made by a destroy callback of that same flush must be a new one.
TEST_F(SceneObjectTest, AnObjectMadeWhileOthersRetireIsNew) {
    // The maker is freed by the flush: what it made is kept outside it.
    struct Maker : engine::Behaviour {
        Probe** made = nullptr;
        void OnDestroy() override {
            *made = engine::SceneObject::CreateWith<Probe>("made");
            (*made)->tag = "made";
        }
    };
    engine::KeepRetired<Probe>();
    Probe* retired = engine::SceneObject::CreateWith<Probe>("retired");
    Probe* made = nullptr;
    auto* maker = engine::SceneObject::Create("maker")->AddComponent<Maker>();
    maker->made = &made;
    engine::Retire(retired->gameObject());
    // Both end in the same flush, which runs OnDestroy while the other object is on its way to
    // being parked.
    engine::Destroy(maker->gameObject());
    engine::Loop::Step(0.02);
    ASSERT_NE(made, nullptr);
    // At that moment the retired Probe was not yet on offer, so CreateWith built another.
    EXPECT_NE(made, retired);
    EXPECT_EQ(engine::RetiredCount<Probe>(), 1u);
    trace.clear();
    engine::Loop::Step(0.02);
    EXPECT_EQ(Updates(trace), (std::vector<std::string>{"made.Update"}));
    EXPECT_EQ(engine::SceneObject::CreateWith<Probe>("again"), retired);
}

// Pages of ids whose objects are all gone serve later ids: what lived there must not.
TEST_F(SceneObjectTest, IdsResolveOnlyToTheirOwnObjectsAcrossEmptiedPages) {
    std::vector<engine::Ref<engine::SceneObject>> old, fresh;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5000; ++i) old.emplace_back(engine::SceneObject::Create("o"));
        // The list keeps the handles of earlier rounds; those read null and are skipped, so each
        // round destroys its own 5000.
        for (auto& r : old)
            if (r) engine::DestroyNow(r.get());
    }
    for (int i = 0; i < 5000; ++i) fresh.emplace_back(engine::SceneObject::Create("f"));
    for (auto& r : old) EXPECT_EQ(engine::Object::FindById(r.id()), nullptr);
    for (auto& r : fresh) EXPECT_EQ(engine::Object::FindById(r.id()), r.raw());
}

}  // namespace
