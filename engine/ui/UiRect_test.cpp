/*
 * Checks the layout arithmetic of UiRect and the swap of a plain transform for one. The layout
 * tests put a child under a root, set anchors and sizes, and compare the results with fixed
 * numbers. The last test links plain transforms first, because the swap has to take over a parent
 * and a child that already exist.
 */
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class UiRectTest : public testing::EngineTest {
protected:
    UiRect* Rect(const char* name, UiRect* parent) {
        auto* rt = UiRect::Ensure(SceneObject::Create(name));
        if (parent) rt->SetParent(parent, false);
        return rt;
    }
};

TEST_F(UiRectTest, SizeFollowsAnchorsAndParent) {
    Screen::SetResolution(1000, 800);
    UiRect* root = Rect("Root", nullptr);
    // The root's two anchors coincide, so its size is exactly this offset, whatever its parent
    // measures.
    root->SetSizeOffset({400, 200});
    UiRect* child = Rect("Child", root);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0.5f, 1});
    child->SetSizeOffset({-20, 10});
    // Width is 0.5 * 400 - 20 = 180, height 1 * 200 + 10 = 210.
    EXPECT_FLOAT_EQ(child->rect().width, 180);
    EXPECT_FLOAT_EQ(child->rect().height, 210);
    // A resized parent keeps the child's anchor values and resizes it.
    child->SetAnchorPosition({5, 6});
    root->SetSizeOffset({600, 200});
    EXPECT_FLOAT_EQ(child->rect().width, 280);
    EXPECT_EQ(child->anchorPosition(), Vector2(5, 6));
}

TEST_F(UiRectTest, OffsetsAreCornersRelativeToAnchors) {
    UiRect* root = Rect("Root", nullptr);
    root->SetSizeOffset({400, 200});
    UiRect* child = Rect("Child", root);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
    // The insets come off the root's 400 by 200: 400 - 10 - 30 and 200 - 20 - 40.
    EXPECT_FLOAT_EQ(child->rect().width, 360);
    EXPECT_FLOAT_EQ(child->rect().height, 140);
    auto corners = child->GetWorldCorners();
    // The root's pivot sits at its centre: its lower-left corner is (-200, -100).
    EXPECT_FLOAT_EQ(corners[0].x, -190);
    EXPECT_FLOAT_EQ(corners[0].y, -80);
    // The root's upper-right corner (200, 100) plus offsetMax gives (170, 60).
    EXPECT_FLOAT_EQ(corners[2].x, 170);
    EXPECT_FLOAT_EQ(corners[2].y, 60);
}

TEST_F(UiRectTest, ReplacingTheTransformKeepsTheHierarchy) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* mid = SceneObject::Create("M");
    SceneObject* leaf = SceneObject::Create("L");
    mid->transform()->SetParent(parent->transform());
    leaf->transform()->SetParent(mid->transform());
    mid->transform()->SetLocalPosition({1, 2, 3});
    UiRect* rt = UiRect::Ensure(mid);
    EXPECT_EQ(mid->transform(), rt);
    EXPECT_EQ(parent->transform()->GetChild(0), rt);
    EXPECT_EQ(leaf->transform()->parent(), rt);
    EXPECT_EQ(rt->localPosition(), Vector3(1, 2, 3));
    // A second call must return the same object, not replace it again.
    EXPECT_EQ(UiRect::Ensure(mid), rt);
}

}  // namespace
}  // namespace engine
