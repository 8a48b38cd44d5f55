/*
 * Runs the life cycle of one screen over an IBaseUI that holds the state and the hooks. Initialize
 * comes first and records the animated root's resting pose; Show and Close then switch the canvas
 * and call hooks according to the IsShowing, IsStarted and IsInitOver flags, and Close puts the
 * recorded pose back. Masks and the back key go through ScreenServices slots, and an unset slot is
 * skipped.
 */
#include "ui/core/BaseUICore.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/IBaseUI.h"
#include "ui/core/ScreenServices.h"
#include "ui/core/UIModelBehavior.h"

namespace NuvoFramework::UI::Base {

void LogMissingShowArg(const std::string& owner, const std::string& what) {
    Log::Error(owner + ": opened without " + what, LogColor::red);
}

void BaseUICore::Initialize() {
    IBaseUI& ui = *_operateUI;
    engine::SceneObject* instance = ui.SceneObjectInstance();
    engine::UiRect* root = engine::UiRect::Ensure(instance);
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetOffsetMin({0, 0});
    root->SetOffsetMax({0, 0});
    ui.SetRootTrans(root);
    ui.SetRootCanvas(instance->GetComponent<engine::Canvas>());
    if (ui.RootCanvas()) ui.RootCanvas()->gameObject()->SetActive(false);
    engine::Transform* ani = EngineHelper::FindTheChildNode(root, "Container_Anim");
    // Every screen finds its controls under the animated root; without it nothing can be built.
    if (!ani) throw GameException("UI 模板缺少 Container_Anim ==>" + ui.AssetsName());
    ui.SetRootAniTrans(engine::UiRect::Ensure(ani->gameObject()));
    ui.DotAnims() = AnimationManager::GetAllAnim(instance);
    // Close restores this pose, so it must be read before an animation moves the root.
    if (engine::UiRect* a = ui.RootAniTrans()) {
        const engine::Vector2 p = a->anchorPosition();
        _anchorPos = {p.x, p.y, 0};
        _initPos = a->localPosition();
        _initQuat = a->localRotation();
        _initScale = a->localScale();
    }
    ui.FindMember();
}

void BaseUICore::Show(bool replay, const ShowArgs& args) {
    IBaseUI& ui = *_operateUI;
    auto canvasOn = [&] {
        if (ui.RootCanvas()) ui.RootCanvas()->gameObject()->SetActive(true);
    };
    // A screen already in view only gets the new arguments; the enable, mask and start steps are
    // not repeated.
    if (ui.IsShowing()) {
        ui.OnShow(args);
        return;
    }
    if (ui.IsInitOver()) ui.OnEnabled(replay);
    // Set before the start and show hooks, so that a Close called from them finds a showing screen
    // and runs OnClose.
    ui.SetIsShowing(true);
    CheckMask();
    // A replayed screen stays hidden through OnShow and gets its canvas at the end.
    if (!replay) canvasOn();
    if (!ui.IsStarted()) Start();
    ui.OnShow(args);
    // A screen may close itself from its show step; it must not come back into view.
    if (ui.IsShowing()) canvasOn();
}

void BaseUICore::Start() {
    // The flag goes up before the hook, so a Show made from inside OnStart does not start the
    // screen again.
    _operateUI->SetIsStarted(true);
    _operateUI->OnStart();
}

void BaseUICore::CheckMask() {
    IBaseUI& ui = *_operateUI;
    if (ui.CurrentUIType().uiNodeType != UINodeTypeEnum::PopUp) return;
    std::shared_ptr<UIType> over = UIModelBehavior::Instance().GetBehavior(ui.AssetsName());
    // A type found for this asset name decides the transparency, while the pop-up test above uses
    // the screen's own type.
    const UIType& type = over ? *over : ui.CurrentUIType();
    if (ScreenServices::SetMaskWindow()) ScreenServices::SetMaskWindow()(ui.SceneObjectInstance(), type.uiTransparent);
}

void BaseUICore::Close(bool isDestroy, bool freeze) {
    IBaseUI& ui = *_operateUI;
    if (ui.RootCanvas()) ui.RootCanvas()->gameObject()->SetActive(false);
    // A frozen or hidden pop-up leaves the mask alone.
    if (!freeze && ui.CurrentUIType().uiNodeType == UINodeTypeEnum::PopUp && ui.IsShowing() &&
        ScreenServices::CancelMaskWindow())
        ScreenServices::CancelMaskWindow()();
    if (engine::UiRect* a = ui.RootAniTrans()) {
        a->SetLocalPosition(_initPos);
        a->SetAnchorPosition({_anchorPos.x, _anchorPos.y});
        a->SetLocalRotation(_initQuat);
        a->SetLocalScale(_initScale);
    }
    // A forced close of a hidden screen skips OnClose but still goes on to Dispose.
    if (ui.IsShowing()) ui.OnClose();
    if (isDestroy) {
        ui.Dispose();
        ui.SetIsStarted(false);
        ui.SetIsInitOver(false);
        if (engine::SceneObject* instance = ui.SceneObjectInstance()) engine::Destroy(instance);
        engine::Resources::UnloadUnusedAssets();
    }
    ui.SetIsShowing(false);
}

void BaseUICore::OnBackPushed() {
    Log::Info("关闭ui:" + _operateUI->AssetsName(), LogColor::green);
    if (ScreenServices::Close()) ScreenServices::Close()(_operateUI->AssetsName(), false, true, false);
}

void BaseUICore::SetIsAdaptAnchors(bool value) {
    if (value == _isAdaptAnchors) return;
    _isAdaptAnchors = value;
    if (value) FitSafeArea();
}

void BaseUICore::FitSafeArea() {
    engine::UiRect* a = _operateUI->RootAniTrans();
    if (!a) return;
    const engine::Rect safe = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::systemWidth());
    const float h = static_cast<float>(engine::Screen::systemHeight());
    // Only the far edges of the safe area count; the near corner stays at 0. On a 1080 by 1920
    // screen, a safe area at y 60 with height 1780 gives an upper anchor of 1840 / 1920, about
    // 0.958.
    a->SetAnchorMin({0, 0});
    a->SetAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

}  // namespace NuvoFramework::UI::Base
