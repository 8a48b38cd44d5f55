/*
 * Provides a fixture and an artificial screen for tests of the guide's own screens. TargetJson
 * builds the screen's template, SetUp registers it under TargetScreen::Path, and ShowTargets opens
 * it. A test writes its tables with Step and Target, hands them to Steps, which loads them and
 * reinstalls the guide manager, and then looks up nodes with TargetNode.
 */
#pragma once
#include <string>

#include "battle/SGameManager.h"
#include "config/FormulaTables.h"
#include "config/GuideClickBtnConfig.h"
#include "config/GuideConfig.h"
#include "config/LanguageConfig.h"
#include "data/account/GuideManager.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "framework/InputControlManager.h"
#include "framework/TimeTools.h"
#include "guide/GuideScreenSlots.h"
#include "guide/GuideServiceSlots.h"
#include "ui/core/EngineHelper.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/core/UIManager.h"
#include "ui/core/UiComponents.h"
#include "ui/core/UiScreenSlots.h"
#include "ui/testing/UiTestBase.h"

namespace guidetest {

/// A screen holding every kind of guide target, at known places of a 1080 × 1920 screen.
class TargetScreen : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Test/Canvas_Target";
    // Ties the screen's path to the class name it is given, so that showing the path can lead to
    // this class.
    static int RegistSystem(const std::string& className) {
        UIManager::Instance().RegistFunctionCallFun(Path, className);
        return 1;
    }
    void FindMember() override { SetFlag(UIFlag::Normal); }
    void OnAwake() override {}
};

// Assembles the template by joining strings: a canvas root with a hit tester, one container that
// fills it, and the targets as the container's children. Names and fragments go in unescaped, so
// they must already be valid inside JSON.
inline std::string TargetJson() {
    // `comps` is the inside of the component array, without brackets; that lets a caller append
    // further components after a comma, as `button` does with `img`.
    auto node = [](const std::string& name, const std::string& rect, const std::string& comps) {
        return R"({"name": ")" + name + R"(", "layer": 5, "rect": )" + rect + R"(, "components": [)" + comps + "]}";
    };
    const std::string img = R"({"type": "Image", "sprite": "Atlas/Common:Image_Mask"})";
    const std::string button = img + R"(, {"type": "Button"})";
    const std::string at = R"({"anchorPosition": [0, -300], "sizeOffset": [200, 100]})";
    // The other targets lie together, away from "Btn", so that a tap on "Btn" reaches it.
    const std::string low = R"({"anchorPosition": [0, -600], "sizeOffset": [200, 100]})";
    // Most nodes differ from "Btn" in one trait. BtnHigh, BtnRight and BtnLeft vary the position,
    // Padded has a different raycast padding on each side, Off is not interactable, and the image
    // of NoHits takes no raycasts. Tog and Touch carry another handler in place of a button, and
    // Plain has an image alone.
    const std::string kids[] = {
        // First, so that the others lie above it.
        node("Full", R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]})", button),
        node("Btn", at, button),
        node("BtnHigh", R"({"anchorPosition": [0, 300], "sizeOffset": [200, 100]})", button),
        node("BtnRight", R"({"anchorPosition": [500, -300], "sizeOffset": [60, 60]})", button),
        node("BtnLeft", R"({"anchorPosition": [-500, -300], "sizeOffset": [60, 60]})", button),
        node("Padded", low, R"({"type": "Image", "raycastPadding": [1, 2, 3, 4]}, {"type": "Button"})"),
        node("Off", low, img + R"(, {"type": "Button", "interactable": false})"),
        node("NoHits", low, R"({"type": "Image", "raycastTarget": false}, {"type": "Button"})"),
        node("Tog", low, img + R"(, {"type": "Toggle"})"),
        node("Touch", low, img + R"(, {"type": "TouchEventHandler"})"),
        node("Plain", low, img),
    };
    std::string children;
    // The comma goes before each child but the first, since JSON allows none after the last.
    for (const std::string& k : kids) children += (children.empty() ? "" : ", ") + k;
    return R"({"name": "Canvas_Target", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
      "components": [{"type": "Canvas"}, {"type": "UIHitTester"}],
      "children": [{"name": "Container_Anim", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
      "children": [)" + children + "]}]}";
}

