/*
 * Checks that a transform's world position, rotation and axes follow the local values of its whole
 * parent chain, also when a result was read before the change. The tests build small chains,
 * change one link at a time and read the world values after it. The first three expect values
 * worked out by hand; the last compares with UnkeptPosition, which rebuilds the same chain from
 * new objects. Steps inside a test build on each other, so their order is part of what is checked.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class TransformTest : public testing::EngineTest {};

// The parent is turned 45 degrees, so a direction taken as local instead of world would fail: {3,
// 4, 0} has length 5 and must give the world up {0.6, 0.8, 0}. {0, -2, 0} is a half turn, for
// which many axes are equally short, and {0, 0, 0} must give the world's own up.
TEST_F(TransformTest, SettingTheUpAxisTurnsTheShortestWayAndKeepsPlanarTurnsAboutZ) {
    struct Case {
        Vector3 direction, up;
    } cases[] = {
        {{3, 4, 0}, {0.6f, 0.8f, 0}}, {{-1, 0, 0}, {-1, 0, 0}}, {{0, -2, 0}, {0, -1, 0}},
        {{0, 5, 0}, {0, 1, 0}},       {{0, 0, 0}, {0, 1, 0}},   {{0, 1, 1}, {0, 0.7071068f, 0.7071068f}},
    };
    for (const Case& c : cases) {
        SceneObject* parent = SceneObject::Create("p");
        parent->transform()->SetEulerAngles({0, 0, 45});
        SceneObject* o = SceneObject::Create("o");
        o->transform()->SetParent(parent->transform());
        o->transform()->SetUp(c.direction);
        EXPECT_LT(Vector3::Distance(o->transform()->up(), c.up), 1e-5f) << c.direction.x << "," << c.direction.y;
        // An up axis with a z part has to tilt forward away from {0, 0, 1}, so only directions in
        // the plane are held to it.
        if (c.direction.z == 0) {
            EXPECT_LT(Vector3::Distance(o->transform()->forward(), {0, 0, 1}), 1e-5f);
        }
    }
}


// World positions are kept between reads: every change above a transform must show.
TEST_F(TransformTest, AWorldPositionFollowsEveryChangeAboveItAfterItWasRead) {
    SceneObject* top = SceneObject::Create("top");
    SceneObject* mid = SceneObject::Create("mid");
    SceneObject* leaf = SceneObject::Create("leaf");
    SceneObject* other = SceneObject::Create("other");
    mid->transform()->SetParent(top->transform(), false);
    leaf->transform()->SetParent(mid->transform(), false);
    leaf->transform()->SetLocalPosition({1, 0, 0});
    other->transform()->SetLocalPosition({0, 10, 0});
    auto near = [&](Vector3 want) { return Vector3::Distance(leaf->transform()->position(), want) < 1e-5f; };
    EXPECT_TRUE(near({1, 0, 0}));
    top->transform()->SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(near({6, 0, 0}));
    // The scale stretches the leaf's offset, 5 + 2 * 1 = 7. The quarter turn after it brings that
    // offset from {2, 0, 0} to {0, 2, 0}, with top's own {5, 0, 0} added.
    mid->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(near({7, 0, 0}));
    top->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(near({5, 2, 0}));
    // Moved under another parent, keeping its local values, then back to the root.
    leaf->transform()->SetParent(other->transform(), false);
    EXPECT_TRUE(near({1, 10, 0}));
    leaf->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(near({1, 0, 0}));
    // A parent that changes its transform's kind keeps its children's places.
    leaf->transform()->SetParent(mid->transform(), false);
    EXPECT_TRUE(near({5, 2, 0}));
    // Mid's scale of 2 and its place under top must carry over to the new transform, or the leaf
    // would not stay at {5, 2, 0}.
    mid->ReplaceTransform(std::make_unique<Transform>());
    EXPECT_TRUE(near({5, 2, 0}));
    // A change above the new transform, which was never read, still reaches its children.
    top->transform()->SetLocalPosition({6, 0, 0});
    EXPECT_TRUE(near({6, 2, 0}));
    // Top's quarter turn makes mid's {0, 1, 0} a world step of {-1, 0, 0}: 6 - 1 = 5.
    mid->transform()->SetLocalPosition({0, 1, 0});
    EXPECT_TRUE(near({5, 2, 0}));
}

// World rotations are kept between reads as well, apart from the matrix: a read of one
// must not leave the other stale.
TEST_F(TransformTest, AWorldRotationFollowsEveryTurnAboveItAfterItWasRead) {
    SceneObject* top = SceneObject::Create("top");
    SceneObject* mid = SceneObject::Create("mid");
    SceneObject* leaf = SceneObject::Create("leaf");
    mid->transform()->SetParent(top->transform(), false);
    leaf->transform()->SetParent(mid->transform(), false);
    leaf->transform()->SetLocalPosition({1, 0, 0});
    auto angle = [&] { return leaf->transform()->eulerAngles().z; };
    EXPECT_NEAR(angle(), 0, 1e-4f);
    top->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_NEAR(angle(), 90, 1e-4f);
    mid->transform()->SetLocalEulerAngles({0, 0, 30});
    EXPECT_NEAR(angle(), 120, 1e-4f);
    // Only the matrix read between two turns: the rotation must still follow the second.
    top->transform()->SetEulerAngles({0, 0, 10});
    EXPECT_LT(Vector3::Distance(leaf->transform()->position(), mid->transform()->TransformPoint({1, 0, 0})), 1e-5f);
    top->transform()->SetEulerAngles({0, 0, 20});
    // Top's 20 and mid's 30 add up to 50 degrees, which puts the leaf's offset {1, 0, 0} at {cos
    // 50, sin 50, 0}.
    EXPECT_NEAR(angle(), 50, 1e-4f);
    EXPECT_LT(Vector3::Distance(leaf->transform()->position(), {0.6427876f, 0.7660444f, 0}), 1e-5f);
    leaf->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(angle(), 0, 1e-4f);
}

// What a transform with nothing kept reads: a fresh chain of the same local values.
Vector3 UnkeptPosition(const Transform& t) {
    std::vector<const Transform*> chain;
    // Collected from the transform up to its root, then walked backwards, so each twin's parent
    // exists before it.
    for (const Transform* a = &t; a; a = a->parent()) chain.push_back(a);
    Transform* twin = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Transform* next = SceneObject::Create("twin")->transform();
        next->SetParent(twin, false);
        next->SetLocalPosition((*it)->localPosition());
        next->SetLocalRotation((*it)->localRotation());
        next->SetLocalScale((*it)->localScale());
        twin = next;
    }
    const Vector3 p = twin->position();
    // The whole chain goes at once through its root; the position is copied out first.
    DestroyNow(twin->root()->gameObject());
    return p;
}

// Kept world positions are read again after every kind of change: each must be what a
// chain with nothing kept gives, to the bit, or the battle would play otherwise.
TEST_F(TransformTest, AKeptWorldPositionIsTheUnkeptOneAfterEveryChange) {
    auto make = [](const char* name, Transform* parent, Vector3 at) {
        Transform* t = SceneObject::Create(name)->transform();
        t->SetParent(parent, false);
        t->SetLocalPosition(at);
        return t;
    };
    Transform* top = make("top", nullptr, {0.3f, -1.7f, 0});
    // Values such as 0.01 have no exact binary form, so multiplying the chain in another order can
    // change the last bits.
    top->SetLocalScale({0.01f, 0.01f, 1});
    Transform* mid = make("mid", top, {120.5f, 33.25f, 0});
    Transform* leaf = make("leaf", mid, {1.1f, 2.3f, 0});
    Transform* deep = make("deep", leaf, {-0.7f, 0.9f, 0});
    Transform* sib = make("sib", mid, {5, 5, 0});
    Transform* under = make("under", sib, {0.25f, 0, 0});
    Transform* other = make("other", nullptr, {9, 1, 0});
    other->SetEulerAngles({0, 0, 33});
    // A Ref turns false once its object is destroyed and a raw pointer does not, so the loop below
    // reads through these.
    const std::vector<Ref<Transform>> all{top, mid, leaf, deep, sib, under, other};

    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"first read", [] {}},
        {"the leaf moved", [&] { leaf->SetLocalPosition({1.35f, 2.3f, 0}); }},
        {"the leaf was placed at a world point", [&] { leaf->SetPosition({2.2f, 0.1f, 0}); }},
        {"a parent moved", [&] { mid->SetLocalPosition({121, 30, 0}); }},
        {"the top was scaled", [&] { top->SetLocalScale({0.02f, 0.015f, 1}); }},
        {"a parent was mirrored", [&] { mid->SetLocalScale({-1, 1, 1}); }},
        {"a parent turned", [&] { mid->SetLocalEulerAngles({0, 0, 17}); }},
        {"the top turned", [&] { top->SetEulerAngles({0, 0, -40}); }},
        {"the leaf went under a turned parent keeping its place", [&] { leaf->SetParent(other, true); }},
        {"the new parent moved", [&] { other->SetLocalPosition({8, 2, 0}); }},
        {"the leaf came back keeping its local values", [&] { leaf->SetParent(sib, false); }},
        {"the deep one went to the root", [&] { deep->SetParent(nullptr, true); }},
        {"a parent was destroyed with its subtree", [&] {
             // Destroy only queues the object; the loop step runs the flush that takes sib, under
             // and leaf away.
             Destroy(sib->gameObject());
             Loop::Step(0.02);
         }},
        {"the rest moved after the flush", [&] { mid->SetLocalPosition({100, 0, 0}); }},
    };
    for (const Step& step : steps) {
        step.change();
        // Reading the whole list after each step also leaves a kept value in each live transform
        // for the next step to make stale.
        for (const Ref<Transform>& t : all) {
            if (!t) continue;
            const Vector3 kept = t->position(), unkept = UnkeptPosition(*t);
            // Comparing bits tells 0.0 from -0.0, which a float comparison would call equal.
            for (auto [got, want] : {std::pair{kept.x, unkept.x}, {kept.y, unkept.y}, {kept.z, unkept.z}})
                EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want))
                    << step.what << ": " << t->gameObject()->name();
        }
    }
    EXPECT_FALSE(all[2]) << "the leaf went with its parent";
}

}  // namespace
}  // namespace engine
