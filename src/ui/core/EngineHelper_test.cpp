/*
 * Checks the order in which descendants are found, the replacing of a component and the placement
 * reset on attaching. The tests build small trees through the fixture and call the static helpers
 * on them.
 */
#include "ui/core/EngineHelper.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"

namespace {

class EngineHelperTest : public engine::testing::EngineTest {
protected:
    // A null `parent` leaves the new node without one; otherwise it is attached with its local
    // values kept.
    engine::Transform* Node(const char* name, engine::Transform* parent) {
        engine::Transform* t = engine::SceneObject::Create(name)->transform();
        if (parent) t->SetParent(parent, false);
        return t;
    }
};

TEST_F(EngineHelperTest, PathFirstThenDepthFirst) {
    engine::Transform* root = Node("Root", nullptr);
    // A is attached before B, so its subtree is searched first: the plain name "X" must give the
    // one under A1, although B holds an X nearer to the root.
    engine::Transform* a = Node("A", root);
    engine::Transform* deepX = Node("X", Node("A1", a));
    engine::Transform* b = Node("B", root);
    Node("X", b);
    engine::Transform* direct = Node("Y", root);
    engine::Transform* pathHit = Node("X", Node("Path", root));
    EXPECT_EQ(EngineHelper::FindTheChildNode(root, "Y"), direct);
    EXPECT_EQ(EngineHelper::FindTheChildNode(root, "Path/X"), pathHit);
    EXPECT_EQ(EngineHelper::FindTheChildNode(root, "X"), deepX) << "depth first, first child first";
    // Root has no direct child A1, so its own path lookup fails and the search goes on to A, where
    // "A1/X" resolves.
    EXPECT_EQ(EngineHelper::FindTheChildNode(root, "A1/X"), deepX) << "paths also below the direct children";
    EXPECT_EQ(EngineHelper::FindTheChildNode(root, "None"), nullptr);
    EXPECT_EQ(EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "None"), nullptr);

    // The deep X now has one Image; adding through the helper must again leave one, the new one,
    // not two.
    deepX->gameObject()->AddComponent<engine::Image>();
    auto* fresh = EngineHelper::AddChildNodeCompnent<engine::Image>(root, "X");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(deepX->gameObject()->GetComponents<engine::Image>().size(), 1u);
    EXPECT_EQ(EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "X"), fresh);
}

TEST_F(EngineHelperTest, AddChildResetsTheLocalPlacement) {
    engine::Transform* parent = Node("P", nullptr);
    parent->SetLocalPosition({5, 5, 5});
    engine::Transform* child = Node("C", nullptr);
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalEulerAngles({0, 0, 45});
    child->SetLocalScale({2, 2, 2});
    EngineHelper::AddChildNodeToParentNode(parent, child);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->localPosition(), engine::Vector3());
    EXPECT_EQ(child->localScale(), engine::Vector3::one());
    EXPECT_NEAR(child->localEulerAngles().z, 0, 1e-4);
}

}  // namespace
