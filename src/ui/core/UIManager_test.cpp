/*
 * Drives the screen manager through whole show and close cycles with four probe screens, built
 * from JSON templates made in memory. A test fills the shared `g_probe` slots and tween lengths
 * first and then installs the manager. Each probe copies its slot into its own settings and writes
 * its callbacks back into the same slot. The tests read that record together with the manager's
 * lists, the sibling order of mask and screens, the input switch and the captured log. Time moves
 * only when a test steps the engine loop, so a check made right after a call sees what that call
 * did at once.
 */
#include "ui/core/UIManager.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiRect.h"
#include "framework/GameException.h"
#include "framework/InputControlManager.h"
#include "framework/TimeTools.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/core/UIMaskManager.h"
#include "ui/core/UiComponents.h"
#include "ui/testing/ScreenClassScope.h"
#include "ui/testing/UiTestBase.h"

namespace {

using namespace NuvoFramework::UI::Base;

/// What each probe screen is set to show as, and what it saw.
struct ProbeSetup {
    // Copied into the screen by `FindMember`, so a test sets `type`, `flag` and `lowFrame` before
    // it shows the screen.
    UIType type;
    UIFlag flag = UIFlag::Normal;
    bool lowFrame = false;
    // Callbacks in the order they arrived, such as "enabled" or "show7"; a test clears it to look
    // at one phase alone.
    std::vector<std::string> calls;
    int registCalls = 0;
    std::string registName;
    // Runs inside the screen's own `OnClose`, which lets a test call back into the manager in the
    // middle of a switch.
    std::function<void()> onClose;
};
// Indexed by the probe's template argument. It outlives the screens and the tests, so the fixture
// resets it in `SetUp`.
std::array<ProbeSetup, 4> g_probe;

// One class per slot: each `N` is a distinct type with its own path, so the registry and the
// manager treat the four as unrelated screens.
template <int N>
class Probe : public NuvoFramework::HotFix::BaseUI {
public:
    // Has to spell the same path as the fixture's `P` and the templates added by `SetTemplates`,
    // or the class is registered for a path without a template.
    static std::string Path() { return "Prefabs/UI/Test/Canvas_P" + std::to_string(N); }
    // Called by the registry with the class's full name. The count shows how often registration
    // ran, and the manager call ties this probe's path to that name.
    static int RegistSystem(const std::string& className) {
        ++g_probe[N].registCalls;
        g_probe[N].registName = className;
        UIManager::Instance().RegistFunctionCallFun(Path(), className);
        return 1;
    }
    void FindMember() override {
        CurrentUIType() = g_probe[N].type;
        SetFlag(g_probe[N].flag);
        SetUseLowFrame(g_probe[N].lowFrame);
    }
    void OnAwake() override {}
    void OnEnabled(bool replay) override { g_probe[N].calls.push_back(replay ? "enabled(replay)" : "enabled"); }
    void OnShow(const ShowArgs& args) override {
        // An argument has to be exactly an `int`, as `std::any_cast` throws on another type.
        // `Show(P(0), {7})` is recorded as "show7", and a call without arguments as plain "show".
        g_probe[N].calls.push_back("show" + (args.empty() ? std::string() : std::to_string(std::any_cast<int>(args[0]))));
    }
    void OnClose() override {
        g_probe[N].calls.push_back("close");
        if (g_probe[N].onClose) g_probe[N].onClose();
    }
};

/// A screen template; `openSeconds` > 0 gives it an "open" and a "close" tween.
std::string ScreenJson(const std::string& name, float openSeconds) {
    std::string tweens;
    if (openSeconds > 0) {
        // Both tweens get the same length; 0.5 becomes "0.500000", which is still a valid JSON
        // number.
        const std::string d = std::to_string(openSeconds);
        tweens = R"(, "components": [{"type": "TweenAnimation", "id": "open", "duration": )" + d +
                 R"(, "autoPlay": false, "autoKill": false, "ignoreTimeScale": true}, {"type": "TweenAnimation", "id": "close", "duration": )" +
                 d + R"(, "autoPlay": false, "autoKill": false, "ignoreTimeScale": true}])";
    }
    // The tweens sit on the `Container_Anim` child, not on the root. With a length of 0 the child
    // is still there but has no components, so the screen can be built and has nothing to play.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Canvas"}, {"type": "UIHitTester"}],
      "children": [{"name": "Container_Anim")" + tweens + "}]}";
}

