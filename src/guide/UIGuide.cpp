/*
 * Guides the player to one target by lifting it above a mask, pointing an arrow at it and catching
 * the tap in a click area laid over it. ShowPanel leads to StartGuide, which finds the target on a
 * screen or in the scene; SetGuide stores what a tap shall do, and SetTarget lifts and measures
 * the target. From then on onUpdate keeps arrow and click area on it each frame. A tap closes the
 * screen first, so OnClose puts the target back as it was, and then runs the stored action, which
 * ends in FinishStep. Targets that cannot be used leave through SkipStep, so the chain does not
 * stall.
 */
#include "guide/UIGuide.h"

#include <fmt/format.h>

#include "battle/SGameManager.h"
#include "config/Configs.h"
#include "config/GuideClickBtnConfig.h"
#include "config/GuideConfig.h"
#include "data/account/GuideManager.h"
#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Toggle.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "screens/community/SceneCommunityMrg.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

UIGuide* gInstance = nullptr;

// Drops the depth, so that the arrow and the click area stay in the plane of the root.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, v.y, 0}; }

// Null in gives null out. Inactive children are looked for too; SetTarget answers an inactive one
// by showing the jump button.
template <class T>
T* FirstBelow(engine::Transform* t) {
    return t ? t->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

void RaiseCanvas(engine::Canvas* c, int order) {
    c->SetPixelPerfect(true);
    c->SetOverridePixelPerfect(true);
    c->SetOverrideSorting(true);
    c->SetSortingLayerName("Top");
    c->SetSortingOrder(order);
}

}  // namespace

UIGuide* UIGuide::Instance() { return gInstance; }

UIGuide::~UIGuide() {
    // The update event holds this object's pointer and would go on calling it after its
    // destruction.
    SubscribeUpdate(false);
    if (gInstance == this) gInstance = nullptr;
}

void UIGuide::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Global;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIGuide::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    auto rect = [root](const char* path) {
        engine::Transform* t = EngineHelper::FindTheChildNode(root, path);
        return t ? engine::UiRect::Ensure(t->gameObject()) : nullptr;
    };
    recTrans_Raycast = rect("_Raycast");
    recTrans_Panel = rect("_Panel");
    button_Panel = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "_Panel");
    recTrans_Arrow = rect("_Arrow");
    text_ = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "_Arrow/BG/Text");
    recTrans_Click = rect("_Click");
    touc_Click = EngineHelper::GetTheChildNodeComponetScripts<TouchEventHandler>(root, "_Click");
    button_Jump = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Button_Jump");
}

void UIGuide::OnAwake() {
    if (button_Panel) button_Panel->onClick().AddListener(this, &UIGuide::OnClickPanel);
    // Kept because ResetPanel sets the panel's alpha to 0 and SetTarget needs the original colour
    // to bring it back.
    if (auto* panel = recTrans_Panel ? recTrans_Panel->gameObject()->GetComponent<engine::Graphic>() : nullptr)
        maskOldColor = panel->color();
    if (button_Jump) button_Jump->onClick().AddListener(this, &UIGuide::OnClickButton);
    gInstance = this;
}

// The empty names make StartGuide take screen and path from the step's table row, and without a
// callback FinishStep ends the step itself.
void UIGuide::ShowPanel(int aID) { ShowPanelByCustomGuideStep(aID, "", "", nullptr); }

void UIGuide::ShowPanelByCustomGuideStep(int aID, const std::string& uiName, const std::string& pathName,
                                         TargetCallBack callBack) {
    UIManager& ui = UIManager::Instance();
    if (!gInstance || !gInstance->IsShowing()) ui.Show(Path);
    if (!gInstance) {
        // Without the screen nothing can be tapped; the chain must still go on.
        Log::Error(fmt::format("引导{} 没有引导界面：{}", aID, Path), LogColor::green);
        GuideManager::Instance().EndGuide(aID);
        return;
    }
    if (auto* root = gInstance->RootTrans()) root->SetAsLastSibling();
    gInstance->StartGuide(aID, uiName, pathName, std::move(callBack));
}

