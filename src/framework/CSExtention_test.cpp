/*
 * Exercises the text, greying, camera and value helpers, using small fake UI types in place of
 * real images and buttons. The grey tests install a loader through `ShaderAvailable`, which must
 * happen before `GetGrayMat` can succeed. Greying is then observed through the material and the
 * call counters kept by the fake image.
 */
#include "framework/CSExtention.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/assets/Material.h"
#include "engine/testing/EngineTest.h"
#include "framework/OrderedMap.h"

namespace {

using engine::Vector3;

class CSExtentionTest : public engine::testing::EngineTest {
protected:
    int shaderLoads = 0;
    void ShaderAvailable(bool available) {
        // The loader captures the fixture, so it may be called only while this test object lives.
        // It counts calls, which lets a test tell a cached material from a reloaded one.
        CSExtention::LoadShaderFunc = [this, available](const std::string& path) -> engine::Shader* {
            ++shaderLoads;
            EXPECT_EQ(path, "Shaders/UI/UIGrey");
            return available ? engine::Resources::Load<engine::Shader>(path) : nullptr;
        };
    }
};

/// Stand-ins with the UI types' property names.
struct FakeImage : engine::Component {
    engine::Material* material = nullptr;
    // The counters reveal calls that leave `material` unchanged, which comparing the pointer alone
    // would miss.
    int dirty = 0, sets = 0;
    void SetMaterial(engine::Material* m) {
        material = m;
        ++sets;
    }
    void SetMaterialDirty() { ++dirty; }
};
// Empty because `enabled` and `SetEnabled`, which `SetEnable` needs, come from the base.
struct FakeButton : engine::Behaviour {};

TEST_F(CSExtentionTest, ToStringForms) {
    const std::vector<int> list = {1, 2}, empty;
    // A typed pointer is needed: a bare `nullptr` would not let the compiler deduce the element
    // type.
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(CSExtention::ToString(none), "");
    EXPECT_EQ(CSExtention::ToString(&empty), "[]");
    EXPECT_EQ(CSExtention::ToString(&list), "[1,2]");
    // The key is quoted even when it is a number, and the value is not.
    EXPECT_EQ(CSExtention::ToString(std::pair<int, int>(5, 3)), R"({"Key":"5 ","Value":3})");

    NuvoFramework::OrderedMap<std::string, double> dic;
    dic.Add("level", 12);
    dic.Add("rate", 0.5);
    EXPECT_EQ(CSExtention::ToString(&dic), R"([{"Key":"level ","Value":12},{"Key":"rate ","Value":0.5}])");
    const std::map<int, int>* noMap = nullptr;
    const std::map<int, int> emptyMap;
    EXPECT_EQ(CSExtention::ToString(noMap), "");
    EXPECT_EQ(CSExtention::ToString(&emptyMap), "[]");
}

TEST_F(CSExtentionTest, GrayMaterialIsRetriedUntilTheShaderLoadsThenShared) {
    EXPECT_EQ(CSExtention::GetGrayMat(), nullptr);  // no loader installed yet
    ShaderAvailable(false);
    EXPECT_EQ(CSExtention::GetGrayMat(), nullptr);
    // One line comes from the call without a loader and one from the call whose loader returned
    // null.
    EXPECT_EQ(LinesWith("未发现Shader Custom/UI-Gray").size(), 2u);
    ShaderAvailable(true);
    engine::Material* gray = CSExtention::GetGrayMat();
    ASSERT_NE(gray, nullptr);
    ASSERT_NE(gray->shader(), nullptr);
    EXPECT_EQ(gray->shader()->name(), "UIGrey");
    EXPECT_EQ(CSExtention::GetGrayMat(), gray);
    // One failed load and one successful load; the repeated call returned the cached material
    // without loading.
    EXPECT_EQ(shaderLoads, 2);
}

TEST_F(CSExtentionTest, GreyingImagesAndControls) {
    ShaderAvailable(true);
    // Without this check, a failed load would make the later comparisons pass as null against
    // null.
    ASSERT_NE(CSExtention::GetGrayMat(), nullptr);
    auto* root = engine::SceneObject::Create("Root");
    auto* image = root->AddComponent<FakeImage>();
    auto* button = root->AddComponent<FakeButton>();
    auto* child = engine::SceneObject::Create("Child");
    child->transform()->SetParent(root->transform());
    // The child is made inactive to show that the search for images includes inactive objects.
    child->SetActive(false);
    auto* childImage = child->AddComponent<FakeImage>();

    CSExtention::SetGray<FakeImage>(root, false);
    EXPECT_EQ(image->material, CSExtention::GetGrayMat());
    EXPECT_EQ(childImage->material, CSExtention::GetGrayMat());
    EXPECT_EQ(childImage->dirty, 1);
    // With no explicit type argument only the single-image form fits, since the other form's
    // graphic type cannot be deduced. Passing true clears the material instead of setting the grey
    // one.
    CSExtention::SetGray(image, true);
    EXPECT_EQ(image->material, nullptr);

    // The material is already null here, so only the call count can prove that an unchanged state
    // does not touch the image.
    const int setsBefore = image->sets;
    CSExtention::SetEnable<FakeImage>(button, true);  // already enabled: nothing
    EXPECT_EQ(image->sets, setsBefore);
    CSExtention::SetEnable<FakeImage>(button, false);
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(image->material, CSExtention::GetGrayMat());
    CSExtention::SetEnable<FakeImage>(button, true);
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(image->material, nullptr);
}

TEST_F(CSExtentionTest, CameraCorners) {
    auto* host = engine::SceneObject::Create("Cam");
    host->transform()->SetPosition({0, 0, -10});
    auto* cam = host->AddComponent<engine::Camera>();
    cam->SetAspect(2);
    cam->SetOrthographicSize(5);
    std::array<Vector3, 4> corners{};
    CSExtention::GetCameraBounds(cam, corners);
    // Half height 5 and aspect 2 give half width 10, and z stays in the camera's own plane.
    EXPECT_EQ(corners[0], (Vector3{-10, 5, -10}));
    EXPECT_EQ(corners[3], (Vector3{10, -5, -10}));
    cam->SetFieldOfView(90);
    CSExtention::GetCameraBounds(cam, 2.0f, corners);
    // At 90 degrees and distance 2 the half height is 2 and the half width 4; z is -10 + 2 = -8.
    EXPECT_EQ(corners[1], (Vector3{4, 2, -8}));
    EXPECT_EQ(corners[2], (Vector3{-4, -2, -8}));
    // Two entries are too few, so the call logs and returns before it writes a corner.
    std::array<Vector3, 2> tooShort{};
    CSExtention::GetCameraBounds(cam, tooShort);
    EXPECT_TRUE(Logged("needs four corners"));
}

TEST_F(CSExtentionTest, ValueHelpers) {
    // The positive counterpart does not fit in the type. The helper negates through unsigned
    // arithmetic, where the value wraps to itself, because signed negation would overflow.
    EXPECT_EQ(CSExtention::Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(CSExtention::Abs(-7), 7);
    EXPECT_EQ(CSExtention::Abs(INT64_MIN), INT64_MIN);
    EXPECT_EQ(CSExtention::Abs(-2.5f), 2.5f);

    const std::vector<int> input = {1, 2, 3, 4, 5, 6};
    std::vector<int> shuffled = CSExtention::RandomSortList(input);
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The shuffled order is random, so the test sorts it back: equality then proves that no
    // element was lost or duplicated, without depending on the order.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, input);

    auto* o = engine::SceneObject::Create("T");
    o->transform()->SetLocalPosition({1, 2, 3});
    o->transform()->SetLocalScale({2, 2, 2});
    CSExtention::IdentityTransform(o->transform());
    EXPECT_EQ(o->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(o->transform()->localScale(), Vector3::one());
}

}  // namespace
