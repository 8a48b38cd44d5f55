/*
 * Drives a screen through its life cycle on a small template and checks the order of its hooks.
 * The hooks TestScreen overrides append to one vector, and the fixture makes the mask slots write
 * there too, so a single comparison covers both. Each test starts from a screen that is
 * initialised but not yet shown, with an empty record.
 */
#include "ui/HotFix/BaseUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "ui/core/ScreenServices.h"

namespace {

using NuvoFramework::UI::Base::ShowArgs;

// Initialize throws without the Container_Anim node, and the position (10, 20) gives the restore
// test a pose other than zero.
constexpr const char* kScreen = R"({
  "name": "Canvas_Test",
  "components": [{"type": "Canvas"}],
  "children": [{"name": "Container_Anim", "rect": {"anchorPosition": [10, 20], "sizeOffset": [100, 100]},
                "components": [{"type": "TweenAnimation", "id": "open", "duration": 0.3}]}]})";

class TestScreen : public NuvoFramework::HotFix::BaseUI {
public:
    std::vector<std::string> calls;
    bool closeOnShow = false;
    void OnAwake() override { calls.push_back("OnAwake"); }
    void FindMember() override { calls.push_back("FindMember"); }
    void OnEnabled(bool replay) override { calls.push_back(replay ? "OnEnabled(true)" : "OnEnabled(false)"); }
    void OnStart() override { calls.push_back("OnStart"); }
    void OnShow(const ShowArgs&) override {
        // Records the canvas state at the moment of the call, which separates a normal show from a
        // replayed one.
        calls.push_back(RootCanvas()->gameObject()->IsActiveSelf() ? "OnShow(canvas on)" : "OnShow(canvas off)");
        if (closeOnShow) Close(false, false);
    }
    void OnClose() override { calls.push_back("OnClose"); }
    void Dispose() override { calls.push_back("Dispose"); }
};

class BaseUITest : public engine::testing::EngineTest {
protected:
    // The scene instance must be set before Initialize, which works on it. Clearing the record
    // last keeps the FindMember and OnAwake entries out of the tests.
    void SetUp() override {
        EngineTest::SetUp();
        tpl = engine::Template::FromJson("Canvas_Test", kScreen);
        screen.CallCtor();
        screen.SetSceneObjectInstance(engine::Instantiate(tpl.get()));
        screen.SetAssetsName("Prefabs/UI/Test/Canvas_Test");
        screen.SetIsInitOver(true);
        screen.Initialize();
        screen.OnAwake();
        ScreenServices::SetMaskWindow() = [this](engine::SceneObject*, auto) { screen.calls.push_back("mask"); };
        ScreenServices::CancelMaskWindow() = [this] { screen.calls.push_back("unmask"); };
        screen.calls.clear();
    }
    std::unique_ptr<engine::Template> tpl;
    TestScreen screen;
};

TEST_F(BaseUITest, InitializeStretchesHidesAndGathers) {
    EXPECT_EQ(screen.RootTrans()->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(screen.RootTrans()->offsetMin(), engine::Vector2(0, 0));
    EXPECT_FALSE(screen.RootCanvas()->gameObject()->IsActiveSelf());
    ASSERT_NE(screen.RootAniTrans(), nullptr);
    EXPECT_EQ(screen.DotAnims().size(), 1u);
    // A repeated CallCtor must keep the core, since the pose recorded by Initialize lives there.
    auto* core = screen.core();
    screen.CallCtor();
    EXPECT_EQ(screen.core(), core) << "the first core stays";
}

// The first show runs the full sequence, and a show while in view only repeats OnShow. After an
// ordinary close OnStart is missing, because IsStarted stays set. The mask entries appear because
// CheckMask finds the screen to be a pop-up.
TEST_F(BaseUITest, ShowOrder) {
    screen.Show(false, {});
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"OnEnabled(false)", "mask", "OnStart", "OnShow(canvas on)"}));
    screen.calls.clear();
    screen.Show(false, {});
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"OnShow(canvas on)"})) << "while showing";
    screen.Close(false, false);
    screen.calls.clear();
    screen.Show(false, {});
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"OnEnabled(false)", "mask", "OnShow(canvas on)"}));
    // A frozen pop-up keeps its mask and gets its canvas only after OnShow.
    screen.Close(false, true);
    screen.calls.clear();
    screen.Show(true, {});
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"OnEnabled(true)", "mask", "OnShow(canvas off)"}));
    EXPECT_TRUE(screen.RootCanvas()->gameObject()->IsActiveSelf());
}

TEST_F(BaseUITest, AScreenClosedFromItsOwnShowStepStaysOutOfView) {
    screen.closeOnShow = true;
    // Without replay the canvas is already on when the screen closes itself; with replay it is
    // still off. In both cases Show must not turn it on afterwards.
    for (bool replay : {false, true}) {
        screen.Show(replay, {});
        EXPECT_FALSE(screen.IsShowing());
        EXPECT_FALSE(screen.RootCanvas()->gameObject()->IsActiveSelf()) << "replay " << replay;
    }
}

TEST_F(BaseUITest, CloseRestoresTheAnimatedRootAndDestroys) {
    screen.Show(false, {});
    engine::UiRect* ani = screen.RootAniTrans();
    const engine::Vector2 start = ani->anchorPosition();
    // These values imitate an animation stopped halfway, and Close must undo them.
    ani->SetAnchorPosition({300, 300});
    ani->SetLocalScale({0.1f, 0.1f, 1});
    screen.calls.clear();
    screen.Close(false, false);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"unmask", "OnClose"}));
    EXPECT_EQ(ani->anchorPosition(), start);
    EXPECT_EQ(ani->localScale(), engine::Vector3::one());
    // Forced close of a hidden screen: no OnClose, still restored, and destroyed.
    ani->SetLocalScale({0.5f, 0.5f, 1});
    screen.calls.clear();
    screen.Close(true, false);
    // No unmask is recorded either, because the mask is cancelled only for a screen that is
    // showing.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Dispose"}));
    EXPECT_EQ(ani->localScale(), engine::Vector3::one());
    EXPECT_FALSE(screen.IsInitOver());
    EXPECT_FALSE(screen.IsStarted());
    EXPECT_TRUE(screen.SceneObjectInstance()->IsPendingDestroy());
}

TEST_F(BaseUITest, SafeAreaAnchors) {
    // The second safe area ends at 60 + 1780 = 1840 of 1920, so the upper anchor is about 0.958
    // while the right one stays 1.
    struct Case {
        engine::Rect safe;
        engine::Vector2 max;
    } cases[] = {{{0, 0, 1080, 1920}, {1, 1}}, {{0, 60, 1080, 1780}, {1, 1840.0f / 1920}}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(1080, 1920);
        engine::Screen::SetSafeArea(c.safe);
        // Going through false first matters: setting true on top of true returns early and would
        // leave the anchors of the previous case.
        screen.SetIsAdaptAnchors(false);
        screen.SetIsAdaptAnchors(true);
        EXPECT_EQ(screen.RootAniTrans()->anchorMin(), engine::Vector2(0, 0));
        EXPECT_EQ(screen.RootAniTrans()->anchorMax(), c.max);
    }
    // The anchor is moved by hand so that a repeated fit would show up as a change back to the
    // safe area's values.
    screen.RootAniTrans()->SetAnchorMax({0.5f, 0.5f});
    screen.SetIsAdaptAnchors(true);
    EXPECT_EQ(screen.RootAniTrans()->anchorMax(), engine::Vector2(0.5f, 0.5f)) << "setting the same value does nothing";
}

}  // namespace