void UIGuide::OnShow(const ShowArgs&) {
    SGameManager& game = SGameManager::Instance();
    if (game.GameIsStart) game.PuseGame(true);
}

void UIGuide::StartGuide(int aID, std::string uiName, std::string pathName, TargetCallBack aCallBack) {
    // Set before anything can fail, since SkipStep ends the step by this id.
    runningId_ = aID;
    callBack = std::move(aCallBack);
    // Actions of an earlier step must not run for this one.
    onClickButton = nullptr;
    onTouchbegin = nullptr;
    onTouchEnd = nullptr;
    guideConfig = Formula::GetConfig(Configs::GuideConfigDict(), aID);
    guideClickBtnConfig =
        guideConfig ? Formula::GetConfig(Configs::GuideClickBtnConfigDict(), guideConfig->ShowID) : nullptr;
    // Names passed by the caller win; the table row fills in only those left empty.
    if (pathName.empty() && guideClickBtnConfig) pathName = guideClickBtnConfig->Path;
    if (uiName.empty() && guideClickBtnConfig) uiName = guideClickBtnConfig->UIName;
    if (pathName.empty()) {
        SkipStep(fmt::format("引导{}没有目标路径", aID));
        return;
    }
    // Cleared so that a screen that fails to open ends in the path error below instead of reusing
    // the target of an earlier step.
    targetTrans = nullptr;
    // Without a screen name the path names an object in the scene, and the camera has to travel
    // there first. The overlay is hidden for the journey, and SetGuide runs from the callback of
    // MoveToBuild.
    if (uiName.empty()) {
        engine::SceneObject* obj = engine::SceneObject::Find(pathName);
        if (!obj) {
            SkipStep("引导" + std::to_string(aID) + "路径错误：" + pathName);
            return;
        }
        targetTrans = obj->transform();
        ResetPanel();
        const engine::Vector3 p = obj->transform()->position();
        if (!SceneCommunityMrg::Instance().MoveToBuild(p.x, p.y, p.z, [this] { SetGuide(); }))
            SkipStep(fmt::format("引导{}镜头无法移动到：{}", aID, pathName));
        return;
    }
    UIManager& ui = UIManager::Instance();
    IBaseUI* screen = ui.GetUIByName(uiName);
    // The screen should already be open when the step begins. If it is not, it is opened here and
    // the log names the step whose delay needs checking.
    if (!screen || !screen->IsShowing()) {
        screen = ui.ShowOrLog(uiName, "UIGuide");
        Log::Error(fmt::format("策划策划，检查GuideConfig->{0}的延迟界面没有打开,延迟时间比界面打开动画时间少了是不是，"
                               "代码自行打开了界面{1}",
                               aID, guideClickBtnConfig ? guideClickBtnConfig->UIName : uiName),
                   LogColor::green);
    }
    if (screen) targetTrans = EngineHelper::FindTheChildNode(screen->RootAniTrans(), pathName);
    if (!targetTrans) {
        SkipStep("引导" + std::to_string(aID) + "路径错误：" + pathName);
        return;
    }
    SetGuide();
}

