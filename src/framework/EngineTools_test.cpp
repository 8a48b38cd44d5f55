/*
 * Checks the helpers against values worked out by hand, on a fresh engine fixture for each test.
 * The plain tests cover geometry, object lookup, layers, texture copies, link text and sorting.
 * The UI position tests feed anchors, camera and canvas scaler through UISeam callbacks, so they
 * need no real canvas, and they also record which elements were asked for. Several tests build a
 * small object tree first and then compare the result with a node of that tree.
 */
#include "framework/EngineTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/RenderTexture.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "engine/testing/EngineTest.h"
#include "framework/ArgumentException.h"
#include "framework/UISeam.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class EngineToolsTest : public engine::testing::EngineTest {};

// Takes a label because a failure is reported at these lines, not at the call; the label tells
// which case broke.
void ExpectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST_F(EngineToolsTest, SmallGeometryHelpers) {
    ExpectNear(EngineTools::V3_Round({0.5f, 1.5f, 2.5f}, 0), {0, 2, 2}, "ties to even");
    // -0.125 is exact in binary, so -12.5 is a true tie and goes to -12; the other two values are
    // already on, or close to, a hundredth.
    ExpectNear(EngineTools::V3_Round({1.25f, -0.125f, 3.14159f}, 2), {1.25f, -0.12f, 3.14f}, "two decimals");
    // The same pair of directions with `up` turned over: the cross product is -y, so only the
    // second call takes the 360 - 90 branch.
    EXPECT_NEAR(EngineTools::Angle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), 90, 1e-4);
    EXPECT_NEAR(EngineTools::Angle({1, 0, 0}, {0, 0, 1}, {0, -1, 0}), 270, 1e-4);
    // The y difference of 12 must not count: 3 in x and 4 in z give 5.
    EXPECT_NEAR(EngineTools::Magintude2D_XY(Vector3{1, 5, 2}, Vector3{4, -7, 6}), 5, 1e-5);
    EXPECT_NEAR(EngineTools::MagintudeSqr2D_XY({1, 5, 2}, {4, -7, 6}), 25, 1e-5);
    EXPECT_NEAR(EngineTools::Magintude2D_XY(Vector3{3, 4, 9}), 5, 1e-5);
    EXPECT_NEAR(EngineTools::Magintude2D_XZ(Vector3{3, 9, 4}), 5, 1e-5);
    EXPECT_NEAR(EngineTools::GetPointToLineDistance({0, 3, 0}, {-1, 0, 0}, {1, 0, 0}), 3, 1e-5);
    // Start and end are the same point, so this is the plain distance to it.
    EXPECT_NEAR(EngineTools::GetPointToLineDistance({3, 4, 0}, {0, 0, 0}, {0, 0, 0}), 5, 1e-5);

    const engine::Bounds box({0, 0, 0}, {2, 2, 2});
    // The box runs from -1 to 1: x and y both lie on the border, and z = 50 is ignored.
    EXPECT_TRUE(EngineTools::InsideBound2D_XY(box, {1, -1, 50}));
    EXPECT_FALSE(EngineTools::InsideBound2D_XY(box, {1.01f, 0, 0}));
    // The draws are random, so the test checks only that they stay in range, not their values.
    for (int i = 0; i < 20; ++i) {
        const Vector2 p = EngineTools::RandomBoundsPos(box);
        EXPECT_TRUE(p.x >= -1 && p.x <= 1 && p.y >= -1 && p.y <= 1);
    }
}

TEST_F(EngineToolsTest, FindExFallsBackToARootAndAChildPathIncludingInactiveChildren) {
    auto* root = engine::SceneObject::Create("Root");
    auto* child = engine::SceneObject::Create("Child");
    child->transform()->SetParent(root->transform());
    auto* leaf = engine::SceneObject::Create("Leaf");
    leaf->transform()->SetParent(child->transform());
    EXPECT_EQ(EngineTools::SceneObject_FindEx("Root/Child"), child->transform());
    // Below an inactive child the leaf must still be found, through the root and the path beneath
    // it.
    child->SetActive(false);
    EXPECT_EQ(EngineTools::SceneObject_FindEx("Root/Child/Leaf"), leaf->transform());
    // A missing child, a missing root, a path without a slash and an empty path each end in null.
    for (const char* missing : {"Root/Nope", "Nope/Child", "Nope", ""})
        EXPECT_EQ(EngineTools::SceneObject_FindEx(missing), nullptr) << missing;
}

TEST_F(EngineToolsTest, SetLayerReachesDescendantsOnlyWhenAsked) {
    auto* root = engine::SceneObject::Create("Root");
    auto* child = engine::SceneObject::Create("Child");
    child->transform()->SetParent(root->transform());
    // Without the child flag the child keeps its initial layer 0; the second call moves it.
    EngineTools::SetLayer(root, 5, false);
    EXPECT_EQ(child->layer(), 0);
    EngineTools::SetLayer(root, 5, true);
    EXPECT_EQ(child->layer(), 5);
}

