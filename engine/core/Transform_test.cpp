#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class TransformTest : public testing::EngineTest {};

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
    mid->ReplaceTransform(std::make_unique<Transform>());
    EXPECT_TRUE(near({5, 2, 0}));
    // A change above the new transform, which was never read, still reaches its children.
    top->transform()->SetLocalPosition({6, 0, 0});
    EXPECT_TRUE(near({6, 2, 0}));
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
    EXPECT_NEAR(angle(), 50, 1e-4f);
    EXPECT_LT(Vector3::Distance(leaf->transform()->position(), {0.6427876f, 0.7660444f, 0}), 1e-5f);
    leaf->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(angle(), 0, 1e-4f);
}

}  // namespace
}  // namespace engine