void UIGuide::SetGuide() {
    engine::Transform* target = targetTrans.get();
    auto* rect = dynamic_cast<engine::UiRect*>(target);
    auto* button = FirstBelow<engine::Button>(target);
    auto* toggle = FirstBelow<engine::Toggle>(target);
    auto* touch = FirstBelow<TouchEventHandler>(target);
    // The target must be a UiRect with something tappable on or below it. A target destroyed
    // during the camera's journey is null here and is skipped as well.
    if (!rect || (!button && !toggle && !touch)) {
        SkipStep(fmt::format("引导{}的目标不能点击：{}", runningId_,
                             target ? target->gameObject()->name() : std::string("(none)")));
        return;
    }
    // A Tips value below 1 gives an empty string, for which SetTarget leaves the text unchanged.
    const std::string tips = guideClickBtnConfig && guideClickBtnConfig->Tips >= 1
                                 ? Formula::GetLanguage(guideClickBtnConfig->Tips)
                                 : std::string();
    // A button or toggle takes precedence over a touch handler, and a button over a toggle.
    if (button || toggle) {
        if (touc_Click) {
            // Removing before adding keeps a single subscription when an earlier step left its own
            // behind; two would run the handler twice per tap.
            touc_Click->OnClick.Remove(this, &UIGuide::OnClickButton);
            touc_Click->OnClick.Add(this, &UIGuide::OnClickButton);
        }
        SetTarget(rect, tips);
        // The action may run much later, so it holds references that turn null when the target is
        // destroyed. The step is finished even then.
        engine::Ref<engine::Button> b(button);
        engine::Ref<engine::Toggle> t(toggle);
        onClickButton = [this, b, t] {
            if (b) b->onClick().Invoke();
            else if (t) t->SetIsOn(true);
            FinishStep();
        };
        return;
    }
    if (touc_Click) {
        touc_Click->OnTouchBegin.Remove(this, &UIGuide::OnTouchBegin);
        touc_Click->OnTouchEnd.Remove(this, &UIGuide::OnTouchEnd);
        touc_Click->OnTouchBegin.Add(this, &UIGuide::OnTouchBegin);
        touc_Click->OnTouchEnd.Add(this, &UIGuide::OnTouchEnd);
    }
    SetTarget(rect, tips);
    engine::Ref<TouchEventHandler> h(touch);
    // Touch targets receive the begin and the end of the touch separately, with the original
    // event, and the step finishes on the end.
    onTouchbegin = [h](engine::PointerEvent& e) {
        if (h) h->OnTouchBegin.Invoke(e);
    };
    onTouchEnd = [this, h](engine::PointerEvent& e) {
        if (h) h->OnTouchEnd.Invoke(e);
        FinishStep();
    };
    // The jump button of a touch target ends the step as its touch would.
    onClickButton = [this] { FinishStep(); };
}

engine::Vector2 UIGuide::GraphicSize() const {
    // Without a graphic, as for a toggle, the target's own rect counts; with neither the size is
    // zero.
    if (!targetGraphic) return sTargetRect ? sTargetRect->rect().size() : engine::Vector2{};
    const engine::Vector2 size = targetGraphic->GetPixelAdjustedRect().size();
    const engine::RaycastPadding pad = targetGraphic->raycastPadding();
    return {size.x + pad.left + pad.bottom, size.y + pad.right + pad.top};
}

void UIGuide::SetTarget(engine::UiRect* aTransf, const std::string& aTips) {
    if (auto* panel = recTrans_Panel ? recTrans_Panel->gameObject()->GetComponent<engine::Graphic>() : nullptr)
        panel->SetColor(maskOldColor);
    if (recTrans_Click) recTrans_Click->gameObject()->SetActive(true);
    sTargetRect = aTransf;
    engine::Vector2 wh = aTransf->rect().size();
    bool jump = false;
    engine::Graphic* graphic = nullptr;
    if (auto* b = FirstBelow<engine::Button>(aTransf)) {
        // The jump button appears when the target could not take a tap by itself: not
        // interactable, inactive in the tree, or with a graphic that ignores raycasts.
        jump = !b->interactable() || !b->gameObject()->IsActiveInTree();
        if ((graphic = b->targetGraphic())) jump = jump || !graphic->raycastTarget();
    } else if (auto* t = FirstBelow<engine::Toggle>(aTransf)) {
        jump = !t->gameObject()->IsActiveInTree();
    } else if (auto* h = FirstBelow<TouchEventHandler>(aTransf)) {
        jump = !h->gameObject()->IsActiveInTree();
        if ((graphic = h->gameObject()->GetComponent<engine::Image>())) jump = jump || !graphic->raycastTarget();
    }
    if (button_Jump) button_Jump->gameObject()->SetActive(jump);
    // Must be stored before the GraphicSize call below, which reads this member and not the local
    // variable.
    targetGraphic = graphic;
    engine::UiRect* highlighted = aTransf;
    if (graphic) {
        // The graphic can be a child with another size or place than the target, so arrow and
        // click area follow the graphic.
        highlighted = graphic->uiRect();
        wh = GraphicSize();
    }
    sTargetGraphicRect = highlighted;
    // Removes a canvas the guide put on an earlier target. A canvas the target already had is
    // merely forgotten.
    if (targetCanvas && addedCanvas_) engine::DestroyNow(targetCanvas.get());
    targetCanvas = nullptr;
    addedCanvas_ = false;
    isAddCanvas = false;
    const int uiMain = engine::LayerMask::NameToLayer("UIMain");
    // Has to be decided before SetTargetCanvas, which moves a target on UIMain to the Guid layer
    // and would make this test fail.
    targetShowCamera = aTransf->gameObject()->layer() == uiMain ? SceneCommunityMrg::Instance().GuideCamera.get() : nullptr;
    SetTargetCanvas();
    if (recTrans_Panel) {
        const engine::Vector2 root = RootAniTrans()->rect().size();
        // The mask is dropped only if the target fills the root in both directions. With a root of
        // 1080 × 1920, a target of 1080 × 300 keeps it. Without the mask onUpdate hides the arrow
        // too.
        recTrans_Panel->gameObject()->SetActive(!(wh.x >= root.x && wh.y >= root.y));
    }
    if (recTrans_Click) {
        recTrans_Click->SetPosition(highlighted->position());
        recTrans_Click->SetSizeOffset(wh);
    }
    canTouch = true;
    // Off and on again ends with exactly one subscription, whatever the state was before.
    SubscribeUpdate(false);
    SubscribeUpdate(true);
    if (!aTips.empty() && text_) text_->SetText(aTips);
}