// Leaves `uiNodeType` at its default, and screens shown with it land in the pop-up list; tests for
// other layers set the node type themselves.
UIType PopUp(UIShowModeEnum mode, UITransparentEnum mask = UITransparentEnum::NoPenetratingMiddle) {
    UIType t;
    t.uiShowMode = mode;
    t.uiTransparent = mask;
    return t;
}

// Gives each test fresh probe slots, the four registered classes and a portrait screen, but leaves
// the manager's install to the test, so that slots and tween lengths can be set beforehand.
class UIManagerTest : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        UiComponents::Register();
        // Also drops `onClose` handlers left by an earlier test, whose captures may be gone.
        g_probe = {};
        UIClassRegistry::Add<Probe<0>>("Test", "Probe0");
        UIClassRegistry::Add<Probe<1>>("Test", "Probe1");
        UIClassRegistry::Add<Probe<2>>("Test", "Probe2");
        UIClassRegistry::Add<Probe<3>>("Test", "Probe3");
        engine::Screen::SetResolution(1080, 1920);
        InputControlManager::Instance()->Install();
        TimeTools::Instance();  // its tick fires the tween completions
    }
    void SetTemplates(std::array<float, 4> openSeconds) {
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Canvas_P" + std::to_string(i);
            engine::AssetTestHooks::Add("Prefabs/UI/Test/" + name, engine::Template::FromJson(name, ScreenJson(name, openSeconds[i])));
        }
    }
    // Adds the templates and sets the loader before `Install`, which needs the loader in place. A
    // test that wants its own loader replaces it after this call.
    UIManager& Install() {
        SetTemplates(openSeconds);
        UIManager& m = UIManager::Instance();
        m.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
        m.Install();
        return m;
    }
    /// The open and close tween length of each probe's template (0: none).
    std::array<float, 4> openSeconds{};
    static std::string P(int n) { return "Prefabs/UI/Test/Canvas_P" + std::to_string(n); }
    // Dereferences the lookup, so the screen must be loaded; a hidden one will do, a destroyed one
    // will not.
    static engine::SceneObject* Obj(int n) { return UIManager::Instance().GetUIByName(P(n))->SceneObjectInstance(); }
    // Indexes can be compared only between objects under the same parent, as the mask and the
    // pop-ups are here.
    static int Sibling(engine::SceneObject* o) { return o->transform()->GetSiblingIndex(); }
    static engine::SceneObject* MaskPanel() { return UIMaskManager::Instance().Mask()->gameObject(); }
    static bool InputOn() { return InputControlManager::Instance()->IsEnable(); }
    // Advances in steps of 0.05 s and covers at least the time asked for: `Run(0.2)` makes four
    // steps.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) engine::Loop::Step(0.05);
    }
};

TEST_F(UIManagerTest, InstallCallsEveryRegistSystemOnceAndTheFirstRegistrationWins) {
    UIManager& m = Install();
    EXPECT_EQ(g_probe[1].registCalls, 1);
    EXPECT_EQ(g_probe[1].registName, "Test.Probe1");
    std::vector<std::string> ignored;
    // The handler captures the local `ignored` by reference, so it is removed again before the
    // test ends.
    const engine::HandlerKey told = UIClassRegistry::RegistrationIgnored().Add(
        [&](const std::string& path, const std::string& kept, const std::string& other) {
            ignored.push_back(path + " " + kept + " " + other);
        });
    // Ignored, as the path has its class: the test base fails on it once.
    EXPECT_NONFATAL_FAILURE(m.RegistFunctionCallFun(P(1), "Test.Probe2"), "which Test.Probe1 already holds");
    m.RegistFunctionCallFun(P(1), "Test.Probe1");  // the same class again says nothing
    m.RegistFunctionCallFun("", "Test.Probe2");
    UIClassRegistry::RegistrationIgnored().Remove(told);
    // One entry after three calls: neither the repeat of the same class nor the empty path was
    // reported.
    EXPECT_EQ(ignored, std::vector<std::string>{P(1) + " Test.Probe1 Test.Probe2"});
    m.Show(P(1));
    // Showing the path opens `Probe1`, and `Probe2` saw no callback, so the ignored registration
    // really left the first one in force.
    EXPECT_EQ(g_probe[1].calls.back(), "show");
    EXPECT_TRUE(g_probe[2].calls.empty());
    EXPECT_TRUE(m.TransPopUp);
    EXPECT_TRUE(Logged("Image_fadeBG 未启用") == false);
}

