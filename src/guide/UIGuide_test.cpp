/*
 * Runs the tutorial overlay through the guide manager and checks what the player would see and
 * touch. The usual path is to write step and target rows, open the target screen, call `Start`,
 * then tap the click area or call `OnClickButton` and look at the target, the overlay and `ended`.
 * The overlay is one object reused by successive steps, so several tests run two or more steps in
 * a row to show that nothing of the last one is left behind. Rows have to be in place before
 * `Start`, and a running step has to end before the next one can begin.
 */
#include "guide/UIGuide.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRaycast.h"
#include "engine/core/Time.h"
#include "engine/ui/UITestHooks.h"
#include "data/account/GuideStep.h"
#include "guide/GuideTestKit.h"
#include "screens/community/SceneCommunityMrg.h"

namespace {

using guidetest::GuideScreensTest;
using guidetest::TargetScreen;

class UIGuideTest : public GuideScreensTest {
protected:
    /// Starts step `id` through the manager; `ended` turns true when its chain ends.
    void Start(int id) {
        // Cleared before the manager is called, because a step whose target cannot be highlighted
        // may end at once; clearing it afterwards would wipe out that result.
        ended = false;
        GuideManager::Instance().StartGuide(id, [this] { ended = true; });
        engine::Loop::Step(0.05);
    }
    // `Instance()` is null until the screen has been created, so this may only be called once a
    // step has been started.
    UIGuide& Guide() { return *UIGuide::Instance(); }
    // Paths are relative to the overlay's animated root. An unknown path gives null, which most
    // callers dereference without a check, so renaming a node in the prefab breaks them here.
    engine::SceneObject* Overlay(const std::string& path) {
        engine::Transform* t = EngineHelper::FindTheChildNode(Guide().RootAniTrans(), path);
        return t ? t->gameObject() : nullptr;
    }
    // Taps a screen point instead of calling the handler, so the tap goes to whatever is on top
    // there. This also proves that the click area really covers the target.
    engine::SceneObject* TapClickArea() {
        engine::Vector2 p;
        EXPECT_TRUE(engine::UITestHooks::CenterOf(Overlay("_Click"), p));
        engine::UITestHooks::TapPoint(p);
        return Overlay("_Click");
    }
    bool ended = false;
};

TEST_F(UIGuideTest, TapOnTheTargetClosesTheOverlayThenActsOnceThenEndsTheStep) {
    Steps(Step(1, 1), Target(1, "Btn"));
    ShowTargets();
    std::vector<std::string> order;
    int clicks = 0;
    // The listener looks at the overlay at the moment of the click: the plain "click" expected
    // below means that the overlay had already closed when the button acted.
    TargetNode("Btn")->GetComponent<engine::Button>()->onClick().AddListener([&] {
        ++clicks;
        order.push_back(UIGuide::Instance()->IsShowing() ? "click over the overlay" : "click");
    });
    Start(1);
    ASSERT_NE(UIGuide::Instance(), nullptr);
    EXPECT_TRUE(Guide().IsShowing());
    EXPECT_TRUE(GuideManager::Instance().IsInGuide);
    // The overlay is the last of its siblings, above the other screens of its layer.
    auto* root = Guide().RootTrans();
    // Sibling indices start at zero, so among four children the last one has index 3.
    EXPECT_EQ(root->GetSiblingIndex(), static_cast<int>(root->parent()->childCount()) - 1);

    TapClickArea();
    engine::Loop::Step(0.05);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(order, std::vector<std::string>({"click"}));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(GuideManager::Instance().IsInGuide);

    // The handler is gone: a second tap where the area was changes nothing.
    engine::Vector2 p;
    engine::UITestHooks::CenterOf(TargetNode("Btn"), p);
    engine::UITestHooks::TapPoint(p);
    // With the step over, this call must do nothing. The tap through the overlay made `clicks` 1
    // and the direct tap made it 2; a handler still attached would make it 3.
    Guide().OnClickButton();
    EXPECT_EQ(clicks, 2);  // only the player's own tap on the now lowered button
}

TEST_F(UIGuideTest, EachKindOfTargetGetsItsOwnAction) {
    Steps(Step(1, 1) + Step(2, 2) + Step(3, 3), Target(1, "Btn") + Target(2, "Tog") + Target(3, "Touch"));
    ShowTargets();
    int clicks = 0;
    TargetNode("Btn")->GetComponent<engine::Button>()->onClick().AddListener([&] { ++clicks; });
    auto* toggle = TargetNode("Tog")->GetComponent<engine::Toggle>();
    std::vector<std::string> touches;
    auto* touch = TargetNode("Touch")->GetComponent<TouchEventHandler>();
    touch->OnTouchBegin.Add([&](engine::PointerEvent&) { touches.push_back("begin"); });
    touch->OnTouchEnd.Add([&](engine::PointerEvent&) { touches.push_back("end"); });

    Start(1);
    TapClickArea();
    EXPECT_TRUE(ended);
    EXPECT_EQ(clicks, 1);

    Start(2);
    TapClickArea();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(toggle->isOn());
    // Still 1 from the first step: the button's action must not carry over to the toggle's step.
    EXPECT_EQ(clicks, 1);

    Start(3);
    TapClickArea();
    EXPECT_TRUE(ended);
    // One tap on the click area has to reach a touch target as a pair, begin first, since its
    // listeners may depend on both halves.
    EXPECT_EQ(touches, std::vector<std::string>({"begin", "end"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIGuideTest, TouchAreaIgnoresAnEndWithoutBeginAndRefusesABeginWhileClosed) {
    Steps(Step(3, 3), Target(3, "Touch"));
    ShowTargets();
    int ends = 0;
    TargetNode("Touch")->GetComponent<TouchEventHandler>()->OnTouchEnd.Add([&](engine::PointerEvent&) { ++ends; });
    Start(3);
    // No begin has come before this end, so it must neither reach the target nor finish the step;
    // the overlay stays up.
    engine::PointerEvent e;
    Guide().OnTouchEnd(e);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(Guide().IsShowing());

    // Closes the gate by hand while the overlay is showing. The refused begin must leave
    // `isTouchBegin` false, so that the end which follows it is ignored as well.
    Guide().canTouch = false;
    Guide().OnTouchBegin(e);
    EXPECT_TRUE(Logged("----> Onclik guide mask OnTouchBegin fail"));
    EXPECT_FALSE(Guide().isTouchBegin);
}

TEST_F(UIGuideTest, JumpButtonShowsForATargetThatCannotBeTapped) {
    struct Case {
        const char* path;
        bool jump;
    };
    // A touch handler counts as tappable just as a button does, so "Touch" needs no jump button.
    // Ids are the index plus one: "Off" at index 1 is step 2 with target row 2.
    const Case cases[] = {{"Btn", false}, {"Off", true}, {"NoHits", true}, {"Touch", false}};
    std::string steps, targets;
    for (int i = 0; i < 4; ++i) {
        steps += Step(i + 1, i + 1);
        targets += Target(i + 1, cases[i].path);
    }
    Steps(steps, targets);
    ShowTargets();
    for (int i = 0; i < 4; ++i) {
        Start(i + 1);
        EXPECT_EQ(Overlay("Button_Jump")->IsActiveSelf(), cases[i].jump) << cases[i].path;
        Guide().OnClickButton();  // the jump button's action: the step goes on either way
        engine::Loop::Step(0.05);
        EXPECT_TRUE(ended) << cases[i].path;
    }
}

TEST_F(UIGuideTest, TheTargetIsRaisedAboveTheOverlayAndLoweredOnClose) {
    Steps(Step(1, 1), Target(1, "Btn"));
    ShowTargets();
    Start(1);
    // The button has no canvas of its own, as the check after the close shows; this one is added
    // by the overlay, and `isAddCanvas` records that it has to be removed again.
    auto* canvas = TargetNode("Btn")->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_TRUE(canvas->pixelPerfect() && canvas->overridePixelPerfect());
    EXPECT_EQ(canvas->sortingLayerName(), "Top");
    EXPECT_EQ(canvas->sortingOrder(), 999);
    auto* arrow = Overlay("_Arrow")->GetComponent<engine::Canvas>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->sortingLayerName(), "Top");
    // Same sorting layer as the target but one higher, 1000 against 999, so the arrow is drawn
    // over the raised target.
    EXPECT_EQ(arrow->sortingOrder(), 1000);
    EXPECT_TRUE(Guide().isAddCanvas);
    // The raised target takes no hits itself: the tap lands on the click area.
    engine::Vector2 p;
    engine::UITestHooks::CenterOf(TargetNode("Btn"), p);
    EXPECT_EQ(engine::UIRaycast::Hit(p), Overlay("_Click"));

    TapClickArea();
    engine::Loop::Step(0.05);
    // The canvas must be removed, not just reset, and the same point `p` must hit the button
    // again; otherwise the screen would stay changed after the tutorial.
    EXPECT_EQ(TargetNode("Btn")->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_FALSE(Guide().isAddCanvas);
    EXPECT_EQ(engine::UIRaycast::Hit(p), TargetNode("Btn"));
}

TEST_F(UIGuideTest, ACommunityObjectIsReachedByTheSceneCameraShownThroughTheGuideCameraAndRestored) {
    const int uiMain = engine::LayerMask::NameToLayer("UIMain");
    const int guid = engine::LayerMask::NameToLayer("Guid");
    SceneCommunityMrg& scene = SceneCommunityMrg::Instance();
    scene.Install();
    scene.ShowCommunity();
    engine::Camera* cam = scene.GuideCamera.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_FALSE(cam->enabled());
    // The bank's widget, at (-6, 4) on area 0.
    const std::string path = "Scene_Suburban/Area0/Contant/ExCom_Build11000";
    // The target is a scene object found by its full path, not a child of a UI screen, so this
    // test never opens the target screen.
    engine::SceneObject* building = engine::SceneObject::Find(path);
    ASSERT_NE(building, nullptr);
    ASSERT_EQ(building->layer(), uiMain);
    engine::SceneObject* title = building->transform()->Find("ExObj_BuildingTitle")->gameObject();
    Steps(Step(1, 1), Target(1, path, 0, ""));

    Start(1);
    EXPECT_FALSE(Guide().canTouch);  // still on its way
    // 200 frames of 0.05 s give the camera ten seconds to finish its glide; taps are accepted only
    // once it has arrived.
    engine::Loop::StepFrames(200, 0.05);
    const engine::Vector3 at = scene.CameraContr->transform()->position();
    EXPECT_NEAR(at.x, -6, 0.02);
    EXPECT_NEAR(at.y, 4, 0.02);
    EXPECT_TRUE(Guide().canTouch);
    EXPECT_EQ(Guide().targetTrans.get(), building->transform());
    EXPECT_EQ(building->layer(), guid);
    // The layer change has to reach the children too, because a camera picks objects by each
    // object's own layer and not by its parent's.
    EXPECT_EQ(title->layer(), guid);
    EXPECT_TRUE(cam->enabled());
    EXPECT_TRUE(Overlay("_Arrow")->IsActiveSelf());

    Guide().OnClickButton();
    engine::Loop::Step(0.05);
    EXPECT_TRUE(ended);
    // Parent and child both go back to the layer they came from, and the guide camera is switched
    // off again.
    EXPECT_EQ(building->layer(), uiMain);
    EXPECT_EQ(title->layer(), uiMain);
    EXPECT_FALSE(cam->enabled());
}

TEST_F(UIGuideTest, ArrowSitsOnTheTargetsEdgeFacingIt) {
    Steps(Step(1, 1) + Step(2, 2), Target(1, "Btn") + Target(2, "BtnHigh"));
    ShowTargets();
    struct Case {
        int step;
        float y;     // the arrow's local y: the upper edge, or the lower edge when flipped
        float flip;  // the arrow's and the text's y scale
    };
    // `Btn` is centred at y -300 and is 100 high, so the arrow sits on its upper edge at -250.
    // `BtnHigh` is centred at 300, so the arrow goes to its lower edge at 250 and is flipped.
    for (const Case c : {Case{1, -300 + 50, 1}, Case{2, 300 - 50, -1}}) {
        Start(c.step);
        auto* arrow = Overlay("_Arrow")->transform();
        EXPECT_TRUE(arrow->gameObject()->IsActiveSelf());
        EXPECT_NEAR(arrow->localPosition().y, c.y, 1e-3) << c.step;
        EXPECT_NEAR(arrow->localPosition().x, 0, 1e-3) << c.step;
        EXPECT_EQ(arrow->localScale().y, c.flip) << c.step;
        // The text hangs below the arrow and inherits its flip; a second -1 cancels the first, so
        // the letters stay upright.
        EXPECT_EQ(Overlay("_Arrow/BG/Text")->transform()->localScale().y, c.flip) << c.step;
        EXPECT_NEAR(Overlay("_Click")->transform()->localPosition().y, c.step == 1 ? -300 : 300, 1e-3);
        Guide().OnClickButton();
        engine::Loop::Step(0.05);
    }
}

TEST_F(UIGuideTest, ATargetCoveringTheOverlayHidesThePanelAndTheArrow) {
    Steps(Step(1, 1) + Step(2, 2), Target(1, "Full") + Target(2, "Btn"));
    ShowTargets();
    Start(1);
    EXPECT_FALSE(Overlay("_Panel")->IsActiveSelf());
    EXPECT_FALSE(Overlay("_Arrow")->IsActiveSelf());
    Guide().OnClickButton();
    // The same overlay is used again, so the panel and arrow hidden for the full-size target must
    // be switched back on for an ordinary one.
    Start(2);
    EXPECT_TRUE(Overlay("_Panel")->IsActiveSelf());
    EXPECT_TRUE(Overlay("_Arrow")->IsActiveSelf());
}

TEST_F(UIGuideTest, TipBubbleStaysInsideTheOverlay) {
    Steps(Step(1, 1) + Step(2, 2), Target(1, "BtnRight") + Target(2, "BtnLeft"));
    ShowTargets();
    for (int step : {1, 2}) {
        Start(step);
        const float half = Guide().RootAniTrans()->rect().width / 2;
        auto* bg = engine::UiRect::Ensure(Overlay("_Arrow/BG"));
        const engine::Rect b = bg->rect();
        // The bubble (420 wide) around an arrow at x = ±500 crosses the edge by 500 + 210 − 540.
        const float over = 500 + b.width / 2 - half;
        // `over` is 170 here, and 5 more units keep the bubble off the edge: it moves to -175 for
        // the right-hand target and to 175 for the left-hand one.
        EXPECT_NEAR(bg->anchorPosition().x, step == 1 ? -over - 5 : over + 5, 1e-3) << step;
        Guide().OnClickButton();
        engine::Loop::Step(0.05);
        EXPECT_EQ(bg->anchorPosition().x, 0);  // the close puts it back
    }
}

TEST_F(UIGuideTest, ClickAreaCoversTheHitGraphicWithItsMargins) {
    Steps(Step(1, 1), Target(1, "Padded"));
    ShowTargets();
    Start(1);
    // The four margins all differ, so adding the wrong pair would show up: the expected size is
    // 203 by 107, while left plus right would give 204.
    auto* click = engine::UiRect::Ensure(Overlay("_Click"));
    // Width + left + bottom, height + right + top, as the overlay has always measured them.
    EXPECT_EQ(click->sizeOffset(), engine::Vector2(200 + 1 + 2, 100 + 3 + 4));
}

TEST_F(UIGuideTest, TheOverlayPausesARunningBattleUntilItCloses) {
    Steps(Step(1, 1), Target(1, "Btn"));
    ShowTargets();
    SGameManager::Instance().GameIsStart = true;
    // Set to 1 first, so that the 0 read below can only come from the overlay's pause. After the
    // close the test asks only that time runs again, not at which speed.
    engine::Time::SetTimeScale(1);
    Start(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    TapClickArea();
    engine::Loop::Step(0.05);
    EXPECT_GT(engine::Time::timeScale(), 0);
}

TEST_F(UIGuideTest, ATipBelowOneKeepsThePreviousTipText) {
    // Both rows point at the same button and differ only in the tip. 700 fills in the text; 0 is
    // below one, so the label must be left untouched.
    Steps(Step(1, 1) + Step(2, 2), Target(1, "Btn", 700) + Target(2, "Btn", 0));
    ShowTargets();
    Start(1);
    auto* text = Overlay("_Arrow/BG/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "点这里");
    Guide().OnClickButton();
    Start(2);
    EXPECT_EQ(text->text(), "点这里");
}

/// A custom step that waits for the test to point the overlay.
class IdleStep : public GuideStep {
public:
    // Neither override does anything, so the step never ends by itself and stays current while the
    // test opens the overlay on its behalf.
    void Excute() override {}
    void Update() override {}
};

TEST_F(UIGuideTest, ACustomStepGetsTheTargetAfterItsActionAndIsNotEndedByTheOverlay) {
    // The step row names this class in its seventh column, so the factory has to be registered
    // before `Start` needs it.
    GuideStep::Regist("IdleStep", [] { return std::make_shared<IdleStep>(); });
    // The row points at "Plain", a node that cannot be tapped. If the caller's "Btn" did not win,
    // the step would be skipped and no click recorded.
    Steps("1,9,0,3,1,,IdleStep,1,0,0,0,0,0\n", Target(1, "Plain"));
    ShowTargets();
    std::vector<std::string> order;
    TargetNode("Btn")->GetComponent<engine::Button>()->onClick().AddListener([&] { order.push_back("click"); });
    Start(1);
    // The caller's paths win over the row's.
    UIGuide::ShowPanelByCustomGuideStep(1, TargetScreen::Path, "Btn", [&](engine::Transform* t) {
        order.push_back(t ? t->gameObject()->name() : "null");
    });
    engine::Loop::Step(0.05);
    TapClickArea();
    // The button acts first and the callback gets its transform second. As the callback replaces
    // the step's end, the guide is still running afterwards.
    EXPECT_EQ(order, std::vector<std::string>({"click", "Btn"}));
    EXPECT_FALSE(ended);
    EXPECT_TRUE(GuideManager::Instance().IsInGuide);
}

// A step whose target cannot be found must end: the manager ignores every other start
// while one runs, so a stuck step would stop the tutorial for the session.
TEST_F(UIGuideTest, AStepWhoseTargetCannotBeHighlightedEndsSoTheTutorialGoesOn) {
    struct Case {
        const char* what;
        std::string target;  // the row of the step's own id, or of another
        std::string log;
    };
    // Order matters: the case at index `id - 1` belongs to step `id`. The last one files its row
    // under 99, so step 5 finds no row of its own.
    const Case cases[] = {
        {"no scene object", Target(1, "Nowhere/Bank", 0, ""), "引导1路径错误：Nowhere/Bank"},
        {"no child at the path", Target(2, "Missing"), "引导2路径错误：Missing"},
        {"nothing to tap", Target(3, "Plain"), "引导3的目标不能点击"},
        {"a refused camera glide", Target(4, "Bank", 0, ""), "引导4镜头无法移动到：Bank"},
        {"no target row", Target(99, "Btn"), "配置GuideClickBtnConfig不存在ID:5"},
    };
    std::string steps, targets;
    for (int id = 1; id <= 5; ++id) steps += Step(id, id);
    for (const Case& c : cases) targets += c.target;
    Steps(steps, targets);
    ShowTargets();
    engine::SceneObject::Create("Bank");  // a scene object, but no community camera to glide to it
    for (int id = 1; id <= 5; ++id) {
        const Case& c = cases[id - 1];
        // The loop also tests recovery: if one failed step stayed current, the next `Start` would
        // be ignored and its log line would be missing.
        Start(id);
        EXPECT_TRUE(Logged(c.log)) << c.what;
        EXPECT_TRUE(ended) << c.what;
        EXPECT_FALSE(GuideManager::Instance().IsInGuide) << c.what;
        EXPECT_FALSE(Guide().IsShowing()) << c.what;
    }
}

/// A custom step pointing at a child the target screen does not have.
class MissingTargetStep : public GuideStep {
public:
    void Excute() override {
        // The callback keeps a bare `this`, so the step must stay alive until the overlay has run
        // or dropped it.
        UIGuide::ShowPanelByCustomGuideStep(config->ID, guidetest::TargetScreen::Path, "Missing",
                                            [this](engine::Transform*) { End(); });
    }
    void Update() override {}
};

TEST_F(UIGuideTest, ACustomStepWithoutItsTargetEndsAndTheChainGoesOnToTheNextStep) {
    GuideStep::Regist("MissingTargetStep", [] { return std::make_shared<MissingTargetStep>(); });
    // Row 1 leads on to step 2, so the single `Start(1)` below has to get through both steps.
    Steps("1,9,0,3,0,,MissingTargetStep,1,2,0,0,0,0\n" + Step(2, 2), Target(2, "Btn"));
    ShowTargets();
    Start(1);
    EXPECT_TRUE(Logged("引导1路径错误：Missing"));
    // The follower runs, and the ended step does not stand in for it.
    EXPECT_TRUE(GuideManager::Instance().IsInGuide);
    // Step 2 is an ordinary step, so the pointer to the custom one must be cleared even though the
    // guide is still running.
    EXPECT_EQ(GuideManager::Instance().CurrentCustomGuideStep, nullptr);
    EXPECT_TRUE(Guide().IsShowing());
    EXPECT_EQ(Guide().sTargetRect->gameObject(), TargetNode("Btn"));
    TapClickArea();
    // `ended` belongs to the whole chain: it turns true after the tap on step 2, not when step 1
    // fails.
    EXPECT_TRUE(ended);
}

TEST_F(UIGuideTest, AScreenNotYetShowingIsOpenedWithTheDesignersWarning) {
    Steps(Step(1, 1), Target(1, "Btn"));
    // `ShowTargets` is left out on purpose: the step has to open the target screen itself, log a
    // warning with the step id and the path, and still become tappable.
    Start(1);
    EXPECT_TRUE(UIManager::Instance().GetUIByName(TargetScreen::Path)->IsShowing());
    EXPECT_TRUE(Logged("策划策划，检查GuideConfig->1的延迟界面没有打开"));
    EXPECT_TRUE(Logged(TargetScreen::Path));
    EXPECT_TRUE(Guide().canTouch);
}

}  // namespace