// Lifts the target above the mask in one of two ways: a target on UIMain goes to the Guid layer
// with the guide camera switched on, any other gets a raised canvas. It also runs each frame from
// onUpdate, and a target already on the Guid layer passes through unchanged.
void UIGuide::SetTargetCanvas() {
    if (!sTargetRect) return;
    engine::SceneObject* obj = sTargetRect->gameObject();
    const int uiMain = engine::LayerMask::NameToLayer("UIMain");
    const int guid = engine::LayerMask::NameToLayer("Guid");
    if (obj->layer() == uiMain) {
        if (targetShowCamera) targetShowCamera->SetEnabled(true);
        CSExtention::SetLayer(obj, guid, true);
        return;
    }
    if (obj->layer() == guid) return;
    if (!targetCanvas) {
        targetCanvas = obj->GetComponent<engine::Canvas>();
        if (!targetCanvas) {
            targetCanvas = obj->AddComponent<engine::Canvas>();
            // Remembers that the canvas is the guide's own, so OnClose destroys it instead of just
            // resetting it.
            addedCanvas_ = true;
        }
    }
    // A canvas on a sorting layer other than the one with ID 0 is not raised here.
    if (targetCanvas->sortingLayerID() != 0) return;
    RaiseCanvas(targetCanvas.get(), 999);
    if (recTrans_Arrow) {
        engine::SceneObject* arrow = recTrans_Arrow->gameObject();
        auto* arrowCanvas = arrow->GetComponent<engine::Canvas>();
        if (!arrowCanvas) arrowCanvas = arrow->AddComponent<engine::Canvas>();
        // One above the target's 999, so the arrow is drawn over the target it points at.
        RaiseCanvas(arrowCanvas, 1000);
    }
    isAddCanvas = true;
}