TEST_F(EngineToolsTest, TextureCopies) {
    try {
        EngineTools::TextureToTexture2D(nullptr);
        // Reached only when nothing was thrown, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "texture");
    }
    auto* source = engine::Texture2D::Create(8, 4);
    source->SetFill({1, 0, 0, 1});
    auto* target = engine::RenderTexture::Create(16, 16, 0);
    target->SetFill({0, 1, 0, 1});
    // Runs both routes, the image drawn through a temporary target and the render target read
    // directly.
    for (engine::Asset* texture : {static_cast<engine::Asset*>(source), static_cast<engine::Asset*>(target)}) {
        engine::Texture2D* copy = EngineTools::TextureToTexture2D(texture);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, texture);
        // No target was active before the call, so none may be active after it.
        EXPECT_EQ(engine::RenderTexture::active(), nullptr);
    }
    engine::Texture2D* fromTarget = EngineTools::TextureToTexture2D(target);
    EXPECT_EQ(fromTarget->width(), 16);
    // The green fill shows that the pixels came from the render target.
    EXPECT_EQ(fromTarget->fill().g, 1);
    EXPECT_EQ(EngineTools::TextureToTexture2D(source)->height(), 4);
}

TEST_F(EngineToolsTest, CreateLinkStyleRepeatsTheStyleOverTheContentsWidth) {
    // A null target returns at once, before any object is created.
    EngineTools::CreateLinkStyle(nullptr, "abcd", "xy", true, false);
    // The count rounds the width ratio to the nearest integer, ties to even.
    for (const auto& [contents, copies] : std::vector<std::pair<std::string, int>>{
             {"abcd", 3}, {"abc", 3}, {"abcde", 3}, {"a", 1}, {"abcdefg", 5}}) {
        engine::SceneObject* obj = engine::SceneObject::Create("Link");
        engine::UiRect::Ensure(obj)->SetSizeOffset({300, 40});
        obj->SetLayer(5);
        auto* target = obj->AddComponent<engine::Text>();
        target->SetText("old");
        target->SetFontSize(30);
        EngineTools::CreateLinkStyle(target, contents, "xy", true, false);

        EXPECT_EQ(target->text(), contents);
        EXPECT_FALSE(target->supportRichText());
        ASSERT_EQ(obj->transform()->childCount(), 1);
        engine::SceneObject* copyObject = obj->transform()->GetChild(0)->gameObject();
        EXPECT_EQ(copyObject->name(), "qvz");
        EXPECT_EQ(copyObject->layer(), 5);
        auto* copy = copyObject->GetComponent<engine::Text>();
        ASSERT_NE(copy, nullptr);
        // With characters of equal width the ratios to "xy" are 2, 1.5, 2.5, 0.5 and 3.5. They
        // round to 2, 2, 2, 0 and 4, and the text holds one copy more than that.
        std::string expected;
        for (int i = 0; i < copies; ++i) expected += "xy";
        EXPECT_EQ(copy->text(), expected) << contents;
        EXPECT_EQ(copy->fontSize(), 30);
        EXPECT_TRUE(copy->alignByGeometry());
        auto* rect = static_cast<engine::UiRect*>(copyObject->transform());
        EXPECT_EQ(rect->anchorMax().x, 1);
        // The copy never gets a size of its own; its width of 300 follows from the full anchors
        // and zero offsets.
        EXPECT_EQ(rect->rect().width, 300) << "stretched over the target";
    }
}

TEST_F(EngineToolsTest, QuickSortAgreesWithAReferenceSortOverPermutations) {
    // Starts in ascending order, which next_permutation needs to visit all 1260 distinct orders.
    // The repeated 2 and 5 exercise values equal to the pivot.
    std::vector<int> values = {0, 1, 2, 2, 3, 5, 5};
    // Subtraction works as a comparison here because the values are small; large ones of opposite
    // sign could overflow.
    const std::function<int(const int&, const int&)> ascending = [](const int& a, const int& b) { return a - b; };
    const std::function<int(const int&, const int&)> descending = [](const int& a, const int& b) { return b - a; };
    // The body comes first so that the sorted starting order is tested too.
    do {
        std::vector<int> up = values, down = values;
        EngineTools::QuickSort(up, ascending);
        EngineTools::QuickSort(down, descending);
        std::vector<int> want = values;
        std::sort(want.begin(), want.end());
        ASSERT_EQ(up, want);
        std::reverse(want.begin(), want.end());
        ASSERT_EQ(down, want);
    } while (std::next_permutation(values.begin(), values.end()));
    std::vector<int> empty;
    EngineTools::QuickSort(empty, ascending);
    EXPECT_TRUE(empty.empty());
}