/// The guide's screens on the sample templates with the target screen beside them; the
/// step and target tables are the test's own.
class GuideScreensTest : public UiTestBase {
protected:
    using IBaseUIRef = NuvoFramework::UI::Base::IBaseUI*;

    // Screens, services and the test template are registered before UIManager is installed, and
    // GuideManager comes last. A test still has to call Steps, since no step or target rows are
    // loaded here.
    void SetUp() override {
        UiTestBase::SetUp();
        UiComponents::Register();
        UiScreenSlots::Regist();
        GuideScreenSlots::Regist();
        GuideServiceSlots::Regist();
        UIClassRegistry::Add<TargetScreen>("Test", "TargetScreen");
        // Puts the generated template under the same path that RegistSystem and ShowTargets use;
        // the three have to agree.
        engine::AssetTestHooks::Add(TargetScreen::Path, engine::Template::FromJson("Canvas_Target", TargetJson()));
        // Fixes the screen size, so that the places of the targets are the same in each test.
        engine::Screen::SetResolution(1080, 1920);
        InputControlManager::Instance()->Install();
        TimeTools::Instance();
        FormulaTables::Install();
        // A single text row, 700, whose English column reads "Tap here"; a target row can name it
        // through `tips`.
        LanguageConfig::SetString("ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
                                  "700,点这里,點這裡,a,Tap here,a,a\n");
        LanguageConfig::SetValue();
        UIManager& m = UIManager::Instance();
        m.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
        m.Install();
        GuideManager::Instance().Install();
    }

    /// An overlay step of its own trigger group, showing target row `showId`, that saves
    /// nothing and has no follower.
    static std::string Step(int id, int showId) {
        // Fills the thirteen columns of the step table in order. Step(5, 7) gives
        // "5,9,0,0,7,,,5,0,0,0,0,0": the id is repeated as StarID, ShowID is 7, and the parameter
        // and class name stay empty.
        return std::to_string(id) + ",9,0,0," + std::to_string(showId) + ",,," + std::to_string(id) + ",0,0,0,0,0\n";
    }
    /// A target row on the target screen (an empty screen names a scene object).
    static std::string Target(int id, const std::string& path, int tips = 0, const std::string& screen = TargetScreen::Path) {
        // Target(3, "Btn") gives "3,Prefabs/UI/Test/Canvas_Target,Btn,0". Nothing is quoted, so a
        // comma in the path or the screen would shift the columns.
        return std::to_string(id) + "," + screen + "," + path + "," + std::to_string(tips) + "\n";
    }
    // Replaces both tables, then installs the manager again so that it starts from the new rows.
    // The three "h" lines stand in for the heading lines, and each row must bring its own line
    // end, as Step and Target do.
    static void Steps(const std::string& stepRows, const std::string& targetRows) {
        GuideConfig::SetString("h\nh\nh\n" + stepRows);
        GuideConfig::SetValue();
        GuideClickBtnConfig::SetString("h\nh\nh\n" + targetRows);
        GuideClickBtnConfig::SetValue();
        GuideManager::Instance().Install();
    }
    static IBaseUIRef ShowTargets() { return UIManager::Instance().Show(TargetScreen::Path); }
    // Looks below the screen's animation root, so `path` starts at a target's name. Gives null
    // when the screen has not been created or has no such node.
    static engine::SceneObject* TargetNode(const std::string& path) {
        auto* ui = UIManager::Instance().GetUIByName(TargetScreen::Path);
        engine::Transform* t = ui ? EngineHelper::FindTheChildNode(ui->RootAniTrans(), path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace guidetest