void UIGuide::onUpdate() {
    SetTargetCanvas();
    if (!recTrans_Arrow) return;
    const bool panelOn = recTrans_Panel && recTrans_Panel->gameObject()->IsActiveSelf();
    // The reference empties when the target is destroyed, and the arrow then disappears with it.
    if (!sTargetGraphicRect || !panelOn) {
        recTrans_Arrow->gameObject()->SetActive(false);
        return;
    }
    recTrans_Arrow->gameObject()->SetActive(true);
    engine::UiRect* root = RootAniTrans();
    const engine::Rect local = sTargetGraphicRect->rect();
    // Uses the centre of the rect, as the position of the transform depends on the pivot.
    engine::Vector3 world = sTargetGraphicRect->TransformPoint({local.center().x, local.center().y, 0});
    // A target seen by the guide camera has to be carried over to the UI camera through screen
    // coordinates, because the same world point appears elsewhere in the two views.
    if (targetShowCamera && UIManager::Instance().UICam) {
        const engine::Vector3 screen = targetShowCamera->WorldToScreenPoint(world);
        world = UIManager::Instance().UICam->ScreenToWorldPoint({screen.x, screen.y, 0});
    }
    const engine::Vector3 centre = Flat(root->InverseTransformPoint(world));
    const float o = local.height / 2;
    engine::Vector3 arrowPos = centre + engine::Vector3{0, o, 0};
    engine::Vector3 flip{1, 1, 1};
    // The arrow sits on the target's upper edge unless that lies above the root's origin. For a
    // height of 100, a centre at y -300 puts it at -250, upright; a centre at y 300 would give
    // 350, so it goes to the lower edge at 250 and is mirrored.
    if (arrowPos.y > 0) {
        flip = {1, -1, 1};
        arrowPos = centre - engine::Vector3{0, o, 0};
    }
    recTrans_Arrow->SetLocalPosition(arrowPos);
    recTrans_Arrow->SetLocalScale(flip);
    // Mirrored a second time, the text below the mirrored arrow reads the right way up again.
    if (text_) text_->transform()->SetLocalScale(flip);

    if (auto* bg = EngineHelper::FindTheChildNode(recTrans_Arrow.get(), "BG")) {
        auto* bubble = engine::UiRect::Ensure(bg->gameObject());
        const engine::Rect b = bubble->rect();
        const float p = root->InverseTransformPoint(bubble->TransformPoint({b.center().x, b.center().y, 0})).x;
        const float bw = b.width;
        const float L = root->rect().x, R = L + root->rect().width;
        const engine::Vector2 at = bubble->anchorPosition();
        // Pulls a bubble that sticks out back inside with a gap of 5. With the edge R at 540, a
        // bubble 300 wide, at anchored x 0 and centred at 450, reaches 600 and gets x 540 - 600 -
        // 5 = -65. Its edge is then at 535, so the next frame leaves it alone.
        if (p + bw / 2 > R) bubble->SetAnchorPosition({R - (p + bw / 2) - 5, at.y});
        else if (p - bw / 2 < L) bubble->SetAnchorPosition({L - (p - bw / 2) + 5, at.y});
    }
    if (recTrans_Click) {
        // Follows the target each frame, so the click area stays on a target that moves or
        // scrolls.
        recTrans_Click->SetLocalPosition(centre);
        if (targetGraphic) recTrans_Click->SetSizeOffset(GraphicSize());
    }
}

// Clears the view while the camera travels to a scene target. The panel stays active and turns
// transparent; SetTarget gives it its colour back.
void UIGuide::ResetPanel() {
    if (auto* panel = recTrans_Panel ? recTrans_Panel->gameObject()->GetComponent<engine::Graphic>() : nullptr) {
        engine::Color c = panel->color();
        c.a = 0;
        panel->SetColor(c);
    }
    for (engine::UiRect* t : {recTrans_Click.get(), recTrans_Arrow.get()})
        if (t) t->gameObject()->SetActive(false);
    if (button_Jump) button_Jump->gameObject()->SetActive(false);
}

void UIGuide::OnClickPanel() {
    Log::Info("----> Onclik guide mask panel.", LogColor::green);
    if (onClickMask) onClickMask();
}

void UIGuide::OnClickButton() {
    if (touc_Click) touc_Click->OnClick.Remove(this, &UIGuide::OnClickButton);
    Log::Info("----> Onclik guide mask panel_button.", LogColor::green);
    // Closing comes before the action, so a following step that the action starts and shows on
    // this screen is not closed again.
    UIManager::Instance().Close(Path, false, true, false);
    if (auto action = std::move(onClickButton)) {
        // Emptied before the call: the action can start the next step, which stores its own action
        // in this member, and clearing it afterwards would wipe that one.
        onClickButton = nullptr;
        action();
    }
}