// A stand-in registered under a real screen's path would never open: the test says so.
TEST_F(UIManagerTest, AStandInUnderAPathAnotherClassHoldsFailsTheTest) {
    Install();
    // Passes when the statement raises exactly one non-fatal failure whose text contains this
    // string, so the expected failure does not fail the test itself.
    EXPECT_NONFATAL_FAILURE(UIManager::Instance().RegistFunctionCallFun(P(1), "Test.Probe2"),
                            "the screen class Test.Probe2 registered under " + P(1) +
                                ", which Test.Probe1 already holds: it never opens there");
}

// A class one test adds must not register its paths in a later test of the same program.
TEST_F(UIManagerTest, TheScreenClassesAddedInAScopeGoWithIt) {
    // Copied by value, so it still holds the state from before the scope when the two lists are
    // compared.
    const std::vector<UIClassRegistry::Entry> before = UIClassRegistry::All();
    auto names = [](const std::vector<UIClassRegistry::Entry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.FullName());
        return out;
    };
    {
        // The inner block ends the scope's life before the checks; its destructor puts the
        // registry back.
        ScreenClassScope scope;
        UIClassRegistry::Add<Probe<0>>("Test", "Added");
        UIClassRegistry::Add<Probe<2>>("Test", "Probe1");  // replaced in place
    }
    EXPECT_FALSE(UIClassRegistry::Find("Test.Added"));
    // Compares names in order, so a class put back at another position would fail too.
    EXPECT_EQ(names(UIClassRegistry::All()), names(before));
    ASSERT_TRUE(UIClassRegistry::Find("Test.Probe1"));
    // Called directly, because this test does not install the manager. The counts start at 0, and
    // whichever slot goes up tells which probe class the entry holds.
    UIClassRegistry::Find("Test.Probe1")->registSystem("Test.Probe1");
    EXPECT_EQ(g_probe[1].registCalls, 1) << "the class the scope replaced is back";
    EXPECT_EQ(g_probe[2].registCalls, 0);
}

TEST_F(UIManagerTest, ShowFailures) {
    UIManager& m = Install();
    // Has a template but no registered class, so it fails at the class lookup.
    engine::AssetTestHooks::Add("Prefabs/UI/Test/Canvas_Lone", engine::Template::FromJson("Canvas_Lone", ScreenJson("Canvas_Lone", 0)));
    engine::AssetTestHooks::Add("Prefabs/UI/Test/Canvas_Bare",
                                engine::Template::FromJson("Canvas_Bare", R"({"name": "Canvas_Bare", "components": [{"type": "Canvas"}],
                                    "children": [{"name": "Container"}]})"));
    // One class serves two paths, since registrations are keyed by path. `Canvas_Bare` has a
    // template without `Container_Anim`; `Canvas_None` has a class but no template.
    m.RegistFunctionCallFun("Prefabs/UI/Test/Canvas_Bare", "Test.Probe3");
    m.RegistFunctionCallFun("Prefabs/UI/Test/Canvas_None", "Test.Probe3");
    struct Case {
        std::string path;
        std::string raised;
        std::string logged;
    } cases[] = {
        {"", "UI--uiName 为 Null", ""},
        {"Prefabs/UI/Test/Canvas_Lone", "UI--baseUI 加载失败", "Prefabs/UI/Test/Canvas_LoneUI 脚本加载失败"},
        {"Prefabs/UI/Test/Canvas_None", "未指定UI预制件加载方法或UI预制件路径指定错误 ==>Prefabs/UI/Test/Canvas_None", ""},
        {"Prefabs/UI/Test/Canvas_Bare", "UI 模板缺少 Container_Anim ==>Prefabs/UI/Test/Canvas_Bare", ""},
    };
    for (const Case& c : cases) {
        try {
            m.Show(c.path);
            // Reached only if `Show` returns normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.path;
        } catch (const GameException& e) {
            EXPECT_EQ(std::string(e.what()), c.raised);
        }
        if (!c.logged.empty()) {
            EXPECT_TRUE(Logged(c.logged)) << c.path;
        }
    }
    EXPECT_EQ(m.GetUIByName("Prefabs/UI/Test/Canvas_Bare"), nullptr) << "a screen that could not be built is not kept";
    // One frame passes before the search by name, so that an instance whose destruction waits for
    // the frame to end is gone as well.
    engine::Loop::Step(0.05);
    EXPECT_EQ(engine::SceneObject::Find("Canvas_Bare(Clone)"), nullptr) << "nor its instance";
}

