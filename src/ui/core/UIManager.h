#pragma once
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <memory>
#include <set>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/IManager.h"
#include "framework/Singleton.h"
#include "ui/core/IBaseUI.h"

namespace NuvoFramework::UI::Base {

/// What the screen manager offers the screens, in the game's order.
class IUIManager {
public:
    virtual ~IUIManager() = default;
    virtual void ShowFade(std::function<void()> callBack = nullptr, float time = 0.4f) = 0;
    virtual void HideFade(std::function<void()> callBack = nullptr, float time = 0.4f) = 0;
    virtual void Close(const std::string& uiName, bool isDestroy = false, bool useAnim = true, bool force = false,
                       std::function<void()> exitCallback = nullptr) = 0;
    virtual IBaseUI* Show(const std::string& uiName, const ShowArgs& args = {}) = 0;
};

}  // namespace NuvoFramework::UI::Base

/// Owns every screen: loads it by template path on first show, parents it under its
/// layer, plays its open and close tweens with touch input off, keeps the pop-up list and
/// stack, and has the mask placed behind pop-ups.
class UIManager : public NuvoFramework::Singleton::Singleton<UIManager>,
                  public NuvoFramework::Base::IManager,
                  public NuvoFramework::UI::Base::IUIManager {
public:
    using IBaseUI = NuvoFramework::UI::Base::IBaseUI;
    using ShowArgs = NuvoFramework::UI::Base::ShowArgs;
    using Screen = std::shared_ptr<IBaseUI>;
    using FadeAction = std::function<void(float, std::function<void()>)>;

    FadeAction FadeStartAction;
    FadeAction FadeHideAction;
    engine::Ref<engine::Transform> TransRoot, TransNormal, TransFixed, TransPopUp, TransGlobal;
    engine::Ref<engine::UiRect> RectransRoot, RectransNormal, RectransFixed, RectransPopUp, RectransGlobal;
    /// Loads a screen template by path; set before `Install`.
    std::function<engine::SceneObject*(const std::string&)> LoadResourceFunc;
    engine::Ref<engine::Camera> UICam;
    engine::Delegate<void()> DelHideCallBack;
    engine::Ref<engine::CanvasScaler> CanvasScaler;
    engine::Ref<engine::EventSystem> CurEventSystem;

    /// The template of the root canvas, instantiated when the scene has none.
    static constexpr const char* RootCanvasTemplate = "Prefabs/UI/Canvas_Root";

    UIManager();
    ~UIManager() override;

    void Install() override;
    void Uninstall() override;

    /// The first registration of a path wins; an empty path is ignored.
    void RegistFunctionCallFun(const std::string& uiPathName, const std::string& className);
    /// Marks a registered path as a screen for developers only, which `ShowFromRow` refuses.
    void RegistDeveloperScreen(const std::string& uiPathName);
    IBaseUI* Show(const std::string& uiName, const ShowArgs& args = {}) override;
    /// `Show` for a path from data or from another layer: a screen that cannot be built is
    /// logged as "<owner>: cannot open <path>: <reason>" and answers null instead of throwing.
    IBaseUI* ShowOrLog(const std::string& uiName, const std::string& owner, const ShowArgs& args = {});
    /// `ShowOrLog` for a path read from a config row, which a remote override may have
    /// replaced: a developer screen is refused with the log line "<owner>: <path> is not
    /// a screen a row may open", as an unregistered path is by `Show`.
    IBaseUI* ShowFromRow(const std::string& uiName, const std::string& owner, const ShowArgs& args = {});
    void Close(const std::string& uiName, bool isDestroy = false, bool useAnim = true, bool force = false,
               std::function<void()> exitCallback = nullptr) override;
    void CloseAll(bool force = false, bool isDestroy = false, bool useAnim = false);
    bool ClearPopUpStackArray();
    void OnEscapeCallback();
    /// A screen class registered under `path`; the developers' script screens are not counted.
    bool IsRegisteredScreen(const std::string& path) const;
    /// Every registered path with its screen class, developer and script screens included.
    const std::map<std::string, std::string>& RegisteredScreens() const { return _allRegisterUIDict; }
    /// A loaded screen, hidden ones included; null when never shown or destroyed.
    IBaseUI* GetUIByName(const std::string& name) const;
    const std::vector<Screen>& GetListCurrentPopupShowUIs() const { return _listCurrentPopupShowUIs; }

    void ShowFade(std::function<void()> callBack = nullptr, float time = 0.4f) override;
    void HideFade(std::function<void()> callBack = nullptr, float time = 0.4f) override;

    engine::Image* FadeImage() const { return _fadeImage.get(); }
    engine::Image* MaskImage() const;
    /// Screens whose open or close tweens still play; touch input stays off until none is left.
    int AnimationsInFlight() const { return _animsInFlight; }

private:
    void FindRoot();
    void FindFadeImage();
    void ScreenCheck();
    void LayoutWatch();
    void RegisterScreenClasses();
    Screen LoadUI(const std::string& uiName);
    Screen CreateScreen(const std::string& uiName, const std::string& className, engine::SceneObject* instance);
    engine::Transform* LayerNode(NuvoFramework::UI::Base::UINodeTypeEnum type) const;
    NuvoFramework::UI::Base::UIType EffectiveType(IBaseUI& ui) const;
    void ShowParallel(const std::string& uiName, const Screen& ui, const ShowArgs& args, bool unique);
    void ShowStack(const std::string& uiName, const Screen& ui, const ShowArgs& args);
    /// Takes the screens to hide off the pop-up structures for a close.
    void QueuePopUpClose(const std::string& uiName, const Screen& ui, bool isDestroy);
    void CompleteClose(const std::string& uiName, const Screen& ui, bool isDestroy, bool popUp);
    Screen FindLoaded(const std::string& uiName) const;
    void RemoveLoaded(const std::string& uiName);
    void RefreshMasks();
    Screen FindInList(const std::string& uiName) const;
    void RemoveFromList(const Screen& ui);
    /// Touch input off for one more animation; `AnimationEnded` switches it on after the last.
    void AnimationStarted();
    std::function<void()> AnimationEnded();

    engine::Ref<engine::Image> _fadeImage;
    std::map<std::string, std::string> _allRegisterUIDict;
    std::set<std::string> _developerScreens;
    std::vector<Screen> _stackCurrentUI;
    /// In loading order, as the close-all and the uninstall walk it.
    std::vector<std::pair<std::string, Screen>> _dictLoadedAllUIs;
    std::vector<Screen> _listCurrentPopupShowUIs;
    bool _needShowNextStackFlag = true;
    engine::Vector2 oldPix;
    std::deque<Screen> _toRecoverStackUI;
    std::deque<Screen> _toCloseStackUI;
    engine::HandlerKey _layoutWatchKey;
    bool _installed = false;
    int _animsInFlight = 0;
    /// Completions from before the last install no longer count.
    int _generation = 0;
};

HD_SINGLETON_EXTERN(UIManager);
