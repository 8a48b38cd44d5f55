/*
 * Stores the state the screen manager reads and writes on a screen, and forwards the showing
 * mechanics to a `BaseUICore` that it owns. The template puts the same members on top of whatever
 * `Host` it derives from, so a plain object and a component can share them. `CallCtor` must run
 * before `Show`, `Close`, `CheckMask` or `Initialize`, because those go straight to the core
 * without testing for it.
 */
#pragma once
#include <memory>
#include <string>

#include "ui/core/BaseUICore.h"
#include "ui/core/IBaseUI.h"

namespace NuvoFramework::UI::Base {

/// The fields and plumbing both screen bases share (the plain one and the component
/// twin): the state the manager reads, and the core that the mechanics go to.
template <class Host>
class ScreenState : public Host, public IBaseUI {
public:
    // Before `CallCtor` there is no core: the getter then answers false and the setter drops the
    // value.
    bool IsAdaptAnchors() const override { return _uiCore && _uiCore->IsAdaptAnchors(); }
    void SetIsAdaptAnchors(bool v) override {
        if (_uiCore) _uiCore->SetIsAdaptAnchors(v);
    }
    bool IsShowing() const override { return IsShowing_; }
    void SetIsShowing(bool v) override { IsShowing_ = v; }
    // Returned by reference, so a screen fills the fields in place, as `UIClickMask::SetUIType`
    // does.
    UIType& CurrentUIType() override { return CurrentUIType_; }
    bool IsStarted() const override { return IsStarted_; }
    void SetIsStarted(bool v) override { IsStarted_ = v; }
    UIFlag Flag() const override { return Flag_; }
    void SetFlag(UIFlag v) override { Flag_ = v; }
    bool UseLowFrame() const override { return UseLowFrame_; }
    void SetUseLowFrame(bool v) override { UseLowFrame_ = v; }
    const std::string& AssetsName() const override { return AssetsName_; }
    void SetAssetsName(const std::string& v) override { AssetsName_ = v; }
    bool IsInitOver() const override { return IsInitOver_; }
    void SetIsInitOver(bool v) override { IsInitOver_ = v; }
    // `UIManager::LoadUI` sets the instance between `CallCtor` and `Initialize`, so it is there by
    // the time the screen initialises.
    engine::SceneObject* SceneObjectInstance() const override { return SceneObjectInstance_.get(); }
    void SetSceneObjectInstance(engine::SceneObject* v) override { SceneObjectInstance_ = v; }
    AnimationManager::Anims& DotAnims() override { return DotAnims_; }
    engine::UiRect* RootTrans() const override { return RootTrans_.get(); }
    void SetRootTrans(engine::UiRect* v) override { RootTrans_ = v; }
    engine::UiRect* RootAniTrans() const override { return RootAniTrans_.get(); }
    void SetRootAniTrans(engine::UiRect* v) override { RootAniTrans_ = v; }
    engine::Canvas* RootCanvas() const override { return RootCanvas_.get(); }
    void SetRootCanvas(engine::Canvas* v) override { RootCanvas_ = v; }

    /// Makes the core once.
    void CallCtor() override {
        // A second call keeps the existing core and whatever state it holds.
        if (!_uiCore) _uiCore = std::make_unique<BaseUICore>(this);
    }
    void Show(bool replay, const ShowArgs& args) override { _uiCore->Show(replay, args); }
    void Close(bool isDestroy, bool freeze) override { _uiCore->Close(isDestroy, freeze); }
    void CheckMask() override { _uiCore->CheckMask(); }
    void Initialize() override { _uiCore->Initialize(); }
    // Borrowed: the screen keeps the ownership, and the pointer is null until `CallCtor`.
    BaseUICore* core() const { return _uiCore.get(); }

    // The hooks, empty unless a screen fills them; `OnAwake` every screen supplies.
    void Dispose() override {}
    void FindMember() override {}
    void OnAdapter() override {}
    void OnBackPushed() override {}
    void OnClose() override {}
    void OnDisabled(bool) override {}
    void OnEnabled(bool) override {}
    void OnShow(const ShowArgs&) override {}
    void OnStart() override {}
    void OnUpdate() override {}

private:
    bool IsShowing_ = false;
    bool IsStarted_ = false;
    bool IsInitOver_ = false;
    bool UseLowFrame_ = false;
    std::string AssetsName_;
    UIFlag Flag_ = UIFlag::Normal;
    UIType CurrentUIType_;
    engine::Ref<engine::SceneObject> SceneObjectInstance_;
    AnimationManager::Anims DotAnims_;
    engine::Ref<engine::UiRect> RootTrans_;
    engine::Ref<engine::UiRect> RootAniTrans_;
    engine::Ref<engine::Canvas> RootCanvas_;
    // Declared last, so it is destroyed before the fields above; they are still alive while the
    // core's destructor runs.
    std::unique_ptr<BaseUICore> _uiCore;
};

/// A host with nothing in it, for the plain screen base.
struct PlainHost {};

}  // namespace NuvoFramework::UI::Base