// Screen paths also come from config rows that remote overrides replace: a path no screen
// registered is never looked for as a template, and a row never opens a developer screen.
TEST_F(UIManagerTest, OnlyRegisteredPathsAreLoadedAndRowsNeverOpenDeveloperScreens) {
    UIManager& m = Install();
    std::vector<std::string> loaded;
    // Wraps the normal loader and notes each path asked for, so the test can tell a path refused
    // before loading from one that was loaded and then failed.
    m.LoadResourceFunc = [&](const std::string& path) {
        loaded.push_back(path);
        return RsLoadManager::Instance().Get(path);
    };
    engine::AssetTestHooks::Add("Prefabs/UI/Test/Canvas_Lone", engine::Template::FromJson("Canvas_Lone", ScreenJson("Canvas_Lone", 0)));
    for (const std::string path : {"Prefabs/UI/Test/Canvas_Lone", "../../LocalData/AccountLocalData.bin"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(m.ShowFromRow(path, "Row"), nullptr);
        EXPECT_TRUE(Logged(path + "UI 脚本加载失败"));
    }
    // The message is evaluated only when the expectation fails, so `front()` is not called on an
    // empty vector.
    EXPECT_TRUE(loaded.empty()) << loaded.front();

    m.RegistDeveloperScreen(P(2));
    EXPECT_EQ(m.ShowFromRow(P(2), "Row"), nullptr);
    EXPECT_TRUE(Logged("Row: " + P(2) + " is not a screen a row may open"));
    EXPECT_TRUE(g_probe[2].calls.empty());
    EXPECT_NE(m.Show(P(2)), nullptr) << "the game's own code still opens it";
    EXPECT_NE(m.ShowFromRow(P(1), "Row"), nullptr);
    // `P(2)` appears once, from the direct `Show`: the refused row did not get as far as the
    // loader.
    EXPECT_EQ(loaded, (std::vector<std::string>{P(2), P(1)}));
}

// A template's root canvas lies over the screen while it stands alone; under its layer the
// screen fills the layer instead of keeping that place, half a screen off.
TEST_F(UIManagerTest, ALoadedScreenFillsItsLayer) {
    UIManager& m = Install();
    ASSERT_NE(m.Show(P(0)), nullptr);
    auto* rect = dynamic_cast<engine::UiRect*>(Obj(0)->transform());
    ASSERT_NE(rect, nullptr);
    // Anchors from (0, 0) to (1, 1) with no offset stretch the rect over its whole parent.
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->anchorPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->sizeOffset(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->localScale(), engine::Vector3(1, 1, 1));
}

// A stack screen that, while it gives way, destroys the screen coming up leaves nothing
// to show: the manager says which screen is gone instead of showing a freed one.
TEST_F(UIManagerTest, AStackScreenDestroyedWhileTheStackSwitchesIsReported) {
    g_probe[0].type = PopUp(UIShowModeEnum::Stack);
    g_probe[1].type = PopUp(UIShowModeEnum::Stack);
    UIManager& m = Install();
    m.Show(P(0));
    // Showing `P(1)` makes `P(0)` close, and this handler then destroys `P(1)` before the manager
    // has shown it. It closes without animation and forced, so it is finished when the handler
    // returns.
    g_probe[0].onClose = [] { UIManager::Instance().Close(P(1), true, false, true); };
    try {
        m.Show(P(1));
        ADD_FAILURE() << "shown";
    } catch (const GameException& e) {
        EXPECT_EQ(std::string(e.what()), "UIManager LoadStackUI " + P(1) + " 不存在 ");
    }
    // A later close of `P(0)` must not reach for `P(1)` again.
    g_probe[0].onClose = nullptr;
}

TEST_F(UIManagerTest, ParallelPopUpsKeepTheMaskBehindTheLastShown) {
    g_probe[0].type = PopUp(UIShowModeEnum::Parallel, UITransparentEnum::NoPenetratingDark);
    g_probe[1].type = PopUp(UIShowModeEnum::Parallel, UITransparentEnum::NoPenetratingMiddle);
    UIManager& m = Install();
    m.Show(P(0));
    m.Show(P(1));
    // The mask lies between the two.
    EXPECT_EQ(Sibling(MaskPanel()), Sibling(Obj(1)) - 1);
    EXPECT_EQ(Sibling(Obj(0)), Sibling(MaskPanel()) - 1);
    // The mask takes the setting of the pop-up it lies behind: 0.78 for the middle setting of
    // `P(1)`, not the 1.0 of `P(0)`.
    EXPECT_FLOAT_EQ(m.MaskImage()->color().a, 0.78f);

    // Showing an open pop-up again moves it to the end of the list and to the front, so the order
    // becomes `P(1)`, mask, `P(0)`, and the mask turns fully dark.
    m.Show(P(0), {7});
    EXPECT_EQ(g_probe[0].calls.back(), "show7");
    EXPECT_EQ(m.GetListCurrentPopupShowUIs().back()->AssetsName(), P(0));
    EXPECT_EQ(Sibling(MaskPanel()), Sibling(Obj(0)) - 1);
    EXPECT_FLOAT_EQ(m.MaskImage()->color().a, 1.0f);

    m.Close(P(0));
    EXPECT_TRUE(m.MaskImage()->enabled());
    EXPECT_EQ(Sibling(MaskPanel()), Sibling(Obj(1)) - 1) << "placed again behind the remaining pop-up";
    m.Close(P(1));
    EXPECT_FALSE(m.MaskImage()->enabled());
    EXPECT_TRUE(Logged("   UIClose: " + P(1)));
}

TEST_F(UIManagerTest, UniqueClosesTheOtherPopUpsAtOnce) {
    g_probe[0].type = PopUp(UIShowModeEnum::Parallel);
    g_probe[1].type = PopUp(UIShowModeEnum::Parallel);
    g_probe[2].type = PopUp(UIShowModeEnum::Unique);
    // The first two have close tweens of 0.5 s. No time passes before the checks, so a close that
    // waited for its tween would still count as showing.
    openSeconds = {0.5f, 0.5f, 0, 0};
    UIManager& m = Install();
    m.Show(P(0));
    m.Show(P(1));
    m.Show(P(2));
    EXPECT_FALSE(m.GetUIByName(P(0))->IsShowing()) << "no close tween played";
    EXPECT_FALSE(m.GetUIByName(P(1))->IsShowing());
    ASSERT_EQ(m.GetListCurrentPopupShowUIs().size(), 1u);
    EXPECT_EQ(m.GetListCurrentPopupShowUIs()[0]->AssetsName(), P(2));
}

TEST_F(UIManagerTest, StackFreezesTheTopAndReshowsItWhenTheNewTopCloses) {
    g_probe[0].type = PopUp(UIShowModeEnum::Stack);
    g_probe[1].type = PopUp(UIShowModeEnum::Stack);
    UIManager& m = Install();
    m.Show(P(0));
    m.Show(P(1));
    EXPECT_FALSE(m.GetUIByName(P(0))->IsShowing());
    EXPECT_TRUE(m.MaskImage()->enabled());
    // Leaves just the callbacks of the reshow, which comes as a replay without arguments.
    g_probe[0].calls.clear();
    m.OnEscapeCallback();
    Run(0.2);
    EXPECT_FALSE(m.GetUIByName(P(1))->IsShowing());
    EXPECT_TRUE(m.GetUIByName(P(0))->IsShowing());
    EXPECT_EQ(g_probe[0].calls, (std::vector<std::string>{"enabled(replay)", "show"}));
    EXPECT_EQ(Sibling(MaskPanel()), Sibling(Obj(0)) - 1);
    // The first call finds stack entries to clear and answers true; the second finds none.
    EXPECT_TRUE(m.ClearPopUpStackArray());
    EXPECT_FALSE(m.ClearPopUpStackArray());
}

TEST_F(UIManagerTest, InputStaysOffUntilTheLastAnimationEnds) {
    // On the normal layer the three screens stay open side by side, without the pop-up list or the
    // mask.
    g_probe[0].type.uiNodeType = UINodeTypeEnum::Normal;
    g_probe[1].type.uiNodeType = UINodeTypeEnum::Normal;
    g_probe[2].type.uiNodeType = UINodeTypeEnum::Normal;
    g_probe[1].lowFrame = true;
    openSeconds = {0.3f, 1.0f, 0, 0};
    UIManager& m = Install();
    m.Show(P(2));
    EXPECT_TRUE(InputOn()) << "no open tween: done in the same call";
    m.Show(P(0));
    m.Show(P(1));
    EXPECT_FALSE(InputOn());
    // Of the tweens of 0.3 s and 1.0 s the first has ended, so the count falls from 2 to 1; the
    // next run brings the total to about 1.3 s and ends the second.
    Run(0.5);
    EXPECT_FALSE(InputOn()) << "the short tween ended while the long one plays";
    EXPECT_EQ(m.AnimationsInFlight(), 1);
    Run(0.8);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(engine::Time::targetFrameRate(), 24);
    m.Close(P(2));
    EXPECT_EQ(engine::Time::targetFrameRate(), 30) << "even with the low-frame screen open";
}

TEST_F(UIManagerTest, CloseAllKeepsFixScreensUnlessForced) {
    g_probe[0].type.uiNodeType = UINodeTypeEnum::Fixed;
    g_probe[0].flag = UIFlag::Fix;
    g_probe[1].type.uiNodeType = UINodeTypeEnum::Normal;
    UIManager& m = Install();
    EXPECT_EQ(m.GetUIByName(P(0)), nullptr) << "never shown";
    m.Show(P(0));
    m.Show(P(1));
    // Without force the screen flagged `Fix` stays open and the normal one is hidden but kept
    // loaded; the forced call below hides both.
    m.CloseAll();
    EXPECT_TRUE(m.GetUIByName(P(0))->IsShowing());
    ASSERT_NE(m.GetUIByName(P(1)), nullptr) << "hidden screens stay loaded";
    EXPECT_FALSE(m.GetUIByName(P(1))->IsShowing());
    m.CloseAll(true);
    EXPECT_FALSE(m.GetUIByName(P(0))->IsShowing());
    // The screen is already hidden here, and closing it with destroy still unloads it.
    m.Close(P(0), true, false, true);
    EXPECT_EQ(m.GetUIByName(P(0)), nullptr) << "destroyed";
}

TEST_F(UIManagerTest, ScreenCheckMatchesWideScreensByHeight) {
    struct Case {
        int w, h;
        // Width over height is 0.5625, 0.45 and 0.75 in turn; just the last, wider than the 1080
        // by 1920 layout, is matched by height (1).
        float match;
    } cases[] = {{1080, 1920, 0}, {1080, 2400, 0}, {1200, 1600, 1}};
    UIManager& m = Install();
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.w, c.h);
        engine::Loop::Step(0.05);  // the layout watch sees the new size
        EXPECT_FLOAT_EQ(m.CanvasScaler->matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    }
}

TEST_F(UIManagerTest, MaskSettings) {
    UIManager& m = Install();
    UIMaskManager& mask = UIMaskManager::Instance();
    // Red with an alpha none of the cases expects, so each case shows that the setting replaces
    // the alpha and keeps the hue.
    UIMaskManager::SetMaskColor({1, 0, 0, 0.5f});
    struct Case {
        UITransparentEnum setting;
        bool on;
        float alpha;
    } cases[] = {{UITransparentEnum::NoPenetratingMiddle, true, 0.78f},
                 {UITransparentEnum::NoPenetratingDark, true, 1},
                 {UITransparentEnum::NoPenetratingBlank, true, 0},
                 {UITransparentEnum::PenetratingBlank, false, 0}};
    for (const Case& c : cases) {
        mask.SetMaskEnable(c.setting);
        EXPECT_EQ(m.MaskImage()->enabled(), c.on);
        EXPECT_EQ(m.MaskImage()->raycastTarget(), c.on);
        EXPECT_FLOAT_EQ(m.MaskImage()->color().a, c.alpha) << static_cast<int>(c.setting);
        EXPECT_FLOAT_EQ(m.MaskImage()->color().r, 1) << "the hue stays";
    }
}

}  // namespace
