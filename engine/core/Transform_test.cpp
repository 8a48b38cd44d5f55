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

}  // namespace
}  // namespace engine