// Replaces the UI layer with callbacks: a test fills `anchors` for the elements that should have
// some, and `asked` collects the elements whose anchors were requested.
class UI2WorldPosTest : public EngineToolsTest {
protected:
    std::map<const engine::Transform*, UISeam::RectAnchors> anchors;
    std::set<const engine::Transform*> asked;

    void SetUp() override {
        EngineToolsTest::SetUp();
        InstallSeams();
    }
    void InstallSeams() {
        UISeam::SetAnchors([this](const engine::Transform* t) -> std::optional<UISeam::RectAnchors> {
            asked.insert(t);
            auto it = anchors.find(t);
            // An element absent from the map has no anchors, and the position code skips it.
            if (it == anchors.end()) return std::nullopt;
            return it->second;
        });
        // With no camera the ray runs straight along z, so the expected world x and y equal the
        // screen point.
        UISeam::SetMainCamera([] { return nullptr; });
    }
    // The callback outlives this call, so it captures the values by copy.
    static void Scaler(int mode, float match, Vector2 ref) {
        UISeam::SetRootCanvasScaler([=] { return UISeam::CanvasScalerValues{mode, match, ref}; });
    }
    engine::SceneObject* Node(const char* name, engine::SceneObject* parent) {
        auto* o = engine::SceneObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform());
        return o;
    }
};

TEST_F(UI2WorldPosTest, ScreenScaleByMatchModeIsWorkedOutOnTheFirstCallOnly) {
    struct Case {
        int mode;
        float match;
        Vector2 scale;
    };
    // Screen 500 x 1000 against a reference of 1000 x 1000.
    const Case cases[] = {{0, 0.5f, {1, 1}}, {0, 0, {0.5f, 0.5f}}, {1, 0, {0.5f, 1}}, {2, 1, {0.5f, 1}}, {3, 0, {0, 0}}};
    for (const Case& c : cases) {
        // The reset clears the scale cached by the case before, so each case works out its own.
        engine::Reset();
        InstallSeams();
        engine::Screen::SetResolution(500, 1000);
        auto* node = Node("Node", nullptr);
        Scaler(c.mode, c.match, {1000, 1000});
        EngineTools::UI2WorldPos(node->transform());
        EXPECT_TRUE(EngineTools::HasCalculatedScreen());
        EXPECT_EQ(EngineTools::ScreenResolutionScale().x, c.scale.x) << "mode " << c.mode << " match " << c.match;
        EXPECT_EQ(EngineTools::ScreenResolutionScale().y, c.scale.y) << "mode " << c.mode << " match " << c.match;
        // Worked out again, these values would give 2000 / 10 = 200, so an unchanged scale proves
        // that the first one was kept.
        Scaler(1, 0, {10, 10});
        engine::Screen::SetResolution(2000, 2000);
        EngineTools::UI2WorldPos(node->transform());
        EXPECT_EQ(EngineTools::ScreenResolutionScale().x, c.scale.x) << "recomputed, mode " << c.mode;
    }
}

// The fixture installs no scaler, so the calculation stops early and must not be marked as done.
TEST_F(UI2WorldPosTest, WithoutARootCanvasTheScaleWaitsForTheNextCall) {
    auto* node = Node("Node", nullptr);
    EngineTools::UI2WorldPos(node->transform());
    EXPECT_FALSE(EngineTools::HasCalculatedScreen());
}

TEST_F(UI2WorldPosTest, AnchorChainStopsBelowTheScreenInstance) {
    engine::Screen::SetResolution(1000, 500);
    Scaler(1, 0, {500, 250});  // scale 2 on both axes
    auto* root = Node("Canvas_Root", nullptr);
    auto* screen = Node("Canvas_Shop(Clone)", root);
    auto* panel = Node("Panel", screen);
    auto* icon = Node("Icon", panel);
    // The offset of 999 is a marker: if the chain went one step too far, the screen would be asked
    // for and the set below would differ.
    anchors[screen->transform()] = {{0, 0}, {1, 1}, {999, 999}};
    anchors[panel->transform()] = {{0, 0}, {1, 1}, {0, 0}};                // stretched: keeps the box
    anchors[icon->transform()] = {{1, 1}, {1, 1}, {-50, -25}};            // top right, moved in
    const Vector3 world = EngineTools::UI2WorldPos(icon->transform());
    EXPECT_EQ(asked, (std::set<const engine::Transform*>{panel->transform(), icon->transform()}));
    ExpectNear(world, {900, 450, 0}, "top right less the scaled offset");

    // A point-anchored parent makes the box zero, so the child's offset adds up.
    anchors[panel->transform()] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}};
    // The panel sits at 500 + 10 * 2 = 520 and 250 and leaves a zero box. The icon then adds its
    // scaled offset (-100, -50), which ends at (420, 200).
    ExpectNear(EngineTools::UI2WorldPos(icon->transform()), {520 - 100, 250 - 50, 0}, "zero box");
}

}  // namespace