void UIGuide::OnTouchBegin(engine::PointerEvent& e) {
    Log::Info("----> Onclik guide mask OnTouchBegin.", LogColor::green);
    // SetTarget opens this gate and OnClose shuts it, so a touch that arrives while no target is
    // set does nothing.
    if (!canTouch) {
        Log::Info("----> Onclik guide mask OnTouchBegin fail", LogColor::green);
        return;
    }
    if (touc_Click) touc_Click->OnTouchBegin.Remove(this, &UIGuide::OnTouchBegin);
    isTouchBegin = true;
    if (onTouchbegin) onTouchbegin(e);
}

void UIGuide::OnTouchEnd(engine::PointerEvent& e) {
    Log::Info("----> Onclik guide mask OnTouchEnd.", LogColor::green);
    // An end counts only after an accepted begin; a finger that was already down when the click
    // area appeared does not finish the step.
    if (!isTouchBegin) return;
    isTouchBegin = false;
    if (touc_Click) touc_Click->OnTouchEnd.Remove(this, &UIGuide::OnTouchEnd);
    UIManager::Instance().Close(Path, false, true, false);
    if (auto action = std::move(onTouchEnd)) {
        onTouchEnd = nullptr;
        action(e);
    }
}

void UIGuide::FinishStep() {
    // A custom step passes the target to its callback, and EndGuide is not called here. The
    // callback is moved out first, because it may start a step that stores a new one.
    if (callBack) {
        auto cb = std::move(callBack);
        callBack = nullptr;
        cb(targetTrans.get());
        return;
    }
    GuideManager::Instance().EndGuide(runningId_);
}

void UIGuide::SkipStep(const std::string& why) {
    Log::Error(why, LogColor::green);
    // Dropped without being called, so a custom step that is skipped ends through GuideManager
    // like a step from the table.
    callBack = nullptr;
    UIManager::Instance().Close(Path, false, false, false);
    GuideManager::Instance().EndGuide(runningId_);
}

// The flag makes repeated calls harmless. Removal asks HasInstance first, since the destructor can
// run when the driver is already gone.
void UIGuide::SubscribeUpdate(bool on) {
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on) GameDriver::Instance()->UpdateEventHandler.Add(this, &UIGuide::onUpdate);
    else if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &UIGuide::onUpdate);
}

void UIGuide::OnClose() {
    // Stopped first, because onUpdate calls SetTargetCanvas and would lift the target again.
    SubscribeUpdate(false);
    if (targetCanvas) {
        targetCanvas->SetPixelPerfect(false);
        targetCanvas->SetOverridePixelPerfect(false);
        targetCanvas->SetOverrideSorting(false);
        targetCanvas->SetSortingLayerName("Default");
        targetCanvas->SetSortingOrder(0);
        // Only a canvas the guide added goes; one the template gave the target stays.
        if (addedCanvas_) engine::DestroyNow(targetCanvas.get());
        targetCanvas = nullptr;
        addedCanvas_ = false;
        isAddCanvas = false;
    }
    // Reverses the move SetTargetCanvas made for scene targets: camera off, and the object back on
    // UIMain.
    if (sTargetRect && sTargetRect->gameObject()->layer() == engine::LayerMask::NameToLayer("Guid")) {
        if (auto* cam = SceneCommunityMrg::Instance().GuideCamera.get()) cam->SetEnabled(false);
        CSExtention::SetLayer(sTargetRect->gameObject(), engine::LayerMask::NameToLayer("UIMain"), true);
    }
    canTouch = false;
    for (engine::UiRect* t : {recTrans_Panel.get(), recTrans_Arrow.get()})
        if (t) t->gameObject()->SetActive(false);
    if (button_Jump) button_Jump->gameObject()->SetActive(false);
    if (recTrans_Arrow)
        if (auto* bg = EngineHelper::FindTheChildNode(recTrans_Arrow.get(), "BG")) {
            auto* bubble = engine::UiRect::Ensure(bg->gameObject());
            // Takes back the shift onUpdate gave the bubble near a screen edge, so the next step
            // measures it from x 0; y stays.
            bubble->SetAnchorPosition({0, bubble->anchorPosition().y});
        }
    sTargetRect = nullptr;
    SGameManager& game = SGameManager::Instance();
    // The counterpart to OnShow: a battle that is still running leaves the pause it was put in.
    if (game.GameIsStart) game.PuseGame(false);
}
